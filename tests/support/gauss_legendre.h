#pragma once
// The engine's Gauss-Legendre quadrature, for tests that check closed forms
// against a plain numerical integral.
#include "engine/common/gauss_legendre.h"

namespace test_support {

using kalp::gauss_legendre;
using kalp::integrate_panels;
using kalp::QuadratureRule;

}  // namespace test_support
