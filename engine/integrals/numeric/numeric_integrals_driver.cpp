#include "engine/integrals/numeric/numeric_integrals_driver.h"

#include <algorithm>
#include <vector>

#include "engine/case/case_kinds.h"
#include "engine/common/thread_count.h"
#include "engine/integrals/method_messages.h"
#include "engine/integrals/numeric/integral_by_method.h"
#include "engine/integrals/numeric/numeric_one_electron.h"
#include "engine/integrals/numeric/numeric_single_integral.h"
#include "engine/integrals/numeric/numeric_two_electron.h"
#include "engine/integrals/radial_expression/radial_expression.h"

namespace kalp {
namespace {

std::vector<CompiledExpression> compile_expressions(const CaseStorage& storage) {
  std::vector<CompiledExpression> expressions;
  if (!is_generic_kind(storage.radial_kind)) return expressions;
  expressions.resize(storage.basis_functions.size());
  for (int i = 1; i <= storage.basis_count; ++i) {
    CompiledExpression& expression = expressions[static_cast<std::size_t>(i - 1)];
    expression.index = i;
    compile_radial_expression(std::string_view(storage.function(i).expression).substr(0, expression_text_length),
                              expression);
  }
  return expressions;
}

// The edge polynomial in c = r - R0 over R0 - D < r < R0: rigid box
// 1 - (1 + c/D)^3, soft box -(10 t^3 + 15 t^4 + 6 t^5) with t = c/D.
// A width of 0 gives infinities that the cut-off factor never reads.
void set_cutoff_coefficients(CaseStorage& storage) {
  for (BasisFunctionRecord& function : storage.basis_functions) {
    const double D = function.cutoff_width;
    if (storage.cutoff_kind == 1) function.cutoff_coefficients = {-3.0 / D, -3.0 / (D * D), -1.0 / (D * D * D)};
    if (storage.cutoff_kind == 2)
      function.cutoff_coefficients = {-10.0 / (D * D * D), -15.0 / (D * D * D * D), -6.0 / (D * D * D * D * D)};
  }
}

void run_single_integral(NumericIntegration& integration, LineSink& console) {
  CaseStorage& storage = integration.storage;
  console.write_free({"   ...CALCULANDO"});
  console.write_free({"      CONSTANTES DE NORMALIZACION..."});
  // The indices the request reads are in the basis; those it does not read are 0.
  const std::array<int, 4>& indices = storage.single_integral_indices;
  for (std::size_t a = 0; a < indices.size(); ++a) {
    const int i = indices[a];
    if (i != 0 && std::find(indices.begin(), indices.begin() + a, i) == indices.begin() + a)
      storage.function(i).normalisation = normalisation_constant_numeric(integration, i);
  }
  single_integral_numeric(integration, integral_letter_named(storage.single_integral_letter), indices, console);
}

void run_one_electron_stage(NumericIntegration& integration, LineSink& console) {
  static const Layout case_line{R"(8X,"CASO NUMERO",I3)"};
  CaseStorage& storage = integration.storage;
  console.write_free({"  "});
  console.write(case_line, {storage.case_number});
  console.write_free({"  "});
  console.write_free({"     ...CALCULANDO"});
  console.write_free({"        CONSTANTES DE NORMALIZACION..."});
  for (int i = 1; i <= storage.basis_count; ++i)
    storage.function(i).normalisation = normalisation_constant_numeric(integration, i);
  console.write_blank_lines(2);
  console.write_blank_lines(30);
  announce_integral_phase(storage.case_number, console, "      INTEGRALES MONOELECTRONICAS...");
  one_electron_integrals_numeric(integration, console);
  console.write_blank_lines(30);
}

}  // namespace

void numeric_integrals_driver(CaseStorage& storage, IntegralProgress& progress, const CheckpointWriter& checkpoint,
                              LineSink& console, const NumericIntegrators& integrators) {
  const NumericBasis basis(storage, compile_expressions(storage));
  set_cutoff_coefficients(storage);
  NumericContext context;
  NumericIntegration integration{storage, basis, context, integrators};
  if (asks_single_integral(storage.single_integral_flag)) {
    run_single_integral(integration, console);
    return;
  }
  if (progress.integral_stage < 3) {
    run_one_electron_stage(integration, console);
    progress.integral_stage = 3;
    checkpoint(progress);
  }
  // A phase cut short resumes after its counter.
  const bool all_stored = progress.integral_stage >= 4 && progress.two_electron_counter >= storage.two_electron_length;
  if (storage.electron_count > 1 && !all_stored) {
    announce_integral_phase(storage.case_number, console, "      INTEGRALES BIELECTRONICAS...");
    two_electron_integrals_numeric(integration, progress, checkpoint, console, engine_thread_count());
  }
}

}  // namespace kalp
