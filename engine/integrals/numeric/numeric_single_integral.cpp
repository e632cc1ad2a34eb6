/*
 * Samples the one integral a single-integral case asks for, after setting the shared context's
 * operator from the letter, and stores its value and error in the IntegralSet.
 */
#include "engine/integrals/numeric/numeric_single_integral.h"

#include "engine/case/case_kinds.h"
#include "engine/integrals/numeric/integral_by_method.h"

namespace kalp {

void single_integral_numeric(NumericIntegration& integration, char letter, const std::array<int, 4>& indices,
                             LineSink& console) {
  static const Layout one_electron_line{R"("CALCULANDO LA INTEGRAL: <",I2,"|",A1,"|",I2,">")"};
  static const Layout two_electron_line{R"("CALCULANDO LA INTEGRAL: <",2I2,"|",A1,"|",2I2,">")"};
  const auto& [i, j, k, l] = indices;
  NumericContext& context = integration.context;
  IntegralSet& integrals = integration.integrals;
  context.moment = {};
  context.current_operator_letter = letter;
  // X, Y and Z become component 0, 1 or 2 of the moment operator, all with the letter 'X'.
  if (letter == 'X') context.use_moment_component(0);
  if (letter == 'Y') context.use_moment_component(1);
  if (letter == 'Z') context.use_moment_component(2);
  console.write_blank_lines(5);
  IntegralEstimate integral;
  if (asks_two_electron_integral(letter)) {
    context.current_operator_letter = 'J';
    console.write(two_electron_line, {i, j, letter, k, l});
    integral = two_electron_integral_by_method(integration, i, j, k, l, integrals.point_count);
    // two_electron_integral_by_method leaves the count unchanged, so the "HAM" rounding is done
    // here, as integral_by_method does for itself.
    integrals.point_count = rounded_point_count(integrals);
  } else {
    console.write(one_electron_line, {i, letter, j});
    integral = integral_by_method(integration, i, j);
  }
  integrals.single_integral_value = integral.value;
  integrals.single_integral_error = integral.error;
}

}  // namespace kalp
