#pragma once
// The road every integral method takes, whatever its integrals: the single
// integral alone when the case asks for one; otherwise the one-electron
// stage, then, for more than one electron, the two-electron phase. How far
// a progress restored from the integral file carries a method is the
// method's resume rule; the rules stand here side by side.
#include <algorithm>
#include <cmath>

#include "engine/case/case_kinds.h"
#include "engine/case/case_storage.h"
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
inline constexpr ResumeRule analytic_resume_rule{false, true, true};
// "GSS": integrals go by shell quartets, some far ahead of the serial
// order; the counter stops at the first serial not yet stored.
inline constexpr ResumeRule gaussian_resume_rule{true, true, false};
// The numerical methods: their threads' results are stored in serial order.
inline constexpr ResumeRule numeric_resume_rule{true, true, false};

// The counter the two-electron phase starts after: only a restored stage 4
// carries two-electron integrals, and serials beyond the list, or a counter
// restored with an earlier stage, would let the SCF run on integrals nobody
// computed.
inline PackedIndex resumed_two_electron_count(const ResumeRule& rule, const CaseStorage& storage,
                                              const IntegralProgress& progress) {
  if (!rule.resumes_after_counter || progress.integral_stage < 4) return 0;
  return std::clamp(progress.two_electron_counter, PackedIndex{0}, storage.two_electron_length);
}

inline bool holds_complete_two_electron_phase(const CaseStorage& storage, const IntegralProgress& progress) {
  return progress.integral_stage >= 4 && progress.two_electron_counter >= storage.two_electron_length;
}

// A Method, made ready for the case, gives:
//   static constexpr ResumeRule resume_rule;
//   void single_integral();                 into single_integral_value; no checkpoint
//   void prepare_one_electron_stage();      before the stage's heading
//   void one_electron_stage();              the matrices, after the heading
//   void two_electron_phase(IntegralProgress&, const CheckpointWriter&);
//                                           every integral after the progress counter,
//                                           checkpointed at each stored one
//   void finish(const IntegralProgress&, const CheckpointWriter&);
//                                           once the integrals are computed
// Checkpoints: at stage 3 after the one-electron stage (at stage 4 with the
// kept integrals when a phase is resumed, so that the file never loses
// them) and at every stored two-electron integral; a method may close its
// phase with one more.
template <class Method>
void run_integral_method(Method& method, CaseStorage& storage, IntegralProgress& progress,
                         const CheckpointWriter& checkpoint, LineSink& console) {
  if (asks_single_integral(storage.single_integral_flag)) {
    method.single_integral();
    // The last guard, after what the reader refuses: a value outside the
    // arithmetic's range is no result.
    if (!std::isfinite(storage.single_integral_value))
      throw FatalStop(" EL VALOR DE LA INTEGRAL NO ES UN NUMERO FINITO (" +
                      free_form_real(storage.single_integral_value) + ")");
    return;
  }
  constexpr ResumeRule rule = Method::resume_rule;
  const bool two_electron_phase = storage.electron_count > 1;

  if (!rule.keeps_one_electron_stage || progress.integral_stage < 3) {
    method.prepare_one_electron_stage();
    console.write_blank_lines(30);
    announce_integral_phase(storage.case_number, console, "      INTEGRALES MONOELECTRONICAS...");
    method.one_electron_stage();
    progress.two_electron_counter = two_electron_phase ? resumed_two_electron_count(rule, storage, progress) : 0;
    progress.integral_stage = two_electron_phase && progress.integral_stage >= 4 ? 4 : 3;
    checkpoint(progress);
  }

  const bool enters_phase =
      two_electron_phase && (rule.enters_a_complete_phase || !holds_complete_two_electron_phase(storage, progress));
  if (enters_phase) {
    progress.two_electron_counter = resumed_two_electron_count(rule, storage, progress);
    announce_integral_phase(storage.case_number, console, "      INTEGRALES BIELECTRONICAS...");
    method.two_electron_phase(progress, checkpoint);
  }
  method.finish(progress, checkpoint);
}

}  // namespace kalp
