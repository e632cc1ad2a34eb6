// Times the method "GSS" at the generator's 18 Gaussians per function on
// two water-shaped molecules, of 30 and of 100 basis functions: integrals,
// closed-shell SCF and MP2, on one thread and on all cores.
//
// The integrals take a user's road, the engine's integral phase with its
// checkpoints into an integral file (in a scratch folder). These bases
// hold 4p, 4d, 5d and 5f functions, whose expansions end below 18
// Gaussians, so a "GSS" case that gives 18 stops before computing; the case
// that runs at 18 is an "ANL" case of several nuclei, which the engine
// moves to "GSS" at 18 lowered to each orbital's largest, and that is the
// case timed. Another count (--gaussians) runs as a "GSS" case that gives it.
//
//   build/bench_gaussian_benchmark [30|100]        (both when no argument)
//   build/bench_gaussian_benchmark 100 --threads 8  on that many threads only
//   build/bench_gaussian_benchmark 100 --gaussians 6  at another count
//   build/bench_gaussian_benchmark 100 --convergence 1e-12  the SCF to another
//       level (1e-9 by default): two engines whose integrals differ in
//       their last bits may stop a level-1e-9 iteration one step apart
//   build/bench_gaussian_benchmark 100 --control 2 --convergence 1e-8  the
//       SCF until no occupied orbital's coefficient moves by more than the
//       level, rather than until the energy changes by no more
//   build/bench_gaussian_benchmark 30 --psi4-input  the same molecule and
//       contracted basis as a psi4 input (bench/gaussian_benchmark.sh)
//   build/bench_gaussian_benchmark 30 --keep-integral-files DIR  each run's
//       integral file copied into DIR (water_30_1.INT: functions, threads),
//       to compare two engines' files, and its two-electron integrals as
//       doubles (water_30_1.values, bench/integral_values_difference.py)
//   build/bench_gaussian_benchmark 30 --data-case WATER.INT [--read-back]
//       the case timed here as a case of a data file for the engine itself,
//       writing that integral file, or ("LEE") restarting from it
//       (bench/gaussian_same_numbers.sh)
//
// bench/gaussian_benchmark.sh also builds this program against an earlier
// engine, which may not count its primitive quartets.
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/case_layout.h"
#include "engine/case/case_storage.h"
#include "engine/common/thread_count.h"
#include "engine/correlation/mp2.h"
#include "engine/integrals/angular_codes.h"
#include "engine/integrals/gaussian/gaussian_integrals.h"
#include "engine/scf/nuclear_repulsion.h"
#include "engine/run/integral_phase.h"
#include "engine/scf/scf_closed_shell.h"
#if __has_include("engine/integrals/gaussian/primitive_quartet_count.h")
#include "engine/integrals/gaussian/primitive_quartet_count.h"
#define KALP_COUNTS_PRIMITIVE_QUARTETS 1
#endif

