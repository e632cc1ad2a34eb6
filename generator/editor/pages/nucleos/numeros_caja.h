#pragma once
// Numbers as the editing boxes show them: written with the pattern "0.###".
#include <QString>

namespace brelto {

// At least one integer digit, at most three decimals rounded half away from
// zero, trailing zeros dropped, the point always kept: 1 is "1.", 2.5 is
// "2.5", 1.2345 is "1.235". A negative value that rounds to zero is "0.".
// The value's shortest decimal form is what gets rounded, so a number the
// user sees as 0.0625 becomes 0.063.
QString formato_coordenada(float valor);

}  // namespace brelto
