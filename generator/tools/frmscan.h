#pragma once
// Scans a geometry between two data files: the nuclei move in N equal steps
// from their initial to their final positions, the engine runs once for
// each of the N + 1 geometries, and a table of the largest internuclear
// distance and the energy of each step is shown at the end.
#include <array>
#include <vector>

#include "generator/platform_qt/file_lists.h"
#include "generator/tools/form_ejecucion.h"

class EditorScan;
class Portada;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmscan : public FormEjecucion {
  Q_OBJECT
 public:
  frmscan(QWidget* owner, Portada& portada, EditorScan& editor);

  void btCancel_Click();
  void OKButton_Click();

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

 private:
  using Posicion = std::array<float, 3>;

  void Form_Load();
  // The first failed check's message, "" when the scan may start.
  QString comprueba_eleccion() const;
  std::vector<Posicion> lee_posiciones(const QString& archivo);
  // Runs the steps k = 0..pasos; false when a cancel stopped it.
  bool recorre_pasos(const QString& inicial, int pasos, const std::vector<Posicion>& inicio,
                     const std::vector<Posicion>& fin);
  // Moves the nuclei, saves and runs step k; its energy.
  QString ejecuta_paso(const QString& inicial, int k, const std::vector<Posicion>& inicio,
                       const std::vector<Posicion>& paso, const std::vector<Posicion>& direccion);
  void permite_eleccion(bool permitida);

  Portada& portada_;
  EditorScan& editor_;
};
