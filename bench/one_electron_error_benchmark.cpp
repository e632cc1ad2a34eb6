// The error estimate of the numerical one-electron integrals against their
// true error, for N = 10^3 .. 10^6 points and every method: the normalised
// overlap, kinetic and attraction integrals between 1s functions exp(-r) a
// distance 1.4 apart (H2+ with its two unit charges), whose closed forms
// are S = e^-R (1 + R + R^2/3), T = e^-R (1 + R - R^2/3) / 2 and
// V = -2 e^-R (1 + R). Exponential sampling ("0") and a typed radial
// profile ("1", 51 vertices from 0 to 10).
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/common/wall_clock.h"
#include "engine/integrals/numeric/numeric_integrals_driver.h"
#include "engine/integrals/numeric/sampling_integrators.h"
#include "tests/support/case_builder.h"

namespace {

class NullSink : public kalp::LineSink {
 public:
  void write_line(std::string_view) override {}
};

constexpr double R = 1.4;

kalp::CaseStorage h2_plus(const std::string& method, char polygons, std::int64_t points) {
  kalp::CaseStorage storage = test_support::built_case(
      {.method = kalp::integral_method_named(method).value(),
       .radial_kind = polygons == '0' ? 'E' : 'G',
       .functions = {{.a = 1.0, .expression = "EXP(-R)"}, {.a = 1.0, .centre = {0, 0, R}, .expression = "EXP(-R)"}},
       .nuclei = {{1, 0, 0, 0, 1.0}, {2, 0, 0, R, 1.0}},
       .electrons = 1,
       .point_count = points,
       .sequence_seed = 1});
  storage.input.polygon_count = polygons;
  storage.input.polygon_end = 10.0;
  storage.input.polygon_segments = 50;
  return storage;
}

}  // namespace

int main() {
  const double e = std::exp(-R);
  const struct {
    char letter;
    double exact;
  } integrals[] = {{'S', e * (1 + R + R * R / 3)}, {'T', 0.5 * e * (1 + R - R * R / 3)}, {'V', -2 * e * (1 + R)}};
  std::printf("method polygons op        N        value     estimate   true error   true/estimate   seconds\n");
  for (const std::string method : {"HAS", "HAL", "HAM", "RND"})
    for (const char polygons : {'0', '1'})
      for (const auto& integral : integrals)
        for (std::int64_t N = 1000; N <= 1'000'000; N *= 10) {
          kalp::CaseStorage storage = h2_plus(method, polygons, N);
          storage.input.single_integral_flag = 'S';
          storage.input.single_integral_letter = integral.letter;
          storage.input.single_integral_indices = {1, 2, 0, 0};
          kalp::IntegralProgress progress;
          NullSink console;
          const double start = kalp::wall_clock_seconds();
          kalp::numeric_integrals_driver(
              storage.input, storage.integrals, storage.case_number, progress, [](const kalp::IntegralProgress&) {},
              console, kalp::sampling_integrators(kalp::integral_method_named(method).value()));
          const double seconds = kalp::wall_clock_seconds() - start;
          const double error = std::fabs(storage.integrals.single_integral_value - integral.exact);
          std::printf("%s    %c        %c  %9lld  %11.7f  %10.3e  %10.3e  %10.2f  %10.2f\n", method.c_str(), polygons,
                      integral.letter, static_cast<long long>(N), storage.integrals.single_integral_value,
                      storage.integrals.single_integral_error, error, error / storage.integrals.single_integral_error,
                      seconds);
          std::fflush(stdout);
        }
}
