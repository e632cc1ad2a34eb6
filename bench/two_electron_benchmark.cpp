// Two-electron sampling speed of the numerical methods: the two-electron
// stage of a case of 10 exponential functions on two centres (1540
// integrals), on one thread and on all cores, in points per second per
// core and the speed-up. Each point costs six sequence numbers, two
// spherical-to-Cartesian conversions, four Cartesian-to-spherical ones
// (one per function about its own centre), four basis-function values
// (a power, an exponential and the angular factor each) and one distance.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/common/thread_count.h"
#include "engine/common/wall_clock.h"
#include "engine/integrals/numeric/numeric_integrals_driver.h"
#include "engine/integrals/numeric/sampling_integrators.h"

namespace {

class NullSink : public kalp::LineSink {
 public:
  void write_line(std::string_view) override {}
};

kalp::CaseStorage ten_functions(const std::string& method, std::int64_t points) {
  kalp::CaseStorage storage;
  storage.method_code = method;
  storage.nucleus_count = 2;
  storage.basis_count = 10;
  storage.electron_count = 2;
  storage.radial_kind = 'E';
  storage.point_count = points;
  storage.sequence_seed = 1;
  kalp::allocate_case_arrays(storage);
  storage.nucleus(1) = {1, 0, 0, 0, 1.0};
  storage.nucleus(2) = {2, 0, 0, 1.4, 1.0};
  const int codes[] = {0, 0, 1, 2, 3};
  for (int i = 1; i <= 10; ++i) {
    kalp::BasisFunctionRecord& f = storage.function(i);
    f.n = i % 5 >= 2 ? 1 : 0;
    f.a = 0.8 + 0.3 * (i % 5);
    f.angular_code = codes[(i - 1) % 5];
    f.centre = {0, 0, i > 5 ? 1.4 : 0.0};
  }
  return storage;
}

// Seconds of the two-electron stage alone (the one-electron stage restored).
double two_electron_seconds(const std::string& method, std::int64_t points, int threads) {
  kalp::CaseStorage storage = ten_functions(method, points);
  for (kalp::BasisFunctionRecord& f : storage.basis_functions) f.normalisation = 1.0;
  kalp::IntegralProgress progress{3, 0};
  NullSink console;
  setenv("KALP_THREADS", std::to_string(threads).c_str(), 1);
  const double start = kalp::wall_clock_seconds();
  kalp::numeric_integrals_driver(storage, progress, [](const kalp::IntegralProgress&) {}, console,
                                 kalp::sampling_integrators(method));
  return kalp::wall_clock_seconds() - start;
}

}  // namespace

int main() {
  const int cores = kalp::engine_thread_count();
  constexpr std::int64_t points = 2000;
  constexpr double integrals = 1540;
  std::printf("10 exponential functions, %lld points per integral, %d cores\n", static_cast<long long>(points), cores);
  std::printf("method   points/s/core (1 thread)   points/s/core (%d threads)   speed-up\n", cores);
  for (const std::string method : {"HAS", "HAL", "HAM", "RND"}) {
    // "HAM" samples every integral twice: N - 1 points and N / 10 - 1.
    const double per_integral = method == "HAM" ? (points - 1) + (points / 10 - 1) : 10 * (points / 10);
    const double one = two_electron_seconds(method, points, 1);
    const double all = two_electron_seconds(method, points, cores);
    std::printf("%s      %12.3e               %12.3e                 %6.2f\n", method.c_str(), per_integral * integrals / one,
                per_integral * integrals / all / cores, one / all);
    std::fflush(stdout);
  }
}
