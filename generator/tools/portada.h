#pragma once
// What the batch and scan windows need of the main window besides the
// engine run (generator/engine_run/motor.h). The main window provides it;
// tests give a recording fake.
#include <QString>

namespace brelto {

class Portada {
 public:
  virtual ~Portada() = default;
  // Toolbar button 11, the data-file view: a batch or scan leaves it off.
  virtual void retira_ver_datos() = 0;
  // Shows a text file in the viewer.
  virtual void escribir_archivo_pantalla(const QString& archivo) = 0;
};

}  // namespace brelto
