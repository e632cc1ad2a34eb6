// Times the method "GSS" at the generator's 18 Gaussians per function on
// two water-shaped molecules, of 30 and of 100 basis functions: the
// one-electron and two-electron integrals on one thread and on all cores.
//
//   build/bench_gaussian_benchmark [30|100]   (both when no argument)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/case/case_storage.h"
#include "engine/common/thread_count.h"
#include "engine/integrals/gaussian/gaussian_integrals.h"

namespace {

struct Shell {
  double n, a;
  int l;
};

// n, a, l of the shells on oxygen and on each hydrogen.
const std::vector<Shell> oxygen_30{{0, 7.66, 0}, {1, 2.25, 0}, {2, 1.6, 0}, {3, 1.2, 0}, {1, 2.27, 1}, {2, 1.5, 1}, {3, 1.1, 1}, {2, 2.0, 2}};
const std::vector<Shell> hydrogen_30{{0, 1.24, 0}, {1, 0.8, 0}, {2, 0.6, 0}, {1, 1.5, 1}};
const std::vector<Shell> oxygen_100{{0, 7.66, 0}, {1, 2.25, 0}, {2, 1.6, 0}, {3, 1.2, 0}, {4, 0.9, 0},
                                    {1, 2.27, 1}, {2, 1.5, 1}, {3, 1.1, 1}, {4, 0.8, 1},
                                    {2, 2.0, 2}, {3, 1.4, 2}, {4, 1.0, 2}, {3, 1.8, 3}, {4, 1.2, 3}};
const std::vector<Shell> hydrogen_100{{0, 1.24, 0}, {1, 0.8, 0}, {2, 0.6, 0}, {1, 1.5, 1}, {2, 1.0, 1}, {3, 0.7, 1},
                                      {2, 1.2, 2}, {3, 0.9, 2}, {4, 0.7, 2}};

const int first_code[] = {0, 1, 4, 9};
const int code_count[] = {1, 3, 5, 7};

kalp::CaseStorage water(const std::vector<Shell>& oxygen, const std::vector<Shell>& hydrogen) {
  const std::vector<kalp::NucleusRecord> nuclei{{1, 0, 0, 0, 8.0}, {2, 1.43, 1.11, 0, 1.0}, {3, -1.43, 1.11, 0, 1.0}};
  std::vector<kalp::BasisFunctionRecord> functions;
  for (const kalp::NucleusRecord& nucleus : nuclei) {
    for (const Shell& shell : nucleus.charge > 1 ? oxygen : hydrogen) {
      for (int k = 0; k < code_count[shell.l]; ++k) {
        kalp::BasisFunctionRecord f;
        f.index = static_cast<int>(functions.size()) + 1;
        f.n = shell.n;
        f.a = shell.a;
        f.angular_code = first_code[shell.l] + k;
        f.centre = {nucleus.x, nucleus.y, nucleus.z};
        functions.push_back(f);
      }
    }
  }
  kalp::CaseStorage storage;
  storage.method_code = "GSS";
  storage.nucleus_count = 3;
  storage.basis_count = static_cast<int>(functions.size());
  storage.electron_count = 10;
  storage.radial_kind = 'E';
  storage.gaussians_per_function = 18;
  kalp::allocate_case_arrays(storage);
  storage.nuclei = nuclei;
  storage.basis_functions = functions;
  return storage;
}

class NullSink : public kalp::LineSink {
 public:
  void write_line(std::string_view) override {}
};

double time_integrals(kalp::CaseStorage storage, const std::string& threads) {
  ::setenv("KALP_THREADS", threads.c_str(), 1);
  NullSink console;
  kalp::IntegralProgress progress;
  const auto start = std::chrono::steady_clock::now();
  kalp::gaussian_integrals_driver(storage, progress, [](const kalp::IntegralProgress&) {}, console,
                                  kalp::GaussianCountRule::lowered_to_each_orbital);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  ::unsetenv("KALP_THREADS");
  return elapsed.count();
}

void run(const char* name, const kalp::CaseStorage& storage) {
  const int cores = kalp::engine_thread_count();
  std::printf("%s: %d functions, %lld two-electron integrals, 18 Gaussians (or the orbital's largest)\n", name,
              storage.basis_count, static_cast<long long>(storage.two_electron_length));
  const double one = time_integrals(storage, "1");
  std::printf("  integrals on 1 thread   %10.2f s\n", one);
  const double all = time_integrals(storage, std::to_string(cores));
  std::printf("  integrals on %2d threads %10.2f s   (%.1f times faster)\n", cores, all, one / all);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "";
  if (which.empty() || which == "30") run("water, 30 functions", water(oxygen_30, hydrogen_30));
  if (which.empty() || which == "100") run("water, 100 functions", water(oxygen_100, hydrogen_100));
  return 0;
}
