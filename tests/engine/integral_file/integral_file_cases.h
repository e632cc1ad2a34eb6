#pragma once
// Cases for the integral file's tests: the storage as the case reader and
// an integral method leave it, and the same case as a "LEE" case finds it
// before the file is read (data read, arrays sized, nothing computed).
#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "engine/case/case_storage.h"
#include "engine/integral_file/integral_file.h"
#include "tests/support/case_builder.h"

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
  kalp::CaseStorage storage =
      built_case({.method = kalp::IntegralMethod::read_back,
                  .radial_kind = shape.radial_kind,
                  .case_number = 2,
                  .basis_count = shape.basis_count,
                  .nuclei = std::vector<kalp::NucleusRecord>(static_cast<std::size_t>(shape.nucleus_count))});
  storage.input.integral_file_name = "caso.int";
  storage.input.integral_file_path = "RESULT/caso.int";
  storage.input.cutoff_kind = shape.cutoff_kind;
  return storage;
}

// Every value the file carries, with digits that only a full-precision
// write brings back: random doubles, and a few awkward ones.
inline kalp::CaseStorage computed_case(const IntegralCaseShape& shape, std::uint64_t seed = 1) {
  kalp::CaseStorage storage = case_before_reading(shape);
  storage.integrals.method = kalp::integral_method_named(shape.method_code).value();
  storage.integrals.gaussians_per_function = 3;
  storage.integrals.point_count = 20000;
  storage.input.sequence_seed = 7;
  storage.input.polygon_count = '2';
  storage.input.polygon_segments = 99;
  storage.input.polygon_start = 0.125;
  storage.input.polygon_end = 12.5;
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> uniform(-10.0, 10.0);
  const double awkward[] = {-0.0, 0.1, 1.0 / 3.0, 1e-300, 5e-324, 1.7976931348623157e308, -2.8616799e-12};
  std::size_t next_awkward = 0;
  const auto value = [&] { return random() % 5 == 0 ? awkward[next_awkward++ % std::size(awkward)] : uniform(random); };
  for (int i = 1; i <= storage.input.basis_count(); ++i) {
    kalp::BasisFunctionRecord& function = storage.input.function(i);
    function.n = static_cast<double>(i % 4);
    function.a = value();
    function.b = value();
    function.expression = padded_expression(i % 2 ? "  MAX(R, 2) , EXP(-" + std::to_string(i) + ".5*R)" : "R*EXP(-R)");
    function.index = i;
    function.angular_code = (i * 7) % 16;
    storage.integrals.normalisation_of(i) = value();
    function.centre = {value(), value(), value()};
    function.cutoff_radius = 8.0 + 1.0 / i;
    function.cutoff_width = 0.5 / i;
  }
  for (int k = 1; k <= storage.input.nucleus_count(); ++k)
    storage.input.nucleus(k) = {k, value(), value(), value(), 1.0 + k};
  for (kalp::PackedSymmetricMatrix* matrix :
       {&storage.integrals.overlap_matrix, &storage.integrals.kinetic_matrix, &storage.integrals.attraction_matrix,
        &storage.integrals.core_hamiltonian, &storage.integrals.dipole_x_matrix, &storage.integrals.dipole_y_matrix,
        &storage.integrals.dipole_z_matrix}) {
    for (double& element : matrix->values()) element = value();
  }
  for (double& integral : storage.integrals.two_electron_integrals) integral = value() / 7.0;
  storage.integrals.overlap_error_mean = 0.001;
  storage.integrals.overlap_error_max = 0.002;
  storage.integrals.kinetic_error_mean = 0.0031234;
  storage.integrals.kinetic_error_max = 0.004;
  storage.integrals.attraction_error_mean = 0.005;
  storage.integrals.attraction_error_max = 0.006;
  storage.integrals.core_error_mean = 0.0075;
  storage.integrals.core_error_max = 0.0125;
  storage.integrals.two_electron_error_mean = 1e-5;
  storage.integrals.two_electron_error_max = 2.5e-5;
  return storage;
}

// The case's integral file, as the integral phase writes it at that progress.
inline void write_case_integral_file(const kalp::CaseStorage& storage, const kalp::IntegralProgress& progress) {
  kalp::write_integral_file(storage.input, storage.integrals, storage.case_number, progress);
}

inline std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

}  // namespace test_support
