#include "engine/integrals/gaussian/gaussian_two_electron.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/common/thread_count.h"
#include "engine/common/worker_pool.h"
#include "engine/integrals/angular_codes.h"
#include "engine/integrals/gaussian/cartesian_harmonics.h"
#include "engine/integrals/gaussian/schwarz_bound.h"
#include "engine/integrals/gaussian/shell_quartet.h"
#include "engine/integrals/gaussian/solid_harmonics.h"

namespace kalp {
namespace {

constexpr double screening_threshold = 1e-15;  // on the normalised integrals
constexpr std::size_t quartets_per_thread_and_batch = 128;

// Functions i and j differ in m alone, their expansions of as many Gaussians.
bool same_shell(const CaseInput& input, const std::vector<ContractedGaussian>& basis, int i, int j) {
  const BasisFunctionRecord& f = input.function(i);
  const BasisFunctionRecord& g = input.function(j);
  return angular_l(f.angular_code) == angular_l(g.angular_code) && f.n == g.n && f.a == g.a && f.b == g.b &&
         f.centre == g.centre &&
         basis[static_cast<std::size_t>(i - 1)].primitives.size() ==
             basis[static_cast<std::size_t>(j - 1)].primitives.size();
}

// A function as a component of its shell: the shell's harmonic m and the
// factor from the shell's unnormalised component to the normalised
// function, N_i times the ratio of its Cartesian harmonic to the solid one.
struct ShellMember {
  int function;
  int m;
  double factor;
};

struct BasisShell {
  GaussianShell shell;
  std::vector<ShellMember> members;
  double largest_factor = 0.0;
};

struct BasisShells {
  std::vector<BasisShell> shells;
  std::vector<std::size_t> shell_of;   // by function - 1
  std::vector<ShellMember> member_of;  // by function - 1
};

double harmonic_ratio(int angular_code) {
  const CartesianTerm& term = harmonic_to_cartesian(angular_code).front();
  const int m = angular_m(angular_code);
  const ComplexPolynomial solid = solid_harmonic_polynomial(angular_l(angular_code), m);
  return term.coefficient / coefficient(m < 0 ? solid.im : solid.re, term.powers[0], term.powers[1]);
}

BasisShells basis_shells(const CaseInput& input, const IntegralSet& integrals,
                         const std::vector<ContractedGaussian>& basis) {
  BasisShells result;
  result.shell_of.assign(basis.size(), 0);
  result.member_of.resize(basis.size());
  for (int i = 1; i <= input.basis_count(); ++i) {
    const BasisFunctionRecord& function = input.function(i);
    std::size_t s = 0;
    while (s < result.shells.size() && !same_shell(input, basis, result.shells[s].members.front().function, i)) ++s;
    if (s == result.shells.size()) {
      const ContractedGaussian& contracted = basis[static_cast<std::size_t>(i - 1)];
      result.shells.push_back({{angular_l(function.angular_code), contracted.centre, contracted.primitives}, {}});
    }
    const ShellMember member{i, angular_m(function.angular_code),
                             integrals.normalisation_of(i) * harmonic_ratio(function.angular_code)};
    BasisShell& shell = result.shells[s];
    shell.members.push_back(member);
    shell.largest_factor = std::max(shell.largest_factor, std::fabs(member.factor));
    result.shell_of[static_cast<std::size_t>(i - 1)] = s;
    result.member_of[static_cast<std::size_t>(i - 1)] = member;
  }
  return result;
}

// The shell pairs of the quartets computed so far, each made once: made in
// the serial walk, or before it on the run's threads, read by the threads.
class ShellPairs {
 public:
  explicit ShellPairs(const BasisShells& shells)
      : shells_(shells), count_(shells.shells.size()), pairs_(count_ * count_) {}
  const ShellPair& get(std::size_t a, std::size_t b) {
    std::unique_ptr<ShellPair>& pair = pairs_[a * count_ + b];
    if (!pair)
      pair = std::make_unique<ShellPair>(screened_shell_pair(shells_.shells[a].shell, shells_.shells[b].shell));
    return *pair;
  }
  // Those of the function pairs (j, i), j <= i, the pairs of the walk's
  // quartets, on the run's threads: the bounds cost a primitive quartet of
  // each primitive pair.
  void make_in_parallel(int n) {
    std::vector<std::array<std::size_t, 2>> wanted;
    std::vector<char> taken(pairs_.size(), 0);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= i; ++j) {
        const std::size_t a = shells_.shell_of[static_cast<std::size_t>(j - 1)];
        const std::size_t b = shells_.shell_of[static_cast<std::size_t>(i - 1)];
        if (!taken[a * count_ + b]) wanted.push_back({a, b});
        taken[a * count_ + b] = 1;
      }
    engine_pool().for_each(wanted.size(), [&](std::size_t w) { get(wanted[w][0], wanted[w][1]); });
  }

