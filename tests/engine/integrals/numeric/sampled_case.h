#pragma once
// A case of the numerical methods built in memory: its functions, their
// radial parts as parameters and typed, and the sampling settings.
#include <string>
#include <vector>

#include "engine/case/case_storage.h"
#include "tests/support/case_builder.h"
#include "engine/integrals/numeric/spherical_coordinates.h"

namespace test_support {

struct SampledFunction {
  double n, a, b;
  int angular_code;
  kalp::CartesianPoint centre;
  std::string expression;  // the same radial part typed, for profiles
};

// Exponential functions for polygon count '0', typed ones otherwise.
inline kalp::CaseStorage sampled_case(const std::string& method, char polygons,
                                      const std::vector<SampledFunction>& functions, std::int64_t points) {
  CaseSpec spec{.method = kalp::integral_method_named(method).value(),
                .radial_kind = polygons == '0' ? 'E' : 'G',
                .electrons = 2,
                .point_count = points,
                .sequence_seed = 2};
  for (const SampledFunction& f : functions)
    spec.functions.push_back({f.n, f.a, f.b, f.angular_code, f.centre, f.expression});
  kalp::CaseStorage storage = built_case(spec);
  storage.input.polygon_count = polygons;
  storage.input.polygon_end = 10.0;
  storage.input.polygon_segments = 50;
  return storage;
}

}  // namespace test_support
