#pragma once
// The number at the start of a typed text, read with "." whatever the
// desktop's settings: "-", digits and at most one "."; reading stops at the
// first character that does not fit, and a text with no such start is 0.
#include <QString>

double valor_texto(const QString& texto);
