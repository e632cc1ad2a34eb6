// Thread scaling of the numerical methods: the whole integral phase
// (normalisation, one-electron stage, two-electron stage) of helium in 4
// exponential functions at 200,000 points and of a 10-function atom (s, p
// and d functions) at 50,000 points, every method, on 1, 2, 4 and 8
// threads: the wall time of each (the fastest of three rounds, each round
// running every thread count in turn, so that the counts meet the same
// load), its ratio to one thread, whether the integrals are the same bits
// as on one thread, a fingerprint of those bits, so that two builds can be
// compared, and the load average before the method's rounds. On a busy
// machine the wall times say little: the CPU time of all threads on 8
// threads against 1 ("cpu 8/1": the work the threads add) and the bound an
// idle machine would give ("bound 8/1") are there for it.
//
//   bench_numeric_threads_benchmark          both cases
//   bench_numeric_threads_benchmark he4      helium alone
//   bench_numeric_threads_benchmark atom10   the 10-function atom alone
//   bench_numeric_threads_benchmark CASE METHOD THREADS
//                                            one run, for profiling
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "bench/case_layout.h"
#include "engine/common/wall_clock.h"
#include "engine/integrals/numeric/numeric_integrals_driver.h"
#include "engine/integrals/numeric/sampling_integrators.h"

namespace {

class NullSink : public kalp::LineSink {
 public:
  void write_line(std::string_view) override {}
};

struct Function {
  int n;
  double a;
  int angular_code;
};

struct BenchCase {
  const char* name;
  std::int64_t points;
  std::vector<Function> functions;
};

// Helium, the 1s exponents of a 4-term Slater basis; an atom of charge 4
// in s, p (x, y, z) and d functions.
const BenchCase he4{"he4", 200000, {{0, 1.4595, 0}, {0, 2.3926, 0}, {0, 4.2611, 0}, {0, 6.8924, 0}}};
const BenchCase atom10{"atom10",
                       50000,
                       {{0, 1.2, 0},
                        {0, 2.6, 0},
                        {0, 5.1, 0},
                        {1, 1.1, 1},
                        {1, 1.1, 2},
                        {1, 1.1, 3},
                        {1, 2.4, 1},
                        {1, 2.4, 3},
                        {2, 1.6, 4},
                        {2, 1.6, 6}}};

kalp::CaseStorage case_storage(const BenchCase& bench, const std::string& method) {
  kalp::CaseStorage storage;
  bench_layout::allocate_case(storage, static_cast<int>(bench.functions.size()), 1);
  bench_layout::set_integral_settings(storage, kalp::integral_method_named(method).value(), 0, bench.points);
  auto& input = bench_layout::input_of(storage);
  input.electron_count = 2;
  input.radial_kind = 'E';
  input.sequence_seed = 1;
  input.nuclei = {{1, 0, 0, 0, bench.functions.size() > 4 ? 4.0 : 2.0}};
  for (std::size_t i = 0; i < bench.functions.size(); ++i) {
    input.basis_functions[i].n = bench.functions[i].n;
    input.basis_functions[i].a = bench.functions[i].a;
    input.basis_functions[i].angular_code = bench.functions[i].angular_code;
  }
  return storage;
}

// Every number the phase leaves in the storage, in a fixed order.
std::vector<double> results(const kalp::CaseStorage& storage) {
  const auto& integrals = bench_layout::integrals_of(storage);
  std::vector<double> all = integrals.two_electron_integrals;
  for (const auto* matrix : {&integrals.overlap_matrix, &integrals.kinetic_matrix, &integrals.attraction_matrix,
                             &integrals.core_hamiltonian, &integrals.dipole_x_matrix, &integrals.dipole_z_matrix})
    for (int i = 1; i <= bench_layout::basis_count_of(storage); ++i)
      for (int j = 1; j <= i; ++j) all.push_back((*matrix)(i, j));
  for (const double e : {integrals.overlap_error_mean, integrals.kinetic_error_max, integrals.core_error_mean,
                         integrals.two_electron_error_mean, integrals.two_electron_error_max})
    all.push_back(e);
  return all;
}

struct Run {
  double wall = 0.0;
  double cpu = 0.0;         // of every thread
  double caller_cpu = 0.0;  // of the thread that runs the phase
  std::vector<double> results;
};

double cpu_seconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Run run_phase(const BenchCase& bench, const std::string& method, int threads) {
  kalp::CaseStorage storage = case_storage(bench, method);
  kalp::IntegralProgress progress;
  NullSink console;
  setenv("KALP_THREADS", std::to_string(threads).c_str(), 1);
  const double start = kalp::wall_clock_seconds();
  const double cpu = cpu_seconds(RUSAGE_SELF), caller_cpu = cpu_seconds(RUSAGE_THREAD);
  kalp::numeric_integrals_driver(
      storage.input, storage.integrals, storage.case_number, progress, [](const kalp::IntegralProgress&) {}, console,
      kalp::sampling_integrators(bench_layout::integral_method_of(storage)));
  return {kalp::wall_clock_seconds() - start, cpu_seconds(RUSAGE_SELF) - cpu, cpu_seconds(RUSAGE_THREAD) - caller_cpu,
          results(storage)};
}

bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// A fingerprint of the results' bytes (FNV-1a), to compare two builds.
unsigned long long fingerprint(const std::vector<double>& values) {
  unsigned long long hash = 14695981039346656037ull;
  const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
  for (std::size_t k = 0; k < values.size() * sizeof(double); ++k) hash = (hash ^ bytes[k]) * 1099511628211ull;
  return hash;
}

std::string load_average() {
  char text[64] = "?";
  if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
    if (!std::fgets(text, sizeof text, file)) text[0] = '\0';
    std::fclose(file);
  }
  std::string load(text);
  for (int fields = 0, k = 0; k < static_cast<int>(load.size()); ++k)
    if (load[k] == ' ' && ++fields == 3) return load.substr(0, k);
  return load;
}

