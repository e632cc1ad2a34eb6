#include "engine/integrals/numeric/numeric_two_electron.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "engine/common/worker_pool.h"
#include "engine/integrals/numeric/integral_by_method.h"
#include "engine/integrals/numeric/pair_point_tables.h"
#include "engine/integrals/numeric/qmc_two_electron.h"
#include "engine/integrals/numeric/windowed_averages.h"
#include "engine/integrals/numeric/pair_sampling_cache.h"

namespace kalp {
namespace {

struct Visit {
  PackedIndex serial;
  int i, j, k, l;  // i >= j, k >= l, pair (k, l) not after pair (i, j)
};

std::vector<Visit> visits_after(int n, PackedIndex counter) {
  std::vector<Visit> visits;
  PackedIndex serial = 0;
  PackedIndex I = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) {
      ++I;
      PackedIndex K = 0;
      for (int k = 1; k <= n && K < I; ++k)
        for (int l = 1; l <= k && K < I; ++l) {
          ++K;
          if (++serial > counter) visits.push_back({serial, i, j, k, l});
        }
    }
  return visits;
}

// The results of the visits as the workers finish them, handed to the
// thread that prints and stores them in order.
class ResultQueue {
 public:
  explicit ResultQueue(std::size_t count) : results_(count), failures_(count) {}

  void put(std::size_t index, IntegralEstimate result) {
    {
      const std::lock_guard lock(mutex_);
      results_[index] = result;
    }
    ready_.notify_all();
  }
  void fail(std::size_t index, std::exception_ptr failure) {
    {
      const std::lock_guard lock(mutex_);
      failures_[index] = failure;
    }
    ready_.notify_all();
  }
  // A worker stopped outside any one visit: the visits it had taken never
  // come, and the first of them still missing reports its failure.
  void fail_worker(std::exception_ptr failure) {
    {
      const std::lock_guard lock(mutex_);
      if (!worker_failure_) worker_failure_ = failure;
    }
    ready_.notify_all();
  }
  bool ready(std::size_t index) {
    const std::lock_guard lock(mutex_);
    return results_[index] || failures_[index];
  }
  // Waits for the visit's result; rethrows what stopped its worker.
  IntegralEstimate take(std::size_t index) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return results_[index] || failures_[index] || worker_failure_; });
    if (results_[index]) return *results_[index];
    std::rethrow_exception(failures_[index] ? failures_[index] : worker_failure_);
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::optional<IntegralEstimate>> results_;
  std::vector<std::exception_ptr> failures_;
  std::exception_ptr worker_failure_;
};

// The point counts of every integral after the first ("HAM": and of its
// error run).
std::vector<std::int64_t> table_point_counts(const IntegralSet& integrals) {
  std::vector<std::int64_t> counts{rounded_point_count(integrals)};
  if (integrals.method == IntegralMethod::hammersley) counts.push_back(counts.front() / 10);
  return counts;
}

// The point tables a stage keeps: what the remaining visits sample, at
// table_point_counts. Tables that would not fit in memory are replaced by averages sampled a
// window at a time before the first visit.
class StageTables {
 public:
  struct Task {
    FunctionPair pair;
    Electron electron;
    std::int64_t point_count;
  };

  StageTables(NumericIntegration& integration, PairSamplingCache& samplings, const std::vector<Visit>& visits,
              WorkerPool& pool) {
    const CaseInput& input = integration.input;
    const std::vector<std::int64_t> counts = table_point_counts(integration.integrals);
    std::set<std::tuple<int, int, Electron>> seen;
    std::vector<Task> tasks;
    std::vector<WindowedAverages::Integral> integrals;
    for (const Visit& visit : visits) {
      const FunctionPair left = function_pair(input, visit.j, visit.i), right = function_pair(input, visit.l, visit.k);
      if (two_electron_coincident_screen(input, {left, right, 0})) integrals.push_back({left, right});
      for (const auto& [side, electron] : {std::pair{left, Electron::first}, std::pair{right, Electron::second}})
        if (seen.insert({side.i, side.j, electron}).second)
          for (const std::int64_t count : counts) tasks.push_back({side, electron, count});
    }
    std::size_t slots = 0;
    for (const std::int64_t count : counts)
      slots += static_cast<std::size_t>(
          std::max<std::int64_t>(0, SlotPlan::of(sampling_method(integration.integrals.method), count).slots));
    const std::size_t entry_bytes = SlotNumberStream::entry_bytes + seen.size() * PairPoints::entry_bytes;
    if (slots * entry_bytes <= memory_budget) {
      averages_ = std::make_unique<PairPointTables>(input, integration.integrals, counts, seen.size());
      tasks_ = std::move(tasks);
      return;
    }
    NumericContext context;
    context.current_operator_letter = 'J';
    const NumericIntegration own = integration.with_context(context);
    try {
      averages_ = std::make_unique<WindowedAverages>(own, samplings, integrals, counts,
                                                     std::max<std::size_t>(memory_budget / entry_bytes, 1024), pool);
    } catch (...) {
      // The visits sample point by point and meet the failure in their turn,
      // after the integrals before it are stored.
      averages_.reset();
    }
  }

