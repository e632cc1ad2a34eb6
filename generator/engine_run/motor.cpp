/*
 * Binds the Motor interface to the generator's single-run engine functions, the launcher's stop
 * and the guarded shutdown.
 */
#include "generator/engine_run/motor.h"

#include "generator/engine_run/ejecucion_caso.h"
#include "generator/engine_run/ejecucion_motor.h"
#include "generator/engine_run/estado_motor.h"
#include "generator/platform_qt/launcher.h"
#include "generator/platform_qt/services.h"

namespace brelto {

namespace {

class MotorDelGenerador final : public Motor {
 public:
  int shell_y_espera(const QString& nombre) override {
    // The refusal shows its box and returns the same status a locked start gives.
    if (rechaza_si_en_marcha()) return inicio_rechazado;
    return ejecuta_motor(nombre);
  }
  bool rechaza_si_en_marcha() override { return brelto::rechaza_si_en_marcha(); }
  void detiene_motor() override { platform_qt::launcher().stop_waited(); }
  void apagar() override { apaga_si_guardado(); }
};

}  // namespace

Motor& motor_del_generador() {
  // Function-local static: built on the first call, one instance for the process.
  static MotorDelGenerador motor;
  return motor;
}

}  // namespace brelto
