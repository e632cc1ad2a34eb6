#pragma once
// What one numerical integral works with: the case's input and integrals, the values of its
// functions, and the operator being integrated, held in one object rather
// than in engine-wide variables, so that two integrals with contexts of
// their own give the same numbers side by side. Each integral draws from
// sequences of its own (engine/integrals/numeric/sampling_sequence.h).
#include <cstdint>
#include <functional>

#include "engine/case/case_input.h"
#include "engine/case/integral_set.h"
#include "engine/integrals/numeric/basis_function_values.h"

namespace kalp {

struct NumericContext {
  // "S" overlap, "T" kinetic, "V" nuclear attraction, "H" core (T + V),
  // "X" the moment operator below, "J" 1/r12.
  char current_operator_letter = 'S';
  MomentOperator moment;

  // The moment operator of one Cartesian component about the origin.
  void use_moment_component(std::size_t component) {
    current_operator_letter = 'X';
    moment = {};
    moment.exponents[component] = 1;
  }
};

struct IntegralEstimate {
  double value = 0.0;
  double error = 0.0;
};

// Two functions, taken to sit at the given centres.
struct FunctionPair {
  int i = 0;
  int j = 0;
  CartesianPoint centre_i{};
  CartesianPoint centre_j{};
};

// Functions i and j at their own centres.
inline FunctionPair function_pair(const CaseInput& input, int i, int j) {
  return {i, j, input.function(i).centre, input.function(j).centre};
}

// One raw one-electron integral <i|op|j> of the unnormalised functions,
// sampled with point_count points.
struct OneElectronRequest : FunctionPair {
  std::int64_t point_count = 0;
};

// One raw two-electron integral (ij|kl), electron 1 on the pair (i, j) and
// electron 2 on (k, l).
struct TwoElectronRequest {
  FunctionPair left;
  FunctionPair right;
  std::int64_t point_count = 0;
};

struct NumericIntegration;
using OneElectronIntegrator = std::function<IntegralEstimate(NumericIntegration&, const OneElectronRequest&)>;
using TwoElectronIntegrator = std::function<IntegralEstimate(NumericIntegration&, const TwoElectronRequest&)>;

// The integrators of one method.
struct NumericIntegrators {
  OneElectronIntegrator one_electron;
  TwoElectronIntegrator two_electron;
};

class PairSamplingCache;
class WorkerPool;
class TwoElectronAverages;

struct NumericIntegration {
  const CaseInput& input;
  IntegralSet& integrals;
  int case_number;  // named by its messages
  const NumericBasis& basis;
  NumericContext& context;
  NumericIntegrators integrators;
  PairSamplingCache* pair_samplings = nullptr;           // set-ups shared by the integrals of a two-electron stage
  TwoElectronAverages* two_electron_averages = nullptr;  // and their sampled points
  WorkerPool* workers = nullptr;  // the threads that share out the points of one integral, if any

  // The same integration with a context of its own, sharing nothing else.
  NumericIntegration with_context(NumericContext& own_context) const {
    return {input, integrals, case_number, basis, own_context, integrators};
  }
};

}  // namespace kalp
