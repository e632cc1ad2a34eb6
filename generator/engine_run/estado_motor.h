#pragma once
// What the status of an engine run means, for the boxes of every window
// that runs it (Run, batch, scan).
#include <QString>

namespace brelto {

// A start that failed returns its error number plus &H80040000.
constexpr int error_de_inicio = -2147221504;
// What a start refused because a run is in progress returns ("locked").
constexpr int inicio_rechazado = error_de_inicio + 10;
// What a run the user stopped from its console returns: no exit status is
// negative but -1, a signal's.
constexpr int calculo_detenido = -2;

// Why a run that ended with that status (not 0) failed, for its box.
QString causa_del_fallo(int codigo);

}  // namespace brelto
