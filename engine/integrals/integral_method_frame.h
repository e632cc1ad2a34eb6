#pragma once
// The road every integral method takes, whatever its integrals: the single
// integral alone when the case asks for one; otherwise the one-electron
// stage, then, for more than one electron, the two-electron phase. How far
// a progress restored from the integral file carries a method is the
// method's resume rule; the rules stand here side by side.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/case/case_kinds.h"
#include "engine/case/case_input.h"
#include "engine/case/case_storage.h"
#include "engine/case/integral_set.h"
#include "engine/common/errors.h"
#include "engine/integral_file/checkpoint.h"
#include "engine/integrals/method_messages.h"
#include "engine/text/text_file.h"

namespace kalp {

struct ResumeRule {
  // A restored stage 3 or beyond keeps its constants and one-electron
  // matrices; otherwise the one-electron stage is always computed.
  bool keeps_one_electron_stage;
  // A restored stage 4 keeps its first two_electron_counter integrals and
  // the phase goes on after them; otherwise the phase starts from its first
  // serial. A method resumes only when each checkpoint's counter marks
  // serials all computed.
  bool resumes_after_counter;
  // A restored phase that holds every integral is still entered: announced,
  // with nothing left to compute.
  bool enters_a_complete_phase;
};

// "ANL": the closed forms are cheap, so the one-electron stage is always
// computed; integrals go in serial order.
inline constexpr ResumeRule analytic_resume_rule{.keeps_one_electron_stage = false,
                                                 .resumes_after_counter = true,
                                                 .enters_a_complete_phase = true};
// "GSS": integrals go by shell quartets, some far ahead of the serial
// order; the counter stops at the first serial not yet stored.
inline constexpr ResumeRule gaussian_resume_rule{.keeps_one_electron_stage = true,
                                                 .resumes_after_counter = true,
                                                 .enters_a_complete_phase = false};
// The numerical methods: their threads' results are stored in serial order.
inline constexpr ResumeRule numeric_resume_rule{.keeps_one_electron_stage = true,
                                                .resumes_after_counter = true,
                                                .enters_a_complete_phase = false};

// The counter the two-electron phase starts after: only a restored stage 4
// carries two-electron integrals, and serials beyond the list, or a counter
// restored with an earlier stage, would let the SCF run on integrals nobody
// computed.
inline PackedIndex resumed_two_electron_count(const ResumeRule& rule, const CaseInput& input,
                                              const IntegralProgress& progress) {
  if (!rule.resumes_after_counter || progress.integral_stage < 4) return 0;
  return std::clamp(progress.two_electron_counter, PackedIndex{0}, input.two_electron_length());
}

// Whether the frame computes the one-electron stage; otherwise it keeps the
// restored one.
inline bool computes_one_electron_stage(const ResumeRule& rule, const IntegralProgress& progress) {
  return !rule.keeps_one_electron_stage || progress.integral_stage < 3;
}

inline bool holds_complete_two_electron_phase(const CaseInput& input, const IntegralProgress& progress) {
  return progress.integral_stage >= 4 && progress.two_electron_counter >= input.two_electron_length();
}

// A method, made ready for the case: its resume rule, a constant, and its
// steps.
template <class Method>
concept IntegralMethodSteps = requires(Method& method, IntegralProgress& progress, const CheckpointWriter& checkpoint) {
  { Method::resume_rule } -> std::convertible_to<ResumeRule>;
  // The rule is known at compile time.
  typename std::bool_constant<Method::resume_rule.resumes_after_counter>;
  // Into single_integral_value; no checkpoint.
  method.single_integral();
  // Before the stage's heading, then the matrices after it.
  method.prepare_one_electron_stage();
  method.one_electron_stage();
  // Every integral after the progress counter, checkpointed at each
  // stored one; the frame has set the stage to 4.
  method.two_electron_phase(progress, checkpoint);
  // Once the integrals are computed.
  method.finish(std::as_const(progress), checkpoint);
};
// A method may also have require_kept_one_electron_agreement(), called when
// the frame keeps a restored one-electron stage, to refuse one that its own
// integrals contradict.

// Checkpoints: at stage 3 after the one-electron stage (at stage 4 with the
// kept integrals when a phase is resumed, so that the file never loses
// them) and at every stored two-electron integral; a method may close its
// phase with one more. The method writes the integrals; the frame reads the
// single integral's value, and the case number for its headings.
template <IntegralMethodSteps Method>
void run_integral_method(Method& method, const CaseInput& input, const IntegralSet& integrals, int case_number,
                         IntegralProgress& progress, const CheckpointWriter& checkpoint, LineSink& console) {
  if (asks_single_integral(input.single_integral_flag)) {
    method.single_integral();
    // The last guard, after what the reader refuses: a value outside the
    // arithmetic's range is no result.
    if (!std::isfinite(integrals.single_integral_value))
      throw FatalStop(" EL VALOR DE LA INTEGRAL NO ES UN NUMERO FINITO (" +
                      free_form_real(integrals.single_integral_value) + ")");
    return;
  }
  constexpr ResumeRule rule = Method::resume_rule;
  const bool two_electron_phase = input.electron_count > 1;

  if (computes_one_electron_stage(rule, progress)) {
    method.prepare_one_electron_stage();
    console.write_blank_lines(30);
    announce_integral_phase(case_number, console, "      INTEGRALES MONOELECTRONICAS...");
    method.one_electron_stage();
    progress.two_electron_counter = two_electron_phase ? resumed_two_electron_count(rule, input, progress) : 0;
    progress.integral_stage = two_electron_phase && progress.integral_stage >= 4 ? 4 : 3;
    checkpoint(progress);
  } else if constexpr (requires { method.require_kept_one_electron_agreement(); }) {
    method.require_kept_one_electron_agreement();
  }

  const bool enters_phase =
      two_electron_phase && (rule.enters_a_complete_phase || !holds_complete_two_electron_phase(input, progress));
  if (enters_phase) {
    progress.two_electron_counter = resumed_two_electron_count(rule, input, progress);
    progress.integral_stage = 4;
    announce_integral_phase(case_number, console, "      INTEGRALES BIELECTRONICAS...");
    method.two_electron_phase(progress, checkpoint);
  }
  method.finish(progress, checkpoint);
}

}  // namespace kalp