void scaling_table(const BenchCase& bench) {
  constexpr int thread_counts[] = {1, 2, 4, 8};
  std::printf("%s: %zu functions, %lld points\n", bench.name, bench.functions.size(),
              static_cast<long long>(bench.points));
  std::printf(
      "method  1 thread   2 threads  4 threads  8 threads  2/1    4/1    8/1    cpu 8/1  bound 8/1  same bits  "
      "fingerprint       load before\n");
  for (const std::string method : {"HAS", "HAL", "HAM", "RND"}) {
    const std::string load = load_average();
    std::vector<Run> fastest(std::size(thread_counts));
    std::vector<double> first_results;  // of the first run, on one thread
    bool same = true;
    for (int round = 0; round < 3; ++round)
      for (std::size_t c = 0; c < std::size(thread_counts); ++c) {
        Run run = run_phase(bench, method, thread_counts[c]);
        if (first_results.empty()) first_results = run.results;
        same = same && same_bits(run.results, first_results);
        if (round == 0 || run.wall < fastest[c].wall) fastest[c] = std::move(run);
      }
    const double one = fastest[0].wall;
    const Run& eight = fastest[3];
    // What 8 threads could reach on an idle machine: the phase lasts at
    // least the calling thread's CPU time and an eighth of all threads'.
    const double bound = std::max(eight.caller_cpu, eight.cpu / 8.0) / fastest[0].cpu;
    std::printf(
        "%s     %7.3f s  %7.3f s  %7.3f s  %7.3f s  %5.3f  %5.3f  %5.3f  %5.3f    %5.3f      %-9s  %016llx  %s\n",
        method.c_str(), one, fastest[1].wall, fastest[2].wall, eight.wall, fastest[1].wall / one, fastest[2].wall / one,
        eight.wall / one, eight.cpu / fastest[0].cpu, bound, same ? "yes" : "NO", fingerprint(first_results),
        load.c_str());
    std::fflush(stdout);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  if (argc == 4) {
    const Run run = run_phase(only == he4.name ? he4 : atom10, argv[2], std::atoi(argv[3]));
    std::printf("%s %s on %s threads: %.3f s, fingerprint %016llx\n", only.c_str(), argv[2], argv[3], run.wall,
                fingerprint(run.results));
    return 0;
  }
  for (const BenchCase* bench : {&he4, &atom10})
    if (only.empty() || only == bench->name) scaling_table(*bench);
}