 private:
  const BasisShells& shells_;
  std::size_t count_;
  std::vector<std::unique_ptr<ShellPair>> pairs_;
};

struct QuartetPairs {
  const ShellPair* bra;
  const ShellPair* ket;
};

QuartetPairs quartet_pairs(ShellPairs& pairs, const std::array<std::size_t, 4>& quartet) {
  return {&pairs.get(quartet[0], quartet[1]), &pairs.get(quartet[2], quartet[3])};
}

ShellQuartetBlock quartet_block(const BasisShells& shells, const std::array<std::size_t, 4>& quartet,
                                const QuartetPairs& pairs) {
  double scale = 1.0;
  for (const std::size_t s : quartet) scale *= shells.shells[s].largest_factor;
  return shell_quartet_integrals(*pairs.bra, *pairs.ket, screening_threshold / scale);
}

void announce_quartet(LineSink& console, int i, int j, int k, int l) {
  static const Layout progress_line{R"("CALCULANDO LA INTEGRAL: <",2I2,"| J |",2I2,">")"};
  console.write(progress_line, {i, j, k, l});
}

// One computed shell quartet and the integrals it stores.
struct QuartetJob {
  std::array<std::size_t, 4> shells;
  QuartetPairs pairs;
  std::array<int, 4> first;  // the integral that asked for it, as announced
  struct Entry {
    PackedIndex serial;
    std::array<int, 4> m;
    double factor;
  };
  std::vector<Entry> entries;
  std::vector<double> values;
};

// Rough cost of a quartet: primitive quartets times Cartesian components.
double quartet_cost(const BasisShells& shells, const QuartetJob& job) {
  double cost = 1.0;
  for (const std::size_t s : job.shells) {
    const GaussianShell& shell = shells.shells[s].shell;
    cost *= static_cast<double>(shell.primitives.size()) * (shell.l + 1) * (shell.l + 2) / 2;
  }
  return cost;
}

// The jobs' values on the run's threads, after first() on this one.
void compute_in_parallel(const BasisShells& shells, std::vector<QuartetJob>& jobs, const std::function<void()>& first) {
  // The costliest first, so that no thread is left with a long one at the end.
  std::vector<std::size_t> order(jobs.size());
  std::vector<double> cost(jobs.size());
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    order[k] = k;
    cost[k] = quartet_cost(shells, jobs[k]);
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return cost[x] > cost[y]; });
  engine_pool().for_each(
      jobs.size(),
      [&](std::size_t k) {
        QuartetJob& job = jobs[order[k]];
        const ShellQuartetBlock block = quartet_block(shells, job.shells, job.pairs);
        job.values.clear();
        for (const QuartetJob::Entry& e : job.entries)
          job.values.push_back(e.factor * block(e.m[0], e.m[1], e.m[2], e.m[3]));
      },
      first);
}

std::size_t slot(PackedIndex serial) { return static_cast<std::size_t>(serial - 1); }

// The serials stored so far and the checkpoints' counter: the serials stored
// without a gap from the first, so that every checkpoint holds computed
// integrals alone, though quartets store some integrals far ahead.
class StoredPrefix {
 public:
  StoredPrefix(PackedIndex length, PackedIndex kept) : stored_(static_cast<std::size_t>(length), 0) {
    std::fill_n(stored_.begin(), kept, 1);
  }

  void mark(PackedIndex serial, PackedIndex& counter) {
    stored_[slot(serial)] = 1;
    while (counter < static_cast<PackedIndex>(stored_.size()) && stored_[slot(counter + 1)]) ++counter;
  }

 private:
  std::vector<char> stored_;
};

// Computed quartets into the integral list in the walk's order, each with
// its progress line; each integral is offered to the checkpoints.
void store_quartets(std::vector<QuartetJob>& jobs, IntegralSet& integrals, StoredPrefix& prefix,
                    IntegralProgress& progress, const CheckpointWriter& checkpoint, LineSink& console) {
  for (const QuartetJob& job : jobs) {
    announce_quartet(console, job.first[0], job.first[1], job.first[2], job.first[3]);
    for (std::size_t e = 0; e < job.entries.size(); ++e) {
      integrals.two_electron(job.entries[e].serial) = job.values[e];
      prefix.mark(job.entries[e].serial, progress.two_electron_counter);
      checkpoint(progress);
    }
  }
  jobs.clear();
}

