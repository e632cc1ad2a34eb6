#pragma once
// What the geometry scan needs of the data-set editor. The scan loads both
// end files into the editor, moves the nuclei and the function origins there
// and saves each step through it, as the user would; the editor's own change
// handling runs (the integral-file name follows the data-file name). A
// failure comes back as its cause, "" meaning success.
#include <QString>
#include <QStringList>
#include <vector>

#include "generator/shared_state/datos_caso.h"

namespace brelto {

class EditorScan {
 public:
  virtual ~EditorScan() = default;
  // Asks before the data set in the editor is replaced, as opening a file
  // does: true when it may be (saved, or the user lets it go).
  virtual bool deja_datos_actuales() = 0;
  // Opens the first case of a data file in the editor.
  virtual QString lee_archivo(const QString& archivo) = 0;
  // The editor's nuclei: their positions as the boxes show them.
  virtual std::vector<Coordenadas> posiciones() const = 0;
  // The captions of the nuclei's tabs.
  virtual QStringList nombres_nucleos() const = 0;
  // Writes the position boxes of nucleus 1..n; the functions centred on it
  // follow.
  virtual void pon_posicion(int nucleo, const Coordenadas& posicion) = 0;
  // The editor's basis functions: their origins as the boxes show them.
  virtual std::vector<Coordenadas> origenes() const = 0;
  // Function 1..m is centred on a nucleus and moves with it.
  virtual bool sigue_a_su_nucleo(int funcion) const = 0;
  // Writes the origin boxes of function 1..m.
  virtual void pon_origen(int funcion, const Coordenadas& origen) = 0;
  // Writes the data-file name box.
  virtual void pon_nombre_archivo(const QString& nombre) = 0;
  // Takes the occupation numbers and coefficients of a result file.
  virtual QString leeres(const QString& archivo) = 0;
  // Validates the editor into the data set (a failed check shows its own
  // box) and writes it as that data file, replacing one of the same name;
  // the data set is then saved, not modified, and the window's title says so.
  virtual QString valida_y_guarda(const QString& archivo) = 0;
};

}  // namespace brelto
