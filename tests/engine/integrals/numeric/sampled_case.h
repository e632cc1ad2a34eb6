#pragma once
// A case of the numerical methods built in memory: its functions, their
// radial parts as parameters and typed, and the sampling settings.
#include <string>
#include <vector>

#include "engine/case/case_storage.h"
#include "engine/integrals/numeric/spherical_coordinates.h"

namespace test_support {

struct SampledFunction {
  double n, a, b;
  int angular_code;
  kalp::CartesianPoint centre;
  std::string expression;  // the same radial part typed, for profiles
};

// Exponential functions for polygon count '0', typed ones otherwise.
inline kalp::CaseStorage sampled_case(const std::string& method, char polygons, const std::vector<SampledFunction>& functions,
                                std::int64_t points) {
  kalp::CaseStorage storage;
  storage.integral_method = kalp::integral_method_named(method).value();
  storage.case_number = 1;
  storage.basis_count = static_cast<int>(functions.size());
  storage.electron_count = 2;
  storage.radial_kind = polygons == '0' ? 'E' : 'G';
  storage.polygon_count = polygons;
  storage.polygon_end = 10.0;
  storage.polygon_segments = 50;
  storage.point_count = points;
  storage.sequence_seed = 2;
  allocate_case_arrays(storage);
  for (int i = 1; i <= storage.basis_count; ++i) {
    const SampledFunction& f = functions[static_cast<std::size_t>(i - 1)];
    kalp::BasisFunctionRecord& record = storage.function(i);
    record.n = f.n;
    record.a = f.a;
    record.b = f.b;
    record.angular_code = f.angular_code;
    record.centre = f.centre;
    record.expression = f.expression;
  }
  return storage;
}

}  // namespace test_support
