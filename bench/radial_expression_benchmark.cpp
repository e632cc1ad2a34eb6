// Evaluations per second of compiled radial formulas: the generator's
// display for n = 2, a = 1.5, b = 0.3 and two of its keypad presets, at
// radii spread over the range the numerical methods sample.
#include <cstdio>

#include "engine/common/wall_clock.h"
#include "engine/integrals/radial_expression/radial_expression.h"

int main() {
  const char* formulas[] = {"(R^2)*exp(-1.5*R-0.3*R^2)", "R*exp(-R)", "R^2*exp(-R)"};
  constexpr int evaluations = 5'000'000;
  for (const char* formula : formulas) {
    kalp::CompiledExpression record;
    kalp::compile_radial_expression(formula, record);
    double sum = 0.0;  // kept, so that the loop is not optimised away
    const double start = kalp::wall_clock_seconds();
    for (int k = 0; k < evaluations; ++k) sum += kalp::evaluate_radial_expression(1e-3 + 1e-6 * k, record);
    const double seconds = kalp::wall_clock_seconds() - start;
    std::printf("%-28s %12.3e evaluations/s  (%d in %.3f s, sum %.6g)\n", formula, evaluations / seconds, evaluations,
                seconds, sum);
  }
}