// Quartets computed in batches on the run's threads, each batch while this
// thread stores the one before it, so that the other threads do not wait
// for a checkpoint's write; stored in the order they were added.
class QuartetPipeline {
 public:
  using Store = std::function<void(std::vector<QuartetJob>&)>;

  QuartetPipeline(const BasisShells& shells, int threads, Store store)
      : shells_(shells), threads_(threads), store_(std::move(store)) {}

  void add(QuartetJob job) {
    batch_.push_back(std::move(job));
    if (batch_.size() >= quartets_per_thread_and_batch * static_cast<std::size_t>(threads_)) commit();
  }

  void finish() {
    commit();
    store_(computed_);
  }

 private:
  void commit() {
    compute_in_parallel(shells_, batch_, [&] { store_(computed_); });
    computed_.swap(batch_);
  }

  const BasisShells& shells_;
  int threads_;
  Store store_;
  std::vector<QuartetJob> batch_, computed_;
};

// The function quartets (ij|kl) in serial order; the first one whose
// integral no quartet has claimed yet gives its shell quartet (each pair
// with its smaller index first) to `take`, with every integral of it not
// yet claimed. The walk passes the kept serials too, so that each quartet
// is computed as an uninterrupted phase computes it, from its first serial,
// and gives the same bits; a quartet of kept serials alone is not taken.
template <class Take>
void walk_function_quartets(const BasisShells& shells, ShellPairs& pairs, int n, PackedIndex kept, Take take) {
  std::vector<char> claimed(static_cast<std::size_t>(two_electron_size(n)), 0);
  const auto shell = [&](int f) { return shells.shell_of[static_cast<std::size_t>(f - 1)]; };
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= i; ++j) {
      for (int k = 1; k <= i; ++k) {
        for (int l = 1; l <= (k == i ? j : k); ++l) {
          if (claimed[slot(two_electron_index(i, j, k, l))]) continue;
          const std::array<std::size_t, 4> quartet{shell(j), shell(i), shell(l), shell(k)};
          QuartetJob job{quartet, {}, {j, i, l, k}, {}, {}};
          for (const ShellMember& a : shells.shells[job.shells[0]].members)
            for (const ShellMember& b : shells.shells[job.shells[1]].members)
              for (const ShellMember& c : shells.shells[job.shells[2]].members)
                for (const ShellMember& d : shells.shells[job.shells[3]].members) {
                  const PackedIndex serial = two_electron_index(a.function, b.function, c.function, d.function);
                  char& flag = claimed[slot(serial)];
                  if (flag) continue;
                  flag = 1;
                  if (serial <= kept) continue;
                  job.entries.push_back({serial, {a.m, b.m, c.m, d.m}, a.factor * b.factor * c.factor * d.factor});
                }
          if (job.entries.empty()) continue;
          job.pairs = quartet_pairs(pairs, quartet);
          take(std::move(job));
        }
      }
    }
  }
}

}  // namespace

double gaussian_two_electron_integral(const CaseInput& input, const IntegralSet& integrals,
                                      const std::vector<ContractedGaussian>& basis, int i, int j, int k, int l,
                                      LineSink& console) {
  announce_quartet(console, i, j, k, l);
  const BasisShells shells = basis_shells(input, integrals, basis);
  const auto shell = [&](int f) { return shells.shell_of[static_cast<std::size_t>(f - 1)]; };
  const auto member = [&](int f) { return shells.member_of[static_cast<std::size_t>(f - 1)]; };
  ShellPairs pairs(shells);
  const std::array<std::size_t, 4> quartet{shell(i), shell(j), shell(k), shell(l)};
  const ShellQuartetBlock block = quartet_block(shells, quartet, quartet_pairs(pairs, quartet));
  return member(i).factor * member(j).factor * member(k).factor * member(l).factor *
         block(member(i).m, member(j).m, member(k).m, member(l).m);
}

void gaussian_two_electron_all(const CaseInput& input, IntegralSet& integrals,
                               const std::vector<ContractedGaussian>& basis, IntegralProgress& progress,
                               const CheckpointWriter& checkpoint, LineSink& console) {
  const BasisShells shells = basis_shells(input, integrals, basis);
  ShellPairs pairs(shells);
  pairs.make_in_parallel(input.basis_count());
  const PackedIndex kept = progress.two_electron_counter;
  StoredPrefix prefix(input.two_electron_length(), kept);
  QuartetPipeline pipeline(shells, engine_thread_count(), [&](std::vector<QuartetJob>& jobs) {
    store_quartets(jobs, integrals, prefix, progress, checkpoint, console);
  });
  walk_function_quartets(shells, pairs, input.basis_count(), kept,
                         [&](QuartetJob job) { pipeline.add(std::move(job)); });
  pipeline.finish();
}

}  // namespace kalp
