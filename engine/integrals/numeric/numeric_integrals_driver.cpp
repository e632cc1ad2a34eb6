/*
 * Adapts the numeric integrators to the generic integral frame. NumericMethod builds the basis for
 * point-wise evaluation and checks the functions against their profiles. It also offers the stage
 * calls that run_integral_method invokes. All stages share one NumericIntegration whose basis and
 * context live inside the method object, so that object must outlive every stage call.
 * Normalisation constants are stored before any integral is sampled, because the integral
 * functions read them.
 */
#include "engine/integrals/numeric/numeric_integrals_driver.h"

#include <algorithm>

#include "engine/common/worker_pool.h"
#include "engine/integrals/integral_method_frame.h"
#include "engine/integrals/numeric/basis_function_values.h"
#include "engine/integrals/numeric/integral_by_method.h"
#include "engine/integrals/numeric/numeric_one_electron.h"
#include "engine/integrals/numeric/numeric_single_integral.h"
#include "engine/integrals/numeric/numeric_two_electron.h"
#include "engine/integrals/numeric/profile_coverage.h"

namespace kalp {
namespace {

// The functions ready for point-wise evaluation, every integral sampled by
// the method's integrators.
class NumericMethod {
 public:
  static constexpr ResumeRule resume_rule = numeric_resume_rule;

  // integration_ refers to basis_ and context_, which are declared before it and so are built
  // first; that member order must be kept. The pool given here is engine_pool().
  NumericMethod(const CaseInput& input, IntegralSet& integrals, int case_number, LineSink& console,
                const NumericIntegrators& integrators)
      : console_(console), basis_(input), integration_{input,       integrals, case_number, basis_,        context_,
                                                       integrators, nullptr,   nullptr,     &engine_pool()} {
    // Checks the basis once it is built, before any stage uses it.
    refuse_functions_beyond_their_profile(input, case_number, basis_);
  }

  void single_integral() {
    const CaseInput& input = integration_.input;
    IntegralSet& integrals = integration_.integrals;
    console_.write_free({"   ...CALCULANDO"});
    console_.write_free({"      CONSTANTES DE NORMALIZACION..."});
    // The indices the request reads are in the basis; those it does not read are 0.
    const std::array<int, 4>& indices = input.single_integral_indices;
    // Each distinct nonzero index is normalised once, because the find looks only at earlier
    // entries: {3, 1, 3, 0} normalises 3 and then 1.
    for (std::size_t a = 0; a < indices.size(); ++a) {
      const int i = indices[a];
      if (i != 0 && std::find(indices.begin(), indices.begin() + a, i) == indices.begin() + a)
        integrals.normalisation_of(i) = normalisation_constant_numeric(integration_, i);
    }
    single_integral_numeric(integration_, integral_letter_named(input.single_integral_letter), indices, console_);
  }

  void prepare_one_electron_stage() {
    static const Layout case_line{R"(8X,"CASO NUMERO",I3)"};
    const CaseInput& input = integration_.input;
    IntegralSet& integrals = integration_.integrals;
    console_.write_free({"  "});
    console_.write(case_line, {integration_.case_number});
    console_.write_free({"  "});
    console_.write_free({"     ...CALCULANDO"});
    console_.write_free({"        CONSTANTES DE NORMALIZACION..."});
    // Every constant is set before one_electron_stage, whose integrals scale by them. These calls
    // also sample with the case's count before "HAM" rounds it.
    for (int i = 1; i <= input.basis_count(); ++i)
      integrals.normalisation_of(i) = normalisation_constant_numeric(integration_, i);
    console_.write_blank_lines(2);
  }

  void one_electron_stage() {
    one_electron_integrals_numeric(integration_, console_);
    console_.write_blank_lines(30);
  }

  void two_electron_phase(IntegralProgress& progress, const CheckpointWriter& checkpoint) {
    // Uses engine_pool(), the same pool the integration was given at construction.
    two_electron_integrals_numeric(integration_, progress, checkpoint, console_, engine_pool());
  }

  // Nothing is left to do after the two-electron phase for this method.
  void finish(const IntegralProgress&, const CheckpointWriter&) {}

 private:
  LineSink& console_;
  const NumericBasis basis_;
  NumericContext context_;
  NumericIntegration integration_;
};

}  // namespace

void numeric_integrals_driver(const CaseInput& input, IntegralSet& integrals, int case_number,
                              IntegralProgress& progress, const CheckpointWriter& checkpoint, LineSink& console,
                              const NumericIntegrators& integrators) {
  // The method object holds the basis and context the stages refer to, so it stays alive for the
  // whole run.
  NumericMethod method(input, integrals, case_number, console, integrators);
  run_integral_method(method, input, integrals, case_number, progress, checkpoint, console);
}

}  // namespace kalp