namespace {

struct Shell {
  double n, a;
  int l;
};

// n, a, l of the shells on oxygen and on each hydrogen.
const std::vector<Shell> oxygen_30{{0, 7.66, 0}, {1, 2.25, 0}, {2, 1.6, 0}, {3, 1.2, 0},
                                   {1, 2.27, 1}, {2, 1.5, 1},  {3, 1.1, 1}, {2, 2.0, 2}};
const std::vector<Shell> hydrogen_30{{0, 1.24, 0}, {1, 0.8, 0}, {2, 0.6, 0}, {1, 1.5, 1}};
const std::vector<Shell> oxygen_100{{0, 7.66, 0}, {1, 2.25, 0}, {2, 1.6, 0}, {3, 1.2, 0}, {4, 0.9, 0},
                                    {1, 2.27, 1}, {2, 1.5, 1},  {3, 1.1, 1}, {4, 0.8, 1}, {2, 2.0, 2},
                                    {3, 1.4, 2},  {4, 1.0, 2},  {3, 1.8, 3}, {4, 1.2, 3}};
const std::vector<Shell> hydrogen_100{{0, 1.24, 0}, {1, 0.8, 0}, {2, 0.6, 0}, {1, 1.5, 1}, {2, 1.0, 1},
                                      {3, 0.7, 1},  {2, 1.2, 2}, {3, 0.9, 2}, {4, 0.7, 2}};

// An engine from before the methods had a type (the baseline the script
// builds this program on) names them by their codes.
enum class Method { analytic, gaussian };
#if __has_include("engine/integrals/integral_method_frame.h")
void set_method(kalp::CaseStorage& storage, Method method) {
  bench_layout::input_of(storage).integral_method =
      method == Method::analytic ? kalp::IntegralMethod::analytic : kalp::IntegralMethod::gaussian;
}
bool gives_own_count(const kalp::CaseStorage& storage) {
  return bench_layout::input_of(storage).integral_method == kalp::IntegralMethod::gaussian;
}
#else
void set_method(kalp::CaseStorage& storage, Method method) {
  storage.method_code = method == Method::analytic ? "ANL" : "GSS";
}
bool gives_own_count(const kalp::CaseStorage& storage) { return storage.method_code == "GSS"; }
#endif

const int first_code[] = {0, 1, 4, 9};
const int code_count[] = {1, 3, 5, 7};
constexpr int occupied_orbitals = 5;

kalp::CaseStorage water(const std::vector<Shell>& oxygen, const std::vector<Shell>& hydrogen, int gaussians,
                        int control, double convergence) {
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
  bench_layout::allocate_case(storage, static_cast<int>(functions.size()), static_cast<int>(nuclei.size()));
  set_method(storage, gaussians == kalp::default_gaussian_count ? Method::analytic : Method::gaussian);
  auto& input = bench_layout::input_of(storage);
  input.electron_count = 2 * occupied_orbitals;
  input.radial_kind = 'E';
  input.gaussians_per_function = gaussians;
  input.convergence_control = control;
  input.convergence_level = convergence;
  // Undamped, the 100-function case swings between two states for ever
  // (the engine reports it unconverged); a user damps it, as here.
  input.damping_factor = 0.3;
  input.damping_start = 1;
  input.nuclei = nuclei;
  input.basis_functions = functions;
  for (int m = 0; m < occupied_orbitals; ++m) {
    input.occupation_alpha[static_cast<std::size_t>(m)] = 1;
    input.occupation_beta[static_cast<std::size_t>(m)] = 1;
  }
  return storage;
}

class NullSink : public kalp::LineSink {
 public:
  void write_line(std::string_view) override {}
};

template <typename Work>
double seconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<kalp::ContractedGaussian> expanded_basis(kalp::CaseStorage& storage) {
  NullSink console;
  // The count and the rule the integral phase takes for the case: the
  // input's count, which an "ANL" case moved to "GSS" gives too.
  return bench_layout::expand_basis_of(storage,
                                       gives_own_count(storage) ? kalp::GaussianCountRule::as_given
                                                                : kalp::GaussianCountRule::lowered_to_each_orbital,
                                       console);
}

// A folder of its own for the integral file, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "gaussian_benchmark_XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    path_ = name;
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Timings {
  double integrals, integral_cpu, scf, mp2;
  std::int64_t primitive_quartets;  // -1 where the engine does not count them
  int iterations;
  bool converged;
  double total_energy, correlation_energy;
};

std::int64_t primitive_quartets_so_far() {
#ifdef KALP_COUNTS_PRIMITIVE_QUARTETS
  return kalp::computed_primitive_quartets();
#else
  return -1;
#endif
}

// The doubles themselves, in the machine's order: the integral file keeps
// 12 digits of each.
void write_values(const std::vector<double>& values, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || std::fwrite(values.data(), sizeof(double), values.size(), file) != values.size() ||
      std::fclose(file) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

Timings run_case(kalp::CaseStorage storage, int threads, const std::string& keep_folder) {
  ::setenv("KALP_THREADS", std::to_string(threads).c_str(), 1);
  NullSink sink;
  kalp::Console console{sink, [] { return std::optional<std::string>{}; }};
  const ScratchFolder folder;
  bench_layout::input_of(storage).integral_file_name = "WATER.INT";
  bench_layout::input_of(storage).integral_file_path =
      folder.path() / bench_layout::input_of(storage).integral_file_name;
  Timings t{};
  const std::int64_t quartets_before = primitive_quartets_so_far();
  const std::clock_t cpu_start = std::clock();
  t.integrals = seconds([&] { kalp::run_integral_phase(storage, console); });
  t.integral_cpu = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
  if (!keep_folder.empty()) {
    const std::filesystem::path kept =
        std::filesystem::path(keep_folder) /
        ("water_" + std::to_string(bench_layout::basis_count_of(storage)) + "_" + std::to_string(threads));
    std::filesystem::copy_file(bench_layout::input_of(storage).integral_file_path, kept.string() + ".INT",
                               std::filesystem::copy_options::overwrite_existing);
    write_values(bench_layout::integrals_of(storage).two_electron_integrals, kept.string() + ".values");
  }
  t.primitive_quartets = quartets_before < 0 ? -1 : primitive_quartets_so_far() - quartets_before;
  kalp::ScfResult scf;
  t.scf = seconds([&] { scf = bench_layout::scf_closed_shell_of(storage, sink, sink, console); });
  t.iterations = scf.iteration.iteration;
  t.converged = t.iterations < kalp::scf_iteration_limit;
  t.total_energy = scf.iteration.electronic_energy + scf.nuclear_repulsion;
  kalp::Mp2Result mp2;
  t.mp2 = seconds([&] { mp2 = bench_layout::mp2_closed_shell_of(storage); });
  t.correlation_energy = mp2.correlation_energy;
  ::unsetenv("KALP_THREADS");
  return t;
}

void run(const char* name, const kalp::CaseStorage& storage, const std::vector<int>& thread_counts,
         const std::string& keep_folder) {
  std::printf("%s: %d functions, %lld two-electron integrals, %d Gaussians (or the orbital's largest)\n", name,
              bench_layout::basis_count_of(storage),
              static_cast<long long>(bench_layout::two_electron_length_of(storage)),
              bench_layout::input_of(storage).gaussians_per_function);
  std::printf(
      "  threads  integrals (cpu)             SCF        MP2      total   E(HF)             E(MP2)        SCF "
      "iterations\n");
  for (const int threads : thread_counts) {
    const Timings t = run_case(storage, threads, keep_folder);
    std::printf("  %7d %9.2f s (%9.2f s) %8.2f s %8.2f s %8.2f s   %.10f  %.10f  %d%s\n", threads, t.integrals,
                t.integral_cpu, t.scf, t.mp2, t.integrals + t.scf + t.mp2, t.total_energy, t.correlation_energy,
                t.iterations, t.converged ? "" : " NOT CONVERGED");
    if (t.primitive_quartets >= 0)
      std::printf("          %.4e primitive quartets, %.4e per cpu second, %.4e per second\n",
                  static_cast<double>(t.primitive_quartets), static_cast<double>(t.primitive_quartets) / t.integral_cpu,
                  static_cast<double>(t.primitive_quartets) / t.integrals);
    std::fflush(stdout);
  }
}

// Geometry and basis in psi4's input form. psi4 normalises each contracted
// function itself and multiplies its coefficients by the norm of each
// primitive, which goes as alpha^((2l+3)/4): dividing by that makes the two
// contractions one function.
void print_psi4_input(kalp::CaseStorage storage) {
  const std::vector<kalp::ContractedGaussian> basis = expanded_basis(storage);
  std::printf("units bohr\nno_reorient\nno_com\nsymmetry c1\n");
  for (const kalp::NucleusRecord& nucleus : bench_layout::input_of(storage).nuclei)
    std::printf("%s %.17g %.17g %.17g\n", nucleus.charge > 1 ? "O" : "H", nucleus.x, nucleus.y, nucleus.z);
  std::printf("----\nspherical\n****\n");
  const char* element = "";
  for (std::size_t i = 0; i < basis.size(); ++i) {
    const kalp::BasisFunctionRecord& f = bench_layout::input_of(storage).basis_functions[i];
    const char* own = f.centre[0] == 0.0 ? "O" : "H";
    if (f.centre[0] < 0.0) break;  // the second hydrogen repeats the first
    if (std::string(own) != element) {
      if (*element) std::printf("****\n");
      std::printf("%s 0\n", own);
      element = own;
    }
    const int l = kalp::angular_l(f.angular_code);
    if (f.angular_code != first_code[l]) continue;  // one line of a shell
    std::printf("%c %zu 1.00\n", "SPDF"[l], basis[i].primitives.size());
    for (const kalp::GaussianPrimitive& g : basis[i].primitives)
      std::printf("  %.17g %.17g\n", g.exponent, g.coefficient / std::pow(g.exponent, (2 * l + 3) / 4.0));
  }
  std::printf("****\n");
}

// The shortest digits that read back as the same double.
std::string exact(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The case as the generator writes it into a data file: code page 1252, CR
// LF line ends, a heading above each record, zero starting coefficients
// (the SCF starts from the core Hamiltonian, as here). A restart ("LEE")
// takes the same data and the integrals of the file the case names.
void print_data_case(const kalp::CaseStorage& storage, const std::string& integral_file, bool read_back) {
  const auto& input = bench_layout::input_of(storage);
  const bool gaussian = !read_back && gives_own_count(storage);
  const auto line = [](const std::string& text) { std::printf("  %s\r\n", text.c_str()); };
  const auto row = [&](auto value_of) {
    std::string text;
    for (int i = 0; i < bench_layout::basis_count_of(storage); ++i)
      text += value_of(static_cast<std::size_t>(i)) + "  ";
    line(text);
  };
  std::printf("\r\n");
  line("TIPO DE INTEGRACION Y DE SCF:");
  char control[8];
  std::snprintf(control, sizeof control, "%3d", input.convergence_control);
  line(std::string(read_back ? "LEE" : gaussian ? "GSS" : "ANL") + control + "  MP2");
  line("CRITERIOS DE CONVERGENCIA:");
  line(exact(input.convergence_level) + "  " + exact(input.damping_factor) + "  " +
       std::to_string(input.damping_start));
  line("NOMBRE DEL FICHERO DE INTEGRALES:");
  line(integral_file);
  line("NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:");
  line(std::to_string(static_cast<int>(input.nuclei.size())) + "  " +
       std::to_string(bench_layout::basis_count_of(storage)));
  line("UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS");
  line("E");
  line("VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))");
  for (const kalp::BasisFunctionRecord& f : input.basis_functions) line(exact(f.n) + "  " + exact(f.a) + "  0");
  line("PARTES ANGULARES (S->0 Px->1 ... D5z3-3r2->15):");
  row([&](std::size_t i) { return std::to_string(input.basis_functions[i].angular_code); });
  if (gaussian) {
    line("N\xBA DE GAUSSIANAS PARA EL DESARROLLO:");
    line(std::to_string(input.gaussians_per_function));
  }
  line("CALCULAR UNA SOLA INTEGRAL:");
  line("N");
  line("UTILIZAR FUNCIONES RECORTADAS:");
  line("0");
  line("COORDENADAS Y CARGA NUCLEARES:");
  for (const kalp::NucleusRecord& nucleus : input.nuclei)
    line(exact(nucleus.x) + "  " + exact(nucleus.y) + "  " + exact(nucleus.z) + "  " + exact(nucleus.charge));
  line("COEFICIENTES DEL POTENCIAL EXTERNO:");
  line("0  0  0");
  line("ORIGENES DE LAS FUNCIONES DE BASE:");
  for (const kalp::BasisFunctionRecord& f : input.basis_functions) {
    int on = 0;
    for (const kalp::NucleusRecord& nucleus : input.nuclei)
      if (f.centre == std::array<double, 3>{nucleus.x, nucleus.y, nucleus.z}) on = nucleus.number;
    line(exact(f.centre[0]) + "  " + exact(f.centre[1]) + "  " + exact(f.centre[2]) + "  " + std::to_string(on));
  }
  for (const char* spin : {"ALFA", "BETA"}) {
    line(std::string("NUMEROS DE OCUPACION ") + spin + ":");
    row([&](std::size_t i) { return std::to_string(input.occupation_alpha[i]); });
  }
  for (const char* spin : {"ALFA", "BETA"}) {
    line(std::string("COEFICIENTES INICIALES (") + spin + "):");
    for (int m = 0; m < occupied_orbitals; ++m) row([](std::size_t) { return std::string("0"); });
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "";
  bool psi4_input = false;
  std::string data_case;
  bool read_back = false;
  int gaussians = 18;
  int control = 1;
  double convergence = 1e-9;
  std::string keep_folder;
  std::vector<int> thread_counts{1, kalp::engine_thread_count()};
  for (int a = 2; a < argc; ++a) {
    const std::string option = argv[a];
    if (option == "--psi4-input") psi4_input = true;
    if (option == "--threads" && a + 1 < argc) thread_counts = {std::atoi(argv[++a])};
    if (option == "--gaussians" && a + 1 < argc) gaussians = std::atoi(argv[++a]);
    if (option == "--control" && a + 1 < argc) control = std::atoi(argv[++a]);
    if (option == "--convergence" && a + 1 < argc) convergence = std::atof(argv[++a]);
    if (option == "--keep-integral-files" && a + 1 < argc) keep_folder = argv[++a];
    if (option == "--data-case" && a + 1 < argc) data_case = argv[++a];
    if (option == "--read-back") read_back = true;
  }
  for (const auto& [size, name, oxygen, hydrogen] :
       {std::tuple{"30", "water, 30 functions", &oxygen_30, &hydrogen_30},
        std::tuple{"100", "water, 100 functions", &oxygen_100, &hydrogen_100}}) {
    if (!which.empty() && which != size) continue;
    if (psi4_input)
      print_psi4_input(water(*oxygen, *hydrogen, gaussians, control, convergence));
    else if (!data_case.empty())
      print_data_case(water(*oxygen, *hydrogen, gaussians, control, convergence), data_case, read_back);
    else
      run(name, water(*oxygen, *hydrogen, gaussians, control, convergence), thread_counts, keep_folder);
  }
  return 0;
}
