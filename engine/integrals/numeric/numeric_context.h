#pragma once
// What one numerical integral works with: the case, the values of its
// functions, and the state the integrators share, held in one object
// rather than in engine-wide variables, so that two integrals with
// contexts of their own give the same numbers side by side.
#include <cstdint>
#include <functional>

#include "engine/case/case_storage.h"
#include "engine/integrals/numeric/basis_function_values.h"
#include "engine/integrals/numeric/point_sequences.h"

namespace kalp {

struct NumericContext {
  // "S" overlap, "T" kinetic, "V" nuclear attraction, "H" core (T + V),
  // "X" the moment operator below, "J" 1/r12.
  char current_operator_letter = 'S';
  MomentOperator moment;
  SubtractiveGenerator random;  // the one pseudo-random stream of the case
};

struct IntegralEstimate {
  double value = 0.0;
  double error = 0.0;
};

// One raw one-electron integral <i|op|j> of the unnormalised functions,
// taken to sit at the given centres, sampled with point_count points.
struct OneElectronRequest {
  int i = 0;
  int j = 0;
  CartesianPoint centre_i{};
  CartesianPoint centre_j{};
  std::int64_t point_count = 0;
};

struct NumericIntegration;
using OneElectronIntegrator = std::function<IntegralEstimate(NumericIntegration&, const OneElectronRequest&)>;

// The integrators of one method.
struct NumericIntegrators {
  OneElectronIntegrator one_electron;
};

struct NumericIntegration {
  CaseStorage& storage;
  const NumericBasis& basis;
  NumericContext& context;
  NumericIntegrators integrators;
};

}  // namespace kalp
