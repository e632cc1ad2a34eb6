#pragma once
// Pictures of the main window's toolbar buttons, drawn here: each one a
// coloured tile, so that a greyed (disabled) button is plain to see.
#include <QIcon>
#include <QString>

namespace brelto {

// The button's key; "apaga_activado" is the shut-down button once armed.
QIcon icono_barra(const QString& clave);

}  // namespace brelto
