#pragma once
// The viewer window of the main window, made when a file is first shown:
// the data file, or the results of the data set in full or in summary.
#include <QString>

#include "generator/platform_qt/form.h"

namespace brelto {

class Datos;

class VisorArchivos {
 public:
  // The window that owns the viewer and comes back to front when a choice
  // is cancelled.
  explicit VisorArchivos(QWidget& ventana) : ventana_(ventana) {}

  // Shows a text file; a box says when it cannot be read.
  void muestra(const QString& archivo);
  // The data set's data file (0) or its results (1): the summary alone
  // when the data set asks for one integral, else as the user chooses.
  void ver_archivo(int cual, bool una_integral);
  // The viewer, while it is open.
  Datos* abierto() const { return datos_.existing(); }

 private:
  QWidget& ventana_;
  platform_qt::WindowSlot<Datos> datos_;
};

}  // namespace brelto
