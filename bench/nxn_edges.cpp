// Edge pairing on big cubes whose centres are solved and whose edges were
// mixed by outer turns and wing 3-cycles: block turns of the slice pairing
// (greedy, and a beam of a few widths) and CPU per pairing.
//   bench_nxn_edges --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <ctime>
#include <random>

#include "solvers/nxn/EdgePairing.h"
#include "solvers/nxn/EdgePairingBeam.h"
#include "solvers/nxn/NxNLibrary.h"

namespace {

// An edge-mixed cube's stickers and the scheme they were coloured with; each pass pairs a copy, so
// the same inputs serve every iteration.
struct Mixed {
  nxn::Stickers stickers;
  nxn::Scheme scheme;
};

// Starts solved, with sticker colour face + 1 and scheme entry f + 1, then applies 200 random
// steps, each an outer-layer turn or a whole wing item from the order's library.
Mixed MixEdges(int order, std::mt19937& rng) {
  const nxn::Geometry& g = nxn::GeometryOf(order);
  const nxn::Library& lib = nxn::LibraryOf(order);
  Mixed m{nxn::Stickers(g.count), {}};
  for (int f = 0; f < 6; ++f) m.scheme[f] = static_cast<std::uint8_t>(f + 1);
  for (int i = 0; i < g.count; ++i) m.stickers[i] = static_cast<std::uint8_t>(g.face[i] + 1);
  for (int step = 0; step < 200; ++step) {
    nxn::MoveList moves;
    if (rng() % 2) {
      // The layer is 0 or order − 1, so only outer layers turn; the amount is 1, 2 or 3.
      moves = {nxn::MakeMove(static_cast<int>(rng() % 3), rng() % 2 ? 0 : order - 1, static_cast<int>(rng() % 3 + 1))};
    } else {
      moves = lib.wingItems[rng() % lib.wingItems.size()].moves;
    }
    for (nxn::MoveCode c : moves) nxn::ApplyTurn(g, m.stickers, nxn::AxisOf(c), nxn::LayerOf(c), nxn::AmountOf(c));
  }
  return m;
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void BM_PairEdges(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  const int cubes = static_cast<int>(state.range(1));
  // Width 1 selects the greedy slice pairing; any other width runs the beam with that width and 6
  // as its second setting.
  const size_t width = static_cast<size_t>(state.range(2));
  const nxn::Geometry& g = nxn::GeometryOf(order);
  std::mt19937 rng(500 + order);
  std::vector<Mixed> inputs;
  for (int i = 0; i < cubes; ++i) inputs.push_back(MixEdges(order, rng));
  for (auto _ : state) {
    double turns = 0, unpaired = 0, cpu = 0;
    for (const Mixed& m : inputs) {
      nxn::Stickers s = m.stickers;
      nxn::MoveList moves;
      const double start = CpuSeconds();
      if (width == 1)
        nxn::PairEdgesBySlices(g, s, m.scheme, moves);
      else
        nxn::PairEdgesByBeam(g, s, m.scheme, moves, {width, 6});
      // Only the pairing call is timed, not the sticker copy; std::clock gives process CPU time.
      cpu += CpuSeconds() - start;
      turns += nxn::BlockTurnCount(order, moves);
      // Edges the pairing left unpaired; a nonzero mean means some cube was not fully paired.
      unpaired += nxn::UnpairedEdges(g, s);
    }
    state.counters["turns_mean"] = turns / cubes;
    state.counters["unpaired_mean"] = unpaired / cubes;
    state.counters["cpu_s"] = cpu / cubes;
  }
}
// Nine runs: orders 5, 6 and 7, each with 20 cubes and widths 1, 4 and 8; the seed is 500 + order,
// so every width of an order pairs the same cubes.
BENCHMARK(BM_PairEdges)
    ->ArgsProduct({{5, 6, 7}, {20}, {1, 4, 8}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