  TwoElectronAverages* averages() { return averages_.get(); }
  // The tables to make before the first visit.
  const std::vector<Task>& tasks() const { return tasks_; }
  // The tables of every entry, if they fit in memory.
  PairPointTables* point_tables() { return tasks_.empty() ? nullptr : static_cast<PairPointTables*>(averages_.get()); }

 private:
  static constexpr std::size_t memory_budget = std::size_t{256} << 20;
  std::unique_ptr<TwoElectronAverages> averages_;
  std::vector<Task> tasks_;
};

// Consecutive visits that share their left pair, a few at a time: their
// averages take one pass over the left pair's table.
struct VisitGroup {
  std::size_t begin, end;
};

std::vector<VisitGroup> visit_groups(const std::vector<Visit>& visits) {
  constexpr std::size_t most = 8;
  std::vector<VisitGroup> groups;
  for (std::size_t v = 0; v < visits.size(); ++v) {
    const bool joins = !groups.empty() && groups.back().end - groups.back().begin < most &&
                       visits[groups.back().begin].i == visits[v].i && visits[groups.back().begin].j == visits[v].j;
    if (joins)
      ++groups.back().end;
    else
      groups.push_back({v, v + 1});
  }
  return groups;
}

// The averages of one group's integrals, made together before they are
// asked for one by one; any other comes from the stage's tables.
class GroupAverages : public TwoElectronAverages {
 public:
  GroupAverages(const NumericIntegration& integration, PairSamplingCache& samplings, PairPointTables& tables,
                std::span<const Visit> group)
      : tables_(tables) {
    const CaseInput& input = integration.input;
    const FunctionPair left = function_pair(input, group.front().j, group.front().i);
    for (const std::int64_t count : table_point_counts(integration.integrals)) {
      std::vector<PairPointTables::RightSide> rights;
      for (const Visit& visit : group)
        if (const FunctionPair right = function_pair(input, visit.l, visit.k);
            two_electron_coincident_screen(input, {left, right, 0}))
          rights.push_back({right, &samplings.get(integration, right, count)});
      const std::vector<SlotAverage> averages =
          tables.averages(integration, left, samplings.get(integration, left, count), rights, count);
      for (std::size_t r = 0; r < rights.size(); ++r)
        made_.push_back({{left.i, left.j, rights[r].pair.i, rights[r].pair.j, count}, averages[r]});
    }
  }

  bool holds(std::int64_t point_count) const override { return tables_.holds(point_count); }
  SlotAverage average(const NumericIntegration& integration, const FunctionPair& left_pair, const PairSampling& left,
                      const FunctionPair& right_pair, const PairSampling& right, std::int64_t point_count) override {
    const std::tuple key{left_pair.i, left_pair.j, right_pair.i, right_pair.j, point_count};
    for (const auto& [made_key, average] : made_)
      if (made_key == key) return average;
    return tables_.average(integration, left_pair, left, right_pair, right, point_count);
  }

 private:
  PairPointTables& tables_;
  std::vector<std::pair<std::tuple<int, int, int, int, std::int64_t>, SlotAverage>> made_;
};

// Workers first make the point tables, then take the groups of visits in
// order from a shared counter, each with a context of its own: the pool's
// helpers, and the thread that hands the results on, between them.
class Workers {
 public:
  Workers(NumericIntegration& integration, const std::vector<Visit>& visits, ResultQueue& results, WorkerPool& pool)
      : integration_(integration), visits_(visits), results_(results),
        tables_(integration, pair_samplings_, visits, pool), groups_(visit_groups(visits)),
        first_count_(integration.integrals.point_count),  // "HAM" rounds after the first
        later_count_(rounded_point_count(integration.integrals)) {
    draw_numbers(pool);
  }

  // hand_on(v, result) for every visit in order, on this thread, which
  // integrates a group itself while the next result is not ready. Once it
  // has ended, or failed, the helpers give up the groups not yet begun.
  void run(WorkerPool& pool, const std::function<void(std::size_t, const IntegralEstimate&)>& hand_on) {
    const std::function<void()> helper = [this] {
      try {
        Worker worker(*this);
        make_tables(worker.own);
        while (run_next_group(worker)) {
        }
      } catch (...) {
        results_.fail_worker(std::current_exception());
      }
    };
    const std::function<void()> here = [&] {
      try {
        Worker own(*this);
        make_tables(own.own);
        for (std::size_t v = 0; v < visits_.size(); ++v) {
          while (!results_.ready(v) && run_next_group(own)) {
          }
          hand_on(v, results_.take(v));
        }
      } catch (...) {
        stopped_ = true;
        throw;
      }
      stopped_ = true;
    };
    pool.run(groups_.size(), helper, here);
  }

 private:
  // What one thread integrates with: a context of its own, and the averages
  // of its current group.
  struct Worker {
    explicit Worker(Workers& workers) : own(workers.integration_.with_context(context)) {
      own.pair_samplings = &workers.pair_samplings_;
      own.two_electron_averages = workers.tables_.averages();
      context.current_operator_letter = 'J';
    }
    Worker(const Worker&) = delete;
    NumericContext context;
    NumericIntegration own;
    std::optional<GroupAverages> group;
  };

