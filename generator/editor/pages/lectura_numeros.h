#pragma once
// How the editor reads a number out of a box's text, whatever the locale.
#include <QString>
#include <optional>

// The longest leading part of the text that forms a number ("1-2" reads 1,
// "2.5e1x" 25); a text without one ("", "-", ".") reads 0. Leading blanks
// are skipped.
double valor_inicial(const QString& texto);

// The whole text as one finite number, blanks around it allowed; nothing
// when anything else is there ("1-2", "", "inf").
std::optional<double> valor_completo(const QString& texto);
