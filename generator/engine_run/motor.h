#pragma once
// The engine run as the batch and scan windows reach it. The generator's
// own is motor_del_generador(); tests give a recording fake.
#include <QString>

namespace brelto {

class Motor {
 public:
  virtual ~Motor() = default;
  // Runs the engine on the data set of that name (no extension, no folder)
  // and waits for its end while the windows keep processing events: its
  // exit status, or a negative number when it could not be started.
  virtual int shell_y_espera(const QString& nombre) = 0;
  // While the engine runs: says so and answers true, so that no second run
  // starts on the same files.
  virtual bool rechaza_si_en_marcha() = 0;
  // Ends the engine run in progress, as the Yes of its console does.
  virtual void detiene_motor() = 0;
  // Shuts the computer down (the caller has checked apagar_al_terminar),
  // unless edits are unsaved.
  virtual void apagar() = 0;
};

// The one engine of the generator: one run at a time, started in its
// console window.
Motor& motor_del_generador();

}  // namespace brelto
