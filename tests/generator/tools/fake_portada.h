#pragma once
// A recording main window and engine for the batch and scan windows: each
// engine run is answered from a script of statuses, and can do something
// while it "runs" (write the engine's files, click a button) through a hook.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "generator/engine_run/estado_motor.h"
#include "generator/engine_run/motor.h"
#include "generator/tools/portada.h"

namespace brelto::generator_test {

class FakePortada final : public Portada, public Motor {
 public:
  int shell_y_espera(const QString& nombre) override {
    calls << "run " + nombre;
    stopped = false;
    if (during_run) during_run(nombre);
    if (stopped) return calculo_detenido;
    if (statuses.empty()) return 0;
    const int status = statuses.front();
    statuses.pop_front();
    return status;
  }
  bool rechaza_si_en_marcha() override {
    if (engine_running) calls << "rechaza";
    return engine_running;
  }
  void detiene_motor() override {
    calls << "detiene";
    stopped = true;
  }
  void apagar() override { calls << "apagar"; }
  void retira_ver_datos() override { calls << "retira ver datos"; }
  void escribir_archivo_pantalla(const QString& archivo) override { calls << "muestra " + archivo; }

  QStringList calls;
  std::deque<int> statuses;
  bool engine_running = false;
  bool stopped = false;  // detiene_motor came during the run
  std::function<void(const QString&)> during_run;
};

}  // namespace brelto::generator_test
