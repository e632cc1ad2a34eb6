#pragma once
// What the analytic one-centre method can integrate, checked before anything
// is computed. Every refusal is a FatalStop with a Spanish message.
#include "engine/case/case_input.h"

namespace kalp {

// One nucleus with every function centred on it; for every function an
// angular code 0..15, b = 0 (no Gaussian part), a > 0 and n a whole number
// >= 0; and, when the two-electron integrals are to be computed, n >= l (the
// closed form of (ii|ii) needs 2n + 1 >= 2l).
void check_atomic_case(const CaseInput& input, bool two_electron_phase);

// The single integral the case asks for: indices 1..basis_count and, for
// (ij|kl), a radial closed form for every multipole order it needs.
void check_atomic_single_integral(const CaseInput& input, char letter, int i, int j, int k, int l);

}  // namespace kalp
