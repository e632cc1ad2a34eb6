#include "engine/integrals/numeric/sampling_sequence.h"

#include <cmath>
#include <string>

#include "engine/common/constants.h"
#include "engine/integrals/method_messages.h"

namespace kalp {
namespace {

constexpr std::array<std::int64_t, 6> primes = {2, 3, 5, 7, 11, 13};

const std::array<double, 6>& square_roots_of_primes() {
  static const std::array<double, 6> roots = [] {
    std::array<double, 6> r{};
    for (std::size_t d = 0; d < r.size(); ++d) r[d] = std::sqrt(static_cast<double>(primes[d]));
    return r;
  }();
  return roots;
}

}  // namespace

SamplingMethod sampling_method(IntegralMethod method) {
  switch (method) {
    case IntegralMethod::haselgrove: return SamplingMethod::haselgrove;
    case IntegralMethod::halton: return SamplingMethod::halton;
    case IntegralMethod::hammersley: return SamplingMethod::hammersley;
    case IntegralMethod::random: return SamplingMethod::random;
    default: method_not_available(std::string(integral_method_code(method)));
  }
}

SamplingSequence::SamplingSequence(SamplingMethod method, int seed, std::int64_t point_count)
    : method_(method), point_count_(point_count), seed_cell_(seed) {
  point_index_ = static_cast<double>(seed - 1) * static_cast<double>(point_count);
  // "HAM" gives dimension 0 to n / N and the bases from 2 up to the others.
  const std::size_t shift = method == SamplingMethod::hammersley ? 1 : 0;
  for (std::size_t d = shift; d < halton_.size(); ++d) halton_[d] = HaltonState{primes[d - shift], 0, 1};
}

void SamplingSequence::next_point() {
  point_index_ += 1.0;
  ++point_number_;
}

double SamplingSequence::number(int dimension) {
  const auto d = static_cast<std::size_t>(dimension);
  switch (method_) {
    case SamplingMethod::haselgrove: return haselgrove_next(square_roots_of_primes()[d], point_index_);
    case SamplingMethod::hammersley:
      // A ratio of integers, not a running sum of 1/N, so that it never
      // drifts to 1; the tiny shift keeps it off 0 like the other methods.
      if (dimension == 0) return static_cast<double>(point_number_) / static_cast<double>(point_count_) + tiny_value;
      return halton_next(halton_[d]);
    case SamplingMethod::halton: return halton_next(halton_[d]);
    case SamplingMethod::random: return random_.ran3_uniform(seed_cell_);
  }
  return 0.0;
}

double SamplingSequence::positive_number(int dimension) {
  double x = number(dimension);
  if (method_ == SamplingMethod::hammersley && dimension == 0) return x;  // n / N is above 0 already
  while (x <= tiny_value) {
    if (method_ == SamplingMethod::haselgrove) point_index_ += 1.0;
    x = number(dimension);
  }
  return x;
}

}  // namespace kalp
