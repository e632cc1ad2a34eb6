#pragma once
// Cases for the integral file's tests: the storage as the case reader and
// an integral method leave it, and the same case as a "LEE" case finds it
// before the file is read (data read, arrays sized, nothing computed).
#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "engine/case/case_storage.h"

namespace test_support {

struct IntegralCaseShape {
  const char* method_code;
  char radial_kind;
  int cutoff_kind;
  int basis_count;
  int nucleus_count;
};

inline std::string padded_expression(const std::string& text) {
  std::string expression = text;
  expression.resize(100, ' ');
  return expression;
}

// The data-file part of a case: what the reader sees before the file.
inline kalp::CaseStorage case_before_reading(const IntegralCaseShape& shape) {
  kalp::CaseStorage storage;
  storage.integral_method = kalp::IntegralMethod::read_back;
  storage.case_number = 2;
  storage.integral_file_name = "caso.int";
  storage.integral_file_path = "RESULT/caso.int";
  storage.radial_kind = shape.radial_kind;
  storage.cutoff_kind = shape.cutoff_kind;
  storage.basis_count = shape.basis_count;
  storage.nucleus_count = shape.nucleus_count;
  kalp::allocate_case_arrays(storage);
  storage.nuclei.resize(static_cast<std::size_t>(shape.nucleus_count));  // their lines read
  return storage;
}

// Every value the file carries, with digits that only a full-precision
// write brings back: random doubles, and a few awkward ones.
inline kalp::CaseStorage computed_case(const IntegralCaseShape& shape, std::uint64_t seed = 1) {
  kalp::CaseStorage storage = case_before_reading(shape);
  storage.integral_method = kalp::integral_method_named(shape.method_code).value();
  storage.gaussians_per_function = 3;
  storage.point_count = 20000;
  storage.sequence_seed = 7;
  storage.polygon_count = '2';
  storage.polygon_segments = 99;
  storage.polygon_start = 0.125;
  storage.polygon_end = 12.5;
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> uniform(-10.0, 10.0);
  const double awkward[] = {-0.0, 0.1, 1.0 / 3.0, 1e-300, 5e-324, 1.7976931348623157e308, -2.8616799e-12};
  std::size_t next_awkward = 0;
  const auto value = [&] {
    return random() % 5 == 0 ? awkward[next_awkward++ % std::size(awkward)] : uniform(random);
  };
  for (int i = 1; i <= storage.basis_count; ++i) {
    kalp::BasisFunctionRecord& function = storage.function(i);
    function.n = static_cast<double>(i % 4);
    function.a = value();
    function.b = value();
    function.expression = padded_expression(i % 2 ? "  MAX(R, 2) , EXP(-" + std::to_string(i) + ".5*R)" : "R*EXP(-R)");
    function.index = i;
    function.angular_code = (i * 7) % 16;
    function.normalisation = value();
    function.centre = {value(), value(), value()};
    function.cutoff_radius = 8.0 + 1.0 / i;
    function.cutoff_width = 0.5 / i;
  }
  for (int k = 1; k <= storage.nucleus_count; ++k) storage.nucleus(k) = {k, value(), value(), value(), 1.0 + k};
  for (kalp::PackedSymmetricMatrix* matrix :
       {&storage.overlap_matrix, &storage.kinetic_matrix, &storage.attraction_matrix, &storage.core_hamiltonian,
        &storage.dipole_x_matrix, &storage.dipole_y_matrix, &storage.dipole_z_matrix}) {
    for (double& element : matrix->values()) element = value();
  }
  for (double& integral : storage.two_electron_integrals) integral = value() / 7.0;
  storage.overlap_error_mean = 0.001;
  storage.overlap_error_max = 0.002;
  storage.kinetic_error_mean = 0.0031234;
  storage.kinetic_error_max = 0.004;
  storage.attraction_error_mean = 0.005;
  storage.attraction_error_max = 0.006;
  storage.core_error_mean = 0.0075;
  storage.core_error_max = 0.0125;
  storage.two_electron_error_mean = 1e-5;
  storage.two_electron_error_max = 2.5e-5;
  return storage;
}

inline std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

}  // namespace test_support
