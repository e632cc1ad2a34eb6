#pragma once
// Scans a geometry between two data files: the nuclei, and the basis
// functions whose origins are given by coordinates, move in N equal steps
// from their initial to their final places, the engine runs once for each
// of the N + 1 geometries, and a table of the largest internuclear distance
// and the energy of each step is shown at the end. Step 0 is the initial
// file's case, step N the final file's.
#include <utility>
#include <vector>

#include "generator/shared_state/datos_caso.h"
#include "generator/platform_qt/file_lists.h"
#include "generator/tools/form_ejecucion.h"
#include "generator/tools/recta_scan.h"
#include "generator/tools/resumen_scan.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace brelto {

class EditorScan;
class Motor;
class Portada;

class frmscan : public FormEjecucion {
  Q_OBJECT
 public:
  frmscan(QWidget* owner, Motor& motor, Portada& portada, EditorScan& editor);

  void btCancel_Click();
  void OKButton_Click();

 private:
  QLabel* Label1;
  platform_qt::FileList* File1;
  QLabel* Label2;
  platform_qt::FileList* File2;
  QLabel* lbscasos;
  QLineEdit* txtscasos;
  QCheckBox* chkmd;
  QProgressBar* pgbscan;
  QLabel* lbactual;
  QPushButton* OKButton;
  QPushButton* btCancel;

  // The places one end file gives the nuclei and the functions' origins.
  struct Extremo {
    std::vector<Coordenadas> nucleos;
    std::vector<Coordenadas> origenes;
  };
  // The lines of the nuclei, and of the functions (1..m) that do not follow
  // a nucleus.
  struct Recorrido {
    std::vector<RectaScan> nucleos;
    std::vector<std::pair<int, RectaScan>> funciones;
  };

  void Form_Load();
  // The first failed check's message, "" when the scan may start.
  QString comprueba_eleccion() const;
  Extremo lee_extremo(const QString& archivo);
  // From the initial to the final places, with the editor holding the final
  // data set.
  Recorrido recorrido(const Extremo& inicio, const Extremo& fin, int pasos) const;
  // How the steps went: all of them run, or a cancel stopped them; the
  // cases whose SCF did not converge.
  struct Pasos {
    bool terminados = false;
    QStringList sin_convergencia;
  };
  // Runs the steps k = 0..pasos.
  Pasos recorre_pasos(const QString& inicial, int pasos, const Recorrido& recorrido);
  // Moves the nuclei and the functions, saves and runs step k; its energy.
  EnergiaPaso ejecuta_paso(const QString& inicial, int k, const Recorrido& recorrido);
  void permite_eleccion(bool permitida);

  Motor& motor_;
  Portada& portada_;
  EditorScan& editor_;
};

}  // namespace brelto
