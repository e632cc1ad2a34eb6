// Two-electron sampling speed of the numerical methods on a case of 10
// exponential functions on two centres (1540 integrals): the whole
// two-electron stage on one thread and on all cores, in points per second
// per core, against the plain evaluation that draws and evaluates every
// point of every integral afresh (one thread), and the speed-up on all
// cores.
//
//   bench_two_electron_benchmark                 every method
//   bench_two_electron_benchmark METHOD THREADS  the stage alone, for timing
//                                                the whole process
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/common/thread_count.h"
#include "engine/common/wall_clock.h"
#include "engine/integrals/numeric/integral_by_method.h"
#include "engine/integrals/numeric/numeric_integrals_driver.h"
#include "engine/integrals/numeric/sampling_integrators.h"
#include "tests/support/case_builder.h"

namespace {

constexpr std::int64_t points = 20000;
constexpr int functions = 10;
constexpr double integral_count = 1540;  // P (P + 1) / 2 with P = 55 pairs

class NullSink : public kalp::LineSink {
 public:
  void write_line(std::string_view) override {}
};

kalp::CaseStorage ten_functions(const std::string& method) {
  test_support::CaseSpec spec{.method = kalp::integral_method_named(method).value(),
                              .nuclei = {{1, 0, 0, 0, 1.0}, {2, 0, 0, 1.4, 1.0}},
                              .electrons = 2,
                              .point_count = points,
                              .sequence_seed = 1};
  const int codes[] = {0, 0, 1, 2, 3};
  for (int i = 1; i <= functions; ++i)
    spec.functions.push_back({.n = i % 5 >= 2 ? 1.0 : 0.0,
                              .a = 0.8 + 0.3 * (i % 5),
                              .angular_code = codes[(i - 1) % 5],
                              .centre = {0, 0, i > 5 ? 1.4 : 0.0}});
  kalp::CaseStorage storage = test_support::built_case(spec);
  storage.integrals.normalisation.assign(storage.integrals.normalisation.size(), 1.0);
  return storage;
}

// The slots one integral samples: "HAM" runs N - 1 and N div 10 - 1 of them.
double slots_per_integral(const std::string& method) {
  return method == "HAM" ? (points - 1) + (points / 10 - 1) : 10 * (points / 10);
}

// The process's processor seconds, all threads, user and system.
double processor_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct StageTime {
  double wall = 0.0;
  double processor = 0.0;
};

// The two-electron stage alone (the one-electron stage taken as done).
StageTime stage_time(const std::string& method, int threads) {
  kalp::CaseStorage storage = ten_functions(method);
  kalp::IntegralProgress progress{3, 0};
  NullSink console;
  setenv("KALP_THREADS", std::to_string(threads).c_str(), 1);
  const double start = kalp::wall_clock_seconds(), processor = processor_seconds();
  kalp::numeric_integrals_driver(
      storage.input, storage.integrals, storage.case_number, progress, [](const kalp::IntegralProgress&) {}, console,
      kalp::sampling_integrators(kalp::integral_method_named(method).value()));
  return {kalp::wall_clock_seconds() - start, processor_seconds() - processor};
}

// The fastest of `runs` runs: other work on the machine only slows a run down.
StageTime fastest_stage(const std::string& method, int threads, int runs) {
  StageTime best = stage_time(method, threads);
  for (int k = 1; k < runs; ++k)
    if (const StageTime t = stage_time(method, threads); t.wall < best.wall) best = t;
  return best;
}

// Points per second of the plain evaluation on one thread: every integral
// makes its own set-up and draws, converts and evaluates each of its points.
// Every 11th integral of the canonical order, a mix of one- and two-centre ones.
double plain_points_per_second(const std::string& method) {
  kalp::CaseStorage storage = ten_functions(method);
  const kalp::NumericBasis basis(storage.input);
  kalp::NumericContext context;
  context.current_operator_letter = 'J';
  kalp::NumericIntegration integration{
      storage.input, storage.integrals, storage.case_number,
      basis,         context,           kalp::sampling_integrators(kalp::integral_method_named(method).value())};
  int visit = 0, sampled = 0;
  const double start = kalp::wall_clock_seconds();
  for (int i = 1; i <= functions; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= i; ++k)
        for (int l = 1; l <= (k == i ? j : k); ++l)
          if (visit++ % 11 == 0) {
            kalp::two_electron_integral_by_method(integration, j, i, l, k, points);
            ++sampled;
          }
  return sampled * slots_per_integral(method) / (kalp::wall_clock_seconds() - start);
}

void print_arithmetic() {
  std::printf(
      "Counted per point and integral: 3 differences, 3 squares and 2 sums (r12^2), a square root, a product and a\n"
      "division (f1 f2 / r12), and the running mean (a difference, a division by the count and a sum), over two\n"
      "tables read in order (4 doubles per point each). Once per pair and electron, not per integral: the point\n"
      "(a logarithm, a square root, a cosine and a sine), its two Cartesian-to-spherical conversions and two\n"
      "basis-function values (a power, an exponential and the angular factor each): 110 tables (\"HAM\": 220,\n"
      "with its error run) for 1540 integrals. Once per point for the whole stage: the six sequence numbers.\n"
      "The plain evaluation does all of that per point and integral.\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3) {
    const StageTime time = stage_time(argv[1], std::atoi(argv[2]));
    std::printf("%s on %s threads: %.3f s\n", argv[1], argv[2], time.wall);
    return 0;
  }
  const int cores = kalp::engine_thread_count();
  constexpr int runs = 3;
  std::printf("%d exponential functions, %lld points per integral, %d cores, the fastest of %d runs\n\n", functions,
              static_cast<long long>(points), cores, runs);
  print_arithmetic();
  std::printf(
      "method  points/s/core  plain points/s  ratio | %d threads: points/s/core  speed-up  processor time  cores "
      "busy\n",
      cores);
  for (const std::string method : {"HAS", "HAL", "HAM", "RND"}) {
    const double stage_points = slots_per_integral(method) * integral_count;
    const StageTime one = fastest_stage(method, 1, runs);
    const StageTime all = fastest_stage(method, cores, runs);
    const double plain = plain_points_per_second(method);
    std::printf("%s     %12.3e   %12.3e  %5.1f |            %12.3e    %6.2f          %5.2f x       %5.2f\n",
                method.c_str(), stage_points / one.wall, plain, stage_points / one.wall / plain,
                stage_points / all.wall / cores, one.wall / all.wall, all.processor / one.processor,
                all.processor / all.wall);
    std::fflush(stdout);
  }
  std::printf(
      "\nProcessor time: all threads' user and system time on %d threads over that on one (above 1: work that\n"
      "only running in parallel costs). Cores busy: the stage's processor time over its wall time on %d threads;\n"
      "below %d where the machine's other work, a serial section or a wait held threads back.\n",
      cores, cores, cores);
}
