// The radial-expression compiler on arbitrary text, and the evaluator on
// whatever it compiles. A refusal (FatalStop) is the compiler's answer to a
// bad formula; anything else escaping, a crash or a sanitizer report is a
// fault.
#include <cstdint>
#include <string_view>

#include "engine/common/errors.h"
#include "engine/integrals/radial_expression/radial_expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  kalp::CompiledExpression record;
  try {
    kalp::compile_radial_expression(text, record);
  } catch (const kalp::FatalStop&) {
    return 0;
  }
  for (const double R : {0.0, 0.5, 1.0, 7.25}) kalp::evaluate_radial_expression(R, record);
  return 0;
}
