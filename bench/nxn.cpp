// The N×N solver on random cubes: table building, time per solve (median) and
// solution lengths (mean, max) in tokens (single-layer turns, as written) and
// in block turns (R, Rw, 3Rw each one, whole-cube turns free). Each order's figures come from one pass over a
// fixed set of random cubes, reported as counters:
//   bench_nxn --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <ctime>
#include <numeric>
#include <random>

#include "bench/UniformCubes.h"
#include "input/Conversions.h"
#include "model/MoveLog.h"
#include "model/WCube.h"
#include "solvers/nxn/BigCubeCentres.h"
#include "solvers/nxn/CentrePhases.h"
#include "solvers/nxn/Centres555.h"
#include "solvers/nxn/EdgePhases444.h"
#include "solvers/nxn/NxNGeometry.h"
#include "solvers/nxn/NxNLibrary.h"
#include "solvers/nxn/NxNReduce.h"
#include "solvers/nxn/NxNSolver.h"
#include "solvers/nxn/Solve2x2.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string RandomSolverFaces(int order, std::mt19937& rng) {
  model::WCube cube;
  cube.Init(order);
  for (int i = 0; i < 400; ++i)
    cube.TurnLayer(static_cast<int>(rng() % 3), static_cast<int>(rng() % order), static_cast<int>(rng() % 2), 0, 0, 0);
  return input::ToSolverFaces(order, cube.ExportColours());
}

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

