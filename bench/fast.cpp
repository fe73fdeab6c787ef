// The fast 3×3×3 engine on seeded, uniformly random states (random corner and
// edge permutations of equal parity, random twist and flip; not scrambles).
// Every solution is replayed on the cube before it counts. CPU time is the
// whole process's (all search threads), so a loaded machine distorts it less
// than wall time.
//   bench_fast --benchmark_counters_tabular=true
//   ROVAN_BENCH_CUBES=200 (default) cubes per figure; ROVAN_FAST_TABLES the
//   table folder (else one under the temporary folder, built on first use).
//
// FirstAtMost/N: CPU ms until the first solution of at most N moves (2
//   threads); median and mean over the cubes.
// Budget/ms/0: mean and longest length and CPU ms per cube with that
//   wall-clock budget on 2 threads, and the distribution of lengths;
//   Budget/ms/1 the same with a budget of CPU time (2000: what 1 s of wall
//   time gives on two otherwise idle cores). "unsolved": cubes without a
//   solution when the budget ran out; the mean is over the others.
//   knodes_per_cpu_s: phase-1 nodes searched per CPU second.
// Tables: size, and the time a process takes to map and check the table file.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include "bench/UniformCubes.h"
#include "solvers/fast/Search.h"
#include "solvers/fast/TableStore.h"

namespace {

int CubeCount() {
  const char* text = std::getenv("ROVAN_BENCH_CUBES");
  const int n = text ? std::atoi(text) : 200;
  return n > 0 ? n : 200;
}

using bench::CpuMs;
using bench::UniformCube;

std::vector<fast::Cubie> Cubes() {
  std::mt19937_64 rng(20241213);
  std::vector<fast::Cubie> cubes;
  for (int i = 0; i < CubeCount(); ++i) cubes.push_back(UniformCube(rng));
  return cubes;
}

using bench::Median;
using bench::Tables;

void TableFile(benchmark::State& state) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuBefore = CpuMs();
  const auto* tables = Tables(state);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  state.counters["first_load_cpu_ms"] = CpuMs() - cpuBefore;
  for (auto _ : state) benchmark::DoNotOptimize(tables);
  state.counters["megabytes"] = static_cast<double>(fast::TableBytes()) / (1 << 20);
  state.counters["first_load_ms"] = ms;  // mapped and checked, or built when missing
}
BENCHMARK(TableFile)->Iterations(1);

void FirstAtMost(benchmark::State& state) {
  const auto* tables = Tables(state);
  if (!tables) return;
  const int target = static_cast<int>(state.range(0));
  std::vector<double> cpu;
  bool allSolved = true;
  for (auto _ : state) {
    for (const auto& cube : Cubes()) {
      fast::Solver solver;
      fast::SolveOptions options;
      options.target = target;
      options.threads = 2;
      const double before = CpuMs();
      const auto moves = solver.Run(cube, *tables, options);
      cpu.push_back(CpuMs() - before);
      allSolved = allSolved && moves && static_cast<int>(moves->size()) <= target &&
                  fast::Apply(cube, *moves) == fast::Cubie{};
    }
  }
  if (!allSolved) state.SkipWithError("a solution failed its replay or missed the target");
  state.counters["cubes"] = static_cast<double>(cpu.size());
  state.counters["median_cpu_ms"] = Median(cpu);
  double sum = 0;
  for (double c : cpu) sum += c;
  state.counters["mean_cpu_ms"] = sum / static_cast<double>(cpu.size());
}
BENCHMARK(FirstAtMost)->Arg(21)->Arg(20)->Arg(19)->Iterations(1)->Unit(benchmark::kSecond);

// range(1) = 0: the budget is wall-clock time; 1: CPU time of the process,
// watched every millisecond (fair on a loaded machine).
void Budget(benchmark::State& state) {
  const auto* tables = Tables(state);
  if (!tables) return;
  const double ms = static_cast<double>(state.range(0));
  const bool cpuBudget = state.range(1) == 1;
  std::map<int, int> lengths;
  double cpu = 0, total = 0, nodes = 0;
  int longest = 0, cubes = 0, unsolved = 0;
  bool allChecked = true;
  for (auto _ : state) {
    for (const auto& cube : Cubes()) {
      fast::Solver solver;
      fast::SolveOptions options;
      options.threads = 2;
      const double before = CpuMs();
      std::atomic<bool> done{false};
      std::thread watcher;
      if (cpuBudget) {
        watcher = std::thread([&] {
          while (!done.load() && CpuMs() - before < ms) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          solver.RequestStop();
        });
      } else {
        options.seconds = ms / 1000.0;
      }
      const auto moves = solver.Run(cube, *tables, options);
      done.store(true);
      if (watcher.joinable()) watcher.join();
      cpu += CpuMs() - before;
      nodes += static_cast<double>(solver.Nodes());
      ++cubes;
      if (!moves) {  // a loaded machine may give a short wall-clock budget no time at all
        ++unsolved;
        continue;
      }
      if (!(fast::Apply(cube, *moves) == fast::Cubie{})) {
        allChecked = false;
        continue;
      }
      const int n = static_cast<int>(moves->size());
      ++lengths[n];
      total += n;
      longest = std::max(longest, n);
    }
  }
  if (!allChecked) state.SkipWithError("a solution failed its replay");
  state.counters["cubes"] = cubes;
  state.counters["unsolved"] = unsolved;
  state.counters["mean_htm"] = cubes > unsolved ? total / (cubes - unsolved) : 0;
  state.counters["longest"] = longest;
  state.counters["cpu_ms_per_cube"] = cpu / cubes;
  state.counters["knodes_per_cpu_s"] = cpu > 0 ? nodes / cpu : 0;  // phase-1 nodes: the search's speed
  for (const auto& [n, count] : lengths) state.counters["n" + std::to_string(n)] = count;
}
BENCHMARK(Budget)
    ->Args({10, 0})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({130, 1})
    ->Args({2000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);


}  // namespace
