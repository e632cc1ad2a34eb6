#pragma once
// A case in memory as the readers leave it, for tests and benchmarks that
// call a stage directly: arrays sized for its functions and nuclei, every
// value zero, then what the spec gives, with what the reader derives
// (positions, electron count, SCF kind). The integral set
// starts with the case's method and settings, as the integral phase gives
// them to a method.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/case/case_storage.h"

namespace test_support {

struct FunctionSpec {
  double n = 0.0;  // radial part R^n exp(-a R - b R^2)
  double a = 0.0;
  double b = 0.0;
  int angular_code = 0;
  std::array<double, 3> centre{};
  std::string expression;  // the radial part typed, for kind G
};

struct CaseSpec {
  kalp::IntegralMethod method = kalp::IntegralMethod::analytic;
  char radial_kind = 'E';
  int case_number = 1;
  std::vector<FunctionSpec> functions;
  int basis_count = 0;                      // with no functions given: this many, every value zero
  std::vector<kalp::NucleusRecord> nuclei;  // their numbers are set from their positions
  std::vector<int> occupation_alpha;        // by orbital; zeros when empty
  std::vector<int> occupation_beta;
  int electrons = -1;  // the electron count when not that of the occupations
  int gaussians_per_function = 0;
  std::int64_t point_count = 0;
  int sequence_seed = 0;
};

inline kalp::CaseStorage built_case(const CaseSpec& spec) {
  kalp::CaseStorage storage;
  storage.case_number = spec.case_number;
  const int n = spec.functions.empty() ? spec.basis_count : static_cast<int>(spec.functions.size());
  kalp::allocate_case_arrays(storage, n, static_cast<int>(spec.nuclei.size()));
  kalp::CaseInput& input = storage.input;
  input.integral_method = spec.method;
  input.radial_kind = spec.radial_kind;
  input.gaussians_per_function = spec.gaussians_per_function;
  input.point_count = spec.point_count;
  input.sequence_seed = spec.sequence_seed;
  for (std::size_t i = 0; i < spec.functions.size(); ++i) {
    const FunctionSpec& given = spec.functions[i];
    kalp::BasisFunctionRecord& function = input.basis_functions[i];
    function.index = static_cast<int>(i) + 1;
    function.n = given.n;
    function.a = given.a;
    function.b = given.b;
    function.angular_code = given.angular_code;
    function.centre = given.centre;
    if (!given.expression.empty()) function.expression = given.expression;
  }
  input.nuclei = spec.nuclei;
  for (std::size_t k = 0; k < input.nuclei.size(); ++k) input.nuclei[k].number = static_cast<int>(k) + 1;
  if (!spec.occupation_alpha.empty()) input.occupation_alpha = spec.occupation_alpha;
  if (!spec.occupation_beta.empty()) input.occupation_beta = spec.occupation_beta;
  input.electron_count = 0;
  for (const std::vector<int>* occupations : {&input.occupation_alpha, &input.occupation_beta})
    for (const int occupation : *occupations) input.electron_count += occupation;
  if (spec.electrons >= 0) input.electron_count = spec.electrons;
  input.scf_kind =
      input.occupation_alpha == input.occupation_beta ? kalp::ScfKind::closed_shell : kalp::ScfKind::unrestricted;
  storage.integrals.method = spec.method;
  storage.integrals.gaussians_per_function = spec.gaussians_per_function;
  storage.integrals.point_count = spec.point_count;
  return storage;
}

}  // namespace test_support