void BM_TablesFirstUse(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto start = Clock::now();
    if (order == 2) {
      nxn::Prepare2x2Tables();
    } else {
      benchmark::DoNotOptimize(&nxn::LibraryOf(order));
    }
    state.counters["build_s"] = Seconds(start, Clock::now());
    if (nxn::HasCentrePhases(order)) {
      const auto phases = Clock::now();
      benchmark::DoNotOptimize(nxn::CentrePhaseTablesReady(order));
      state.counters["phase_tables_s"] = Seconds(phases, Clock::now());
      state.counters["phase_tables_MB"] = static_cast<double>(nxn::CentrePhaseTableBytes(order)) / (1 << 20);
    }
    if (nxn::HasCentres555(order)) {
      const auto stages = Clock::now();
      benchmark::DoNotOptimize(nxn::Centres555TablesReady());
      state.counters["centre_tables_s"] = Seconds(stages, Clock::now());
      state.counters["centre_tables_MB"] = static_cast<double>(nxn::Centres555TableBytes()) / (1 << 20);
    }
    if (nxn::HasBigCubeCentreStages(order)) {
      const auto stages = Clock::now();
      benchmark::DoNotOptimize(nxn::BigCubeCentreTablesReady(order));
      state.counters["stage_tables_s"] = Seconds(stages, Clock::now());
      state.counters["stage_tables_MB"] = static_cast<double>(nxn::BigCubeCentreTableBytes(order)) / (1 << 20);
    }
  }
}
BENCHMARK(BM_TablesFirstUse)->Arg(2)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SolveRandom(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  const int cubes = static_cast<int>(state.range(1));
  const int mode = static_cast<int>(state.range(2));
  std::mt19937 rng(2024 + order);
  std::vector<std::string> inputs;
  for (int i = 0; i < cubes; ++i) inputs.push_back(RandomSolverFaces(order, rng));
  nxn::NxNSolution warm;
  nxn::SolveNxN(order, inputs[0], mode, warm);  // tables are built outside the measurement
  for (auto _ : state) {
    std::vector<double> times;
    std::map<std::string, double> stageTurns;
    double total = 0, longest = 0, failures = 0, overLog = 0, blocks = 0, mostBlocks = 0;
    for (const auto& in : inputs) {
      nxn::NxNSolution out;
      const auto start = Clock::now();
      const int n = nxn::SolveNxN(order, in, mode, out);
      times.push_back(Seconds(start, Clock::now()));
      failures += n < 0;
      total += n;
      longest = std::max<double>(longest, n);
      overLog += n > movelog::kMaxMoves;  // the move log holds 1 022 moves between its markers
      const int b = nxn::BlockTurnCount(order, out.moves);
      for (const auto& st : out.stages) stageTurns[st.name] += st.moves;
      blocks += b;
      mostBlocks = std::max<double>(mostBlocks, b);
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["max_ms"] = times.back() * 1e3;
    state.counters["mean_moves"] = total / cubes;
    state.counters["max_moves"] = longest;
    state.counters["mean_blocks"] = blocks / cubes;
    state.counters["max_blocks"] = mostBlocks;
    state.counters["failures"] = failures;
    state.counters["over_log"] = overLog;
    for (const auto& [name, turns] : stageTurns) state.counters["stage_" + name] = turns / cubes;
  }
}
// order, cubes, mode
BENCHMARK(BM_SolveRandom)
    ->Args({2, 200, 3})
    ->Args({2, 200, 0})
    ->Args({3, 30, 3})
    ->Args({4, 30, 3})
    ->Args({5, 20, 3})
    ->Args({6, 20, 3})
    ->Args({7, 20, 3})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A uniformly random state of an N×N×N (N ≥ 4) as SolverFaces: corners
// placed and twisted at random (twists summing to a multiple of three), each
// wing orbit permuted at random, each centre orbit shuffled; at odd orders the
// middle edges permuted with the corners' parity and flipped an even number of times.
std::string UniformSolverFaces(int order, std::mt19937& rng) {
  const nxn::Geometry& g = nxn::GeometryOf(order);
  std::string solved;
  for (int f = 0; f < 6; ++f) solved += std::string(order * order, static_cast<char>(f + 1));
  std::string out = solved;
  auto permutation = [&](size_t n) {
    std::vector<int> p(n);
    std::iota(p.begin(), p.end(), 0);
    std::shuffle(p.begin(), p.end(), rng);
    return p;
  };
  auto parity = [](std::vector<int> p) {
    int swaps = 0;
    for (size_t i = 0; i < p.size(); ++i)
      while (p[i] != static_cast<int>(i)) std::swap(p[i], p[p[i]]), ++swaps;
    return swaps & 1;
  };
  const auto corners = permutation(8);
  int twistSum = 0;
  for (int i = 0; i < 8; ++i) {
    const int twist = i < 7 ? static_cast<int>(rng() % 3) : (3 - twistSum % 3) % 3;
    twistSum += twist;
    for (int k = 0; k < 3; ++k) out[g.corners[i][(k + twist) % 3]] = solved[g.corners[corners[i]][k]];
  }
  // Wings stay in their orbit (at orders 6 and 7 there are two).
  std::map<int, std::vector<int>> wingOrbits;
  for (size_t i = 0; i < g.wings.size(); ++i) wingOrbits[g.orbit[g.wings[i][0]]].push_back(static_cast<int>(i));
  for (const auto& [orbit, members] : wingOrbits) {
    const auto to = permutation(members.size());
    for (size_t i = 0; i < members.size(); ++i)
      for (int k = 0; k < 2; ++k) out[g.wings[members[i]][k]] = solved[g.wings[members[to[i]]][k]];
  }
  if (!g.middleEdges.empty()) {
    auto middles = permutation(12);
    if (parity(middles) != parity(corners)) std::swap(middles[0], middles[1]);
    int flipSum = 0;
    for (int i = 0; i < 12; ++i) {
      const int flip = i < 11 ? static_cast<int>(rng() % 2) : flipSum % 2;
      flipSum += flip;
      for (int k = 0; k < 2; ++k) out[g.middleEdges[i][(k + flip) % 2]] = solved[g.middleEdges[middles[i]][k]];
    }
  }
  std::vector<std::vector<int>> orbits;  // centre stickers by orbit; the fixed middles alone
  for (int c : g.centres) {
    auto at = std::find_if(orbits.begin(), orbits.end(), [&](const auto& o) { return g.orbit[o[0]] == g.orbit[c]; });
    if (at == orbits.end()) orbits.push_back({c}); else at->push_back(c);
  }
  for (const auto& o : orbits) {
    if (o.size() == 6) continue;
    std::string colours;
    for (int c : o) colours += solved[c];
    std::shuffle(colours.begin(), colours.end(), rng);
    for (size_t i = 0; i < o.size(); ++i) out[o[i]] = colours[i];
  }
  return out;
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Uniformly random cubes: every solution replayed on the cube, block turns,
// tokens and CPU time per solve, and the mean block turns of each stage.
// With the third argument 1 the fast engine's tables are loaded first, so the
// 3×3×3 stage uses it; they stay loaded, so those runs come last.
void BM_SolveUniform(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  const int cubes = static_cast<int>(state.range(1));
  if (state.range(2) == 1 && !bench::Tables(state)) return;
  const nxn::Geometry& g = nxn::GeometryOf(order);
  std::mt19937 rng(4242 + order);
  std::vector<std::string> inputs;
  for (int i = 0; i < cubes; ++i) inputs.push_back(UniformSolverFaces(order, rng));
  nxn::NxNSolution warm;
  nxn::SolveNxN(order, inputs[0], 3, warm);  // tables are built outside the measurement
  for (auto _ : state) {
    double blocks = 0, mostBlocks = 0, tokens = 0, cpu = 0, mostCpu = 0, failures = 0;
    std::map<std::string, double> stageTurns;
    for (const auto& in : inputs) {
      nxn::NxNSolution out;
      const double start = CpuSeconds();
      const int n = nxn::SolveNxN(order, in, 3, out);
      const double spent = CpuSeconds() - start;
      cpu += spent;
      mostCpu = std::max(mostCpu, spent);
      nxn::Stickers s(in.begin(), in.end());
      for (nxn::MoveCode m : out.moves) nxn::ApplyTurn(g, s, nxn::AxisOf(m), nxn::LayerOf(m), nxn::AmountOf(m));
      failures += n < 0 || !nxn::IsSolved(g, s);
      const int b = nxn::BlockTurnCount(order, out.moves);
      blocks += b;
      mostBlocks = std::max<double>(mostBlocks, b);
      tokens += static_cast<double>(out.moves.size());
      for (const auto& st : out.stages) stageTurns[st.name] += st.moves;
    }
    state.counters["mean_blocks"] = blocks / cubes;
    state.counters["max_blocks"] = mostBlocks;
    state.counters["mean_tokens"] = tokens / cubes;
    state.counters["cpu_ms"] = cpu / cubes * 1e3;
    state.counters["max_cpu_ms"] = mostCpu * 1e3;
    state.counters["failures"] = failures;
    for (const auto& [name, turns] : stageTurns) state.counters["stage_" + name] = turns / cubes;
  }
}
// order, cubes, fast engine for the 3×3×3 stage
BENCHMARK(BM_SolveUniform)
    ->Args({4, 50, 0})
    ->Args({5, 50, 0})
    ->Args({6, 30, 0})
    ->Args({7, 30, 0})
    ->Args({4, 50, 1})
    ->Args({5, 50, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The 4×4×4 phase reduction alone on uniformly random cubes: how many it
// reduces, the mean block turns of its shortest reduction (each replayed and
// checked) and its CPU time per cube; the tables are built outside the measurement.
void BM_EdgePhases444(benchmark::State& state) {
  const int cubes = static_cast<int>(state.range(0));
  const nxn::Geometry& g = nxn::GeometryOf(4);
  std::mt19937 rng(4242 + 4);
  std::vector<nxn::Stickers> inputs;
  std::vector<nxn::Scheme> schemes;
  for (int i = 0; i < cubes; ++i) {
    const std::string faces = UniformSolverFaces(4, rng);
    inputs.emplace_back(faces.begin(), faces.end());
    schemes.emplace_back();
    nxn::Validate(g, inputs.back(), schemes.back());
  }
  if (!nxn::EdgePhaseTablesReady444()) {
    state.SkipWithError("tables could not be built");
    return;
  }
  state.counters["table_mb"] = static_cast<double>(nxn::EdgePhaseTableBytes444()) / 1e6;
  for (auto _ : state) {
    double reduced = 0, blocks = 0, cpu = 0, mostCpu = 0, wrong = 0;
    for (int i = 0; i < cubes; ++i) {
      const double start = CpuSeconds();
      const auto found = nxn::ReduceByEdgePhases444(g, inputs[i], schemes[i]);
      const double spent = CpuSeconds() - start;
      cpu += spent;
      mostCpu = std::max(mostCpu, spent);
      if (found.empty()) continue;
      nxn::Stickers s = inputs[i];
      for (nxn::MoveCode m : found.front().moves) nxn::ApplyTurn(g, s, nxn::AxisOf(m), nxn::LayerOf(m), nxn::AmountOf(m));
      nxn::Scheme shown{};
      for (int f = 0; f < 6; ++f) shown[f] = s[f * 16 + 5];
      wrong += nxn::OuterParity(g, s, shown) != 0;
      ++reduced;
      blocks += nxn::BlockTurnCount(4, found.front().moves);
    }
    state.counters["reduced"] = reduced;
    state.counters["wrong"] = wrong;
    state.counters["mean_blocks"] = reduced > 0 ? blocks / reduced : 0;
    state.counters["cpu_ms"] = cpu / cubes * 1e3;
    state.counters["max_cpu_ms"] = mostCpu * 1e3;
  }
}
BENCHMARK(BM_EdgePhases444)->Arg(10)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
