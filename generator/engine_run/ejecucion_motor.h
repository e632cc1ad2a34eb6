#pragma once
// Starting the engine and waiting for it. One run at a time: while one
// waits, every other start is refused, so that two engines never write the
// same result files.
#include <QString>
#include <QStringList>
#include <optional>

#include "generator/engine_run/estado_motor.h"

namespace brelto {

// The window style of a start: 0..6 as given, none or out of range 6.
int estilo_de_ventana(std::optional<int> estilo);

// Runs the program in dir_programa and waits for its end, the windows
// working meanwhile: its exit status, -1 after a signal, calculo_detenido
// when the user stopped it, or error_de_inicio plus 53 (no such program) or
// 70 (not executable) when it did not start.
int shell_y_espera(const QString& programa, const QStringList& argumentos, std::optional<int> estilo = std::nullopt);

// The engine_command on the data set of that name (no folder, no
// extension): the engine as the program folder or the generator's own
// folder holds it, the name its one argument, in a normal window.
int ejecuta_motor(const QString& nombre);

// What the last run wrote last on its console, "" when it did not start.
QString ultimas_lineas_del_motor();

bool motor_en_marcha();

// While a run is in progress: says so in the shared box and answers true.
bool rechaza_si_en_marcha();

}  // namespace brelto
