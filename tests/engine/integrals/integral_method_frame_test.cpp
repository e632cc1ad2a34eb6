// The road every integral method takes, with a scripted method: which steps
// run for a fresh and a restored progress under each resume rule, and the
// integral stage each checkpoint and the two-electron phase see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/integrals/integral_method_frame.h"
#include "tests/support/case_builder.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

// One log for the scripted steps and the checkpoint writer. Entries from both therefore appear in
// the order they ran, and run_frame clears the log before each run.
std::vector<std::string> steps;
// Two functions give 3 index pairs and 3*4/2 = 6 pairs of pairs.
constexpr PackedIndex list_length = 6;  // of the two-function case below

// The same script runs under either resume rule. Its phase moves the counter straight to the full
// length and writes one checkpoint, so the frame's own checkpoints can be told apart from the
// phase's.
template <const ResumeRule& rule>
struct ScriptedMethod {
  static constexpr ResumeRule resume_rule = rule;
  void single_integral() { steps.push_back("single"); }
  // Logs nothing, so the rows do not show whether this step ran.
  void prepare_one_electron_stage() {}
  void one_electron_stage() { steps.push_back("one-electron"); }
  void two_electron_phase(IntegralProgress& progress, const CheckpointWriter& checkpoint) {
    steps.push_back("two-electron after " + std::to_string(progress.two_electron_counter));
    progress.two_electron_counter = list_length;
    checkpoint(progress);
  }
  void finish(const IntegralProgress&, const CheckpointWriter&) { steps.push_back("finish"); }
};

// Has every step except finish, so the concept must reject it. Its members are only declared,
// which is enough for the compile-time check.
struct WithoutFinish {
  static constexpr ResumeRule resume_rule = numeric_resume_rule;
  void single_integral();
  void prepare_one_electron_stage();
  void one_electron_stage();
  void two_electron_phase(IntegralProgress&, const CheckpointWriter&);
};

// Inherits every scripted step but hides resume_rule behind a static that is not constexpr. The
// concept must reject that as well.
struct RuleNotConstant : ScriptedMethod<numeric_resume_rule> {
  static const ResumeRule resume_rule;
};
// Defined, but not a constant the frame can read at compile time.
const ResumeRule RuleNotConstant::resume_rule = numeric_resume_rule;

static_assert(IntegralMethodSteps<ScriptedMethod<analytic_resume_rule>>);
static_assert(!IntegralMethodSteps<WithoutFinish>);
static_assert(!IntegralMethodSteps<RuleNotConstant>);

// restored_stage and restored_counter stand for a progress read back from a checkpoint before the
// run.
template <const ResumeRule& rule>
std::vector<std::string> run_frame(int restored_stage, PackedIndex restored_counter) {
  steps.clear();
  CaseStorage storage = test_support::built_case({.basis_count = 2, .electrons = 2});
  IntegralProgress progress;
  progress.integral_stage = restored_stage;
  progress.two_electron_counter = restored_counter;
  const CheckpointWriter checkpoint = [](const IntegralProgress& p) {
    steps.push_back("checkpoint stage " + std::to_string(p.integral_stage) + " at " +
                    std::to_string(p.two_electron_counter));
  };
  test_support::RecordingSink console;
  ScriptedMethod<rule> method;
  // The frame chooses from the rule and the restored progress which steps to call. The stage
  // numbers in the log come from what it writes into progress before each checkpoint.
  run_integral_method(method, storage.input, storage.integrals, storage.case_number, progress, checkpoint, console);
  return steps;
}

using Steps = std::vector<std::string>;

// The analytic rule always reruns the one-electron stage and the phase. If the phase was already
// complete it simply resumes at 6. The numerical rule skips the one-electron stage once stage 3 is
// restored, and skips the phase once the counter reaches the list length. When a phase is
// restored, the first checkpoint keeps the restored counter rather than resetting it to 0.
TEST(IntegralMethodFrame, RunsTheStepsEachRuleAsksAndCheckpointsThePhaseAtStageFour) {
  struct Row {
    const char* what;
    Steps steps;  // of a run from the restored stage and counter
    Steps expected;
  };
  const Row rows[] = {
      {"ANL, fresh",
       run_frame<analytic_resume_rule>(0, 0),
       {"one-electron", "checkpoint stage 3 at 0", "two-electron after 0", "checkpoint stage 4 at 6", "finish"}},
      {"ANL, phase restored after 2",
       run_frame<analytic_resume_rule>(4, 2),
       {"one-electron", "checkpoint stage 4 at 2", "two-electron after 2", "checkpoint stage 4 at 6", "finish"}},
      {"ANL, complete phase restored",
       run_frame<analytic_resume_rule>(4, 6),
       {"one-electron", "checkpoint stage 4 at 6", "two-electron after 6", "checkpoint stage 4 at 6", "finish"}},
      {"numerical, fresh",
       run_frame<numeric_resume_rule>(0, 0),
       {"one-electron", "checkpoint stage 3 at 0", "two-electron after 0", "checkpoint stage 4 at 6", "finish"}},
      {"numerical, one-electron stage restored",
       run_frame<numeric_resume_rule>(3, 0),
       {"two-electron after 0", "checkpoint stage 4 at 6", "finish"}},
      {"numerical, phase restored after 2",
       run_frame<numeric_resume_rule>(4, 2),
       {"two-electron after 2", "checkpoint stage 4 at 6", "finish"}},
      {"numerical, complete phase restored", run_frame<numeric_resume_rule>(4, 6), {"finish"}},
  };
  for (const Row& row : rows) EXPECT_EQ(row.steps, row.expected) << row.what;
}

}  // namespace
}  // namespace kalp
