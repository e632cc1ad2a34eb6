#pragma once
// What the batch and scan windows need of the main window. The main window
// provides it; tests give a recording fake.
#include <QString>

class Portada {
 public:
  virtual ~Portada() = default;
  // Runs the engine on the data set of that name (no extension, no folder)
  // and waits for its end while the windows keep processing events: its
  // exit status, or a negative number when it could not be started.
  virtual int shell_y_espera(const QString& nombre) = 0;
  // While the engine runs: says so and answers true, so that no second run
  // starts on the same files.
  virtual bool rechaza_si_en_marcha() = 0;
  // Ends the engine run in progress, as the Yes of its console does.
  virtual void detiene_motor() = 0;
  // Shuts the computer down (the caller has checked apagar_al_terminar).
  virtual void apagar() = 0;
  // Toolbar button 11, the data-file view: a batch or scan leaves it off.
  virtual void retira_ver_datos() = 0;
  // Shows a text file in the viewer.
  virtual void escribir_archivo_pantalla(const QString& archivo) = 0;
};