  // The next group of visits, their results or failures put in the queue;
  // false when none is left.
  bool run_next_group(Worker& worker) {
    const std::size_t g = next_group_++;
    if (g >= groups_.size() || stopped_) return false;
    const std::span group(visits_.begin() + groups_[g].begin, visits_.begin() + groups_[g].end);
    NumericIntegration& own = worker.own;
    worker.group.reset();
    if (PairPointTables* tables = tables_.point_tables()) try {
        own.two_electron_averages = &worker.group.emplace(own, pair_samplings_, *tables, group);
      } catch (...) {
        // Each integral meets the failure again in its turn.
        own.two_electron_averages = tables;
      }
    for (std::size_t v = groups_[g].begin; v < groups_[g].end; ++v) {
      const Visit& visit = visits_[v];
      try {
        results_.put(v, two_electron_integral_by_method(own, visit.j, visit.i, visit.l, visit.k,
                                                        v == 0 ? first_count_ : later_count_));
      } catch (...) {
        results_.fail(v, std::current_exception());
      }
    }
    return true;
  }

  // What fails while the tables are made is done again by the first
  // integral that needs it, which reports the failure in its place.
  static void attempt(const std::function<void()>& step) {
    try {
      step();
    } catch (...) {
    }
  }

  // The tables' numbers, on the pool's threads, before the workers start.
  void draw_numbers(WorkerPool& pool) {
    if (PairPointTables* tables = tables_.point_tables()) attempt([&] { tables->draw_numbers(&pool); });
  }

  // The workers set up the tables' storage, then fill the tables.
  void make_tables(const NumericIntegration& own) {
    const std::vector<StageTables::Task>& tasks = tables_.tasks();
    if (tasks.empty()) return;
    PairPointTables& tables = *tables_.point_tables();
    for (std::size_t t = next_storage_++; t < tasks.size() && !stopped_; t = next_storage_++)
      attempt([&] { tables.prepare_storage(tasks[t].pair, tasks[t].electron, tasks[t].point_count); });
    for (std::size_t t = next_task_++; t < tasks.size() && !stopped_; t = next_task_++)
      attempt([&] {
        const StageTables::Task& task = tasks[t];
        tables.points(own, task.pair, pair_samplings_.get(own, task.pair, task.point_count), task.electron,
                      task.point_count);
      });
  }

  NumericIntegration& integration_;
  const std::vector<Visit>& visits_;
  ResultQueue& results_;
  PairSamplingCache pair_samplings_;
  StageTables tables_;
  std::atomic<std::size_t> next_storage_{0};
  std::atomic<std::size_t> next_task_{0};
  std::vector<VisitGroup> groups_;
  std::int64_t first_count_, later_count_;
  std::atomic<std::size_t> next_group_{0};
  std::atomic<bool> stopped_{false};
};

}  // namespace

void two_electron_integrals_numeric(NumericIntegration& integration, IntegralProgress& progress,
                                    const CheckpointWriter& checkpoint, LineSink& console, WorkerPool& pool) {
  static const Layout integral_line{R"~(" (",2I2," |",2I2," ) = ",1P,E12.5,"  (",1P,E12.5," )")~"};
  static const Layout progress_line{R"(/," TANTO POR CIENTO DE TRABAJO REALIZADO:",F5.1,/)"};
  const CaseInput& input = integration.input;
  IntegralSet& integrals = integration.integrals;
  const int n = input.basis_count();
  const double work = static_cast<double>(n) * (n + 1) + 2.7 * static_cast<double>(input.two_electron_length());
  double done = static_cast<double>(n) * (n + 1);  // the one-electron stage, also after a restart
  // A resumed phase goes on from the estimates the file keeps for the
  // integrals up to its counter, as if it had computed them itself.
  std::int64_t computed = progress.two_electron_counter;
  if (computed == 0) integrals.two_electron_error_mean = integrals.two_electron_error_max = 0.0;
  checkpoint(progress);

  const std::vector<Visit> visits = visits_after(n, progress.two_electron_counter);
  ResultQueue results(visits.size());
  Workers(integration, visits, results, pool).run(pool, [&](std::size_t v, const IntegralEstimate& integral) {
    const Visit& visit = visits[v];
    integrals.two_electron_error_max = std::max(integrals.two_electron_error_max, integral.error);
    ++computed;
    integrals.two_electron_error_mean +=
        (integral.error - integrals.two_electron_error_mean) / static_cast<double>(computed);
    console.write(integral_line, {visit.j, visit.i, visit.l, visit.k, integral.value, integral.error});
    done += 2.7;
    console.write(progress_line, {100.0 * done / work});
    integrals.two_electron(visit.serial) = integral.value;
    progress.two_electron_counter = visit.serial;
    checkpoint(progress);
  });
  if (!visits.empty()) integrals.point_count = rounded_point_count(integrals);
}

}  // namespace kalp
