// The proven-optimal 3×3×3 search (2 threads) over the fast engine's tables
// and, when this machine has built it in the same folder (rovan-cli solve
// optimal --build-tables), the large table (counter large_table).
// Every solution is replayed on the cube before it counts. CPU time is the
// whole process's (all search threads), so a loaded machine distorts it less
// than wall time.
//   bench_optimal --benchmark_counters_tabular=true
// cpu_ms_per_cube: CPU per cube, proven or not (at most 2 × the budget).
//   ROVAN_BENCH_CUBES cubes per figure (default 20); ROVAN_BENCH_SECONDS the
//   wall-clock budget per cube (default 20); ROVAN_FAST_TABLES the table folder.
//
// Scrambled/N: cubes N seeded random face turns from solved (all proven in
//   moments): median and mean wall and CPU ms per proven solution, and the
//   distribution of optimal lengths (n<length>).
// Uniform: seeded uniformly random states. Proven ones count in "proven" with
//   their lengths; for the others the lower bound reached when the budget
//   ended (lb<bound>) and the length of the best solution found.
// Known: the superflip (20 moves) and other deep positions, likewise.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "bench/UniformCubes.h"
#include "solvers/fast/TableStore.h"
#include "solvers/optimal/OptimalSearch.h"
#include "solvers/optimal/SortedSliceStore.h"

namespace {

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  const int n = text ? std::atoi(text) : fallback;
  return n > 0 ? n : fallback;
}

using bench::CpuMs;
using bench::UniformCube;

using bench::Median;
using bench::Tables;

double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// Solves each cube within the budget and fills the counters.
void SolveAll(benchmark::State& state, const std::vector<fast::Cubie>& cubes, double seconds) {
  const auto* tables = Tables(state);
  if (!tables) return;
  // The large table when this machine has built it beside the fast tables (never built here).
  const std::string fallback =
      (std::filesystem::temp_directory_path() / ("rovan-fast-tables-" + std::to_string(::getuid()))).string();
  const optimal::SortedSliceView* large =
      optimal::PrepareSortedSlice(fast::TableFolders({fallback}), *tables, nullptr, false).empty()
          ? optimal::ReadySortedSlice()
          : nullptr;
  state.counters["large_table"] = large ? 1 : 0;
  std::vector<double> wall, cpu;
  double cpuAll = 0;
  std::map<int, int> lengths, bounds;
  int proven = 0;
  bool checked = true;
  double bestLengths = 0;
  int withBest = 0;
  for (auto _ : state) {
    for (const auto& cube : cubes) {
      optimal::Search search;
      optimal::Options options;
      options.threads = 2;
      options.seconds = seconds;
      options.sorted = large;
      const double cpuBefore = CpuMs();
      const auto start = std::chrono::steady_clock::now();
      const auto result = search.Run(cube, *tables, options);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      const double cpuMs = CpuMs() - cpuBefore;
      cpuAll += cpuMs;
      if (result.moves && !(fast::Apply(cube, *result.moves) == fast::Cubie{})) checked = false;
      if (result.moves) {
        bestLengths += static_cast<double>(result.moves->size());
        ++withBest;
      }
      if (result.optimal) {
        ++proven;
        ++lengths[static_cast<int>(result.moves->size())];
        wall.push_back(ms);
        cpu.push_back(cpuMs);
      } else {
        ++bounds[result.lowerBound];
      }
    }
  }
  if (!checked) state.SkipWithError("a solution failed its replay");
  state.counters["cubes"] = static_cast<double>(cubes.size());
  state.counters["proven"] = proven;
  state.counters["median_wall_ms"] = Median(wall);
  state.counters["median_cpu_ms"] = Median(cpu);
  state.counters["mean_cpu_ms"] = Mean(cpu);
  state.counters["cpu_ms_per_cube"] = cubes.empty() ? 0 : cpuAll / static_cast<double>(cubes.size());
  state.counters["mean_best_htm"] = withBest ? bestLengths / withBest : 0;
  for (const auto& [n, count] : lengths) state.counters["n" + std::to_string(n)] = count;
  for (const auto& [n, count] : bounds) state.counters["lb" + std::to_string(n)] = count;
}

void Scrambled(benchmark::State& state) {
  std::mt19937_64 rng(2026);
  std::vector<fast::Cubie> cubes;
  for (int i = 0; i < EnvInt("ROVAN_BENCH_CUBES", 20); ++i) {
    fast::Cubie c;
    for (int k = 0; k < state.range(0); ++k) c = fast::Apply(c, static_cast<int>(rng() % fast::kMoves));
    cubes.push_back(c);
  }
  SolveAll(state, cubes, EnvInt("ROVAN_BENCH_SECONDS", 20));
}
BENCHMARK(Scrambled)->Arg(10)->Arg(13)->Iterations(1)->Unit(benchmark::kSecond);

void Uniform(benchmark::State& state) {
  std::mt19937_64 rng(20261213);
  std::vector<fast::Cubie> cubes;
  for (int i = 0; i < EnvInt("ROVAN_BENCH_CUBES", 20); ++i) cubes.push_back(UniformCube(rng));
  SolveAll(state, cubes, EnvInt("ROVAN_BENCH_SECONDS", 20));
}
BENCHMARK(Uniform)->Iterations(1)->Unit(benchmark::kSecond);

// The superflip: every edge flipped in place, 20 moves from solved.
void Known(benchmark::State& state) {
  const std::vector<std::vector<int>> sequences = {
      // U R2 F B R B2 R U2 L B2 R U' D' R2 F R' L B2 U2 F2
      {0, 4, 6, 15, 3, 16, 3, 1, 12, 16, 3, 2, 11, 4, 6, 5, 12, 16, 1, 7},
  };
  std::vector<fast::Cubie> cubes;
  for (const auto& s : sequences) cubes.push_back(fast::Apply(fast::Cubie{}, s));
  fast::Cubie superflip;
  superflip.eo.fill(1);
  if (!(cubes[0] == superflip)) {
    state.SkipWithError("the superflip's sequence is wrong");
    return;
  }
  SolveAll(state, cubes, EnvInt("ROVAN_BENCH_SECONDS", 20));
}
BENCHMARK(Known)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
