// Edge pairing by slice brackets on cubes whose centres are solved and whose
// edges were mixed by outer turns and wing 3-cycles: the centres stay solved,
// no pair is lost, and a fully paired even-order cube ends with an even 3×3×3
// permutation.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "solvers/nxn/EdgePairing.h"
#include "solvers/nxn/EdgePairingBeam.h"
#include "solvers/nxn/NxNLibrary.h"

namespace {

struct Mixed {
  nxn::Stickers stickers;
  nxn::Scheme scheme;
};

Mixed MixEdges(int order, std::mt19937& rng) {
  const nxn::Geometry& g = nxn::GeometryOf(order);
  const nxn::Library& lib = nxn::LibraryOf(order);
  Mixed m{nxn::Stickers(g.count), {}};
  for (int f = 0; f < 6; ++f) m.scheme[f] = static_cast<std::uint8_t>(f + 1);
  for (int i = 0; i < g.count; ++i) m.stickers[i] = static_cast<std::uint8_t>(g.face[i] + 1);
  auto apply = [&](const nxn::MoveList& moves) {
    for (nxn::MoveCode c : moves) nxn::ApplyTurn(g, m.stickers, nxn::AxisOf(c), nxn::LayerOf(c), nxn::AmountOf(c));
  };
  for (int step = 0; step < 60; ++step) {
    if (rng() % 2) {
      apply({nxn::MakeMove(static_cast<int>(rng() % 3), rng() % 2 ? 0 : order - 1, static_cast<int>(rng() % 3 + 1))});
    } else {
      apply(lib.wingItems[rng() % lib.wingItems.size()].moves);
    }
  }
  return m;
}

bool CentresSolved(const nxn::Geometry& g, const nxn::Stickers& s) {
  for (int c : g.centres)
    if (s[c] != g.face[c] + 1) return false;
  return true;
}

// The greedy pairing and a beam of four partly paired cubes alike.
TEST(EdgePairing, BracketsKeepTheCentresAndNeverLoseAPair) {
  for (size_t width : {1, 4}) {
    std::mt19937 rng(11);
    for (int order = 4; order <= 7; ++order)
      for (int i = 0; i < 3; ++i) {
        const nxn::Geometry& g = nxn::GeometryOf(order);
        Mixed m = MixEdges(order, rng);
        const int before = nxn::UnpairedEdges(g, m.stickers);
        nxn::Stickers replayed = m.stickers;
        nxn::MoveList moves;
        if (width == 1)
          nxn::PairEdgesBySlices(g, m.stickers, m.scheme, moves);
        else
          nxn::PairEdgesByBeam(g, m.stickers, m.scheme, moves, {width, 6});
        for (nxn::MoveCode c : moves) nxn::ApplyTurn(g, replayed, nxn::AxisOf(c), nxn::LayerOf(c), nxn::AmountOf(c));
        const std::string where = "order " + std::to_string(order) + ", width " + std::to_string(width);
        EXPECT_EQ(replayed, m.stickers) << "the moves are not what was done, " << where;
        EXPECT_TRUE(CentresSolved(g, m.stickers)) << where;
        const int after = nxn::UnpairedEdges(g, m.stickers);
        EXPECT_LE(after, before) << where;
        if (after == 0 && order % 2 == 0) {
          EXPECT_EQ(nxn::OuterParity(g, m.stickers, m.scheme) & 1, 0) << where;
        }
      }
  }
}

// Over a handful of cubes a beam of width 4 pairs in fewer block turns than
// the greedy path and leaves at most one more edge unpaired; a beam that
// ranks its cubes wrongly, or keeps the wrong finished one, does far worse.
TEST(EdgePairing, BeamPairsInFewerTurnsThanGreedy) {
  for (int order : {6, 7}) {
    const nxn::Geometry& g = nxn::GeometryOf(order);
    std::mt19937 rng(23);
    int greedyTurns = 0, beamTurns = 0, greedyUnpaired = 0, beamUnpaired = 0;
    for (int i = 0; i < 2; ++i) {
      const Mixed m = MixEdges(order, rng);
      for (size_t width : {1, 4}) {
        nxn::Stickers s = m.stickers;
        nxn::MoveList moves;
        if (width == 1)
          nxn::PairEdgesBySlices(g, s, m.scheme, moves);
        else
          nxn::PairEdgesByBeam(g, s, m.scheme, moves, {width, 6});
        (width == 1 ? greedyTurns : beamTurns) += nxn::BlockTurnCount(order, moves);
        (width == 1 ? greedyUnpaired : beamUnpaired) += nxn::UnpairedEdges(g, s);
      }
    }
    EXPECT_LT(beamTurns, greedyTurns) << "order " << order;
    EXPECT_LE(beamUnpaired, greedyUnpaired + 1) << "order " << order;
  }
}

// The beam against the greedy pairing on the same cubes: moves that do what
// they claim, centres kept, every edge paired where the greedy pairs them, never
// longer, and shorter over the set (a beam that always fell back would not be).
TEST(EdgePairing, BeamPairsLikeTheGreedyPairingInFewerTurns) {
  constexpr int kOrder = 5;
  const nxn::Geometry& g = nxn::GeometryOf(kOrder);
  std::mt19937 rng(23);
  int greedyTotal = 0, beamTotal = 0;
  for (int i = 0; i < 4; ++i) {
    const Mixed m = MixEdges(kOrder, rng);
    nxn::Stickers greedy = m.stickers, beam = m.stickers;
    nxn::MoveList greedyMoves, beamMoves;
    nxn::PairEdgesBySlices(g, greedy, m.scheme, greedyMoves);
    nxn::PairEdgesByBeam(g, beam, m.scheme, beamMoves);
    nxn::Stickers replayed = m.stickers;
    for (nxn::MoveCode c : beamMoves) nxn::ApplyTurn(g, replayed, nxn::AxisOf(c), nxn::LayerOf(c), nxn::AmountOf(c));
    EXPECT_EQ(replayed, beam) << "the moves are not what was done, cube " << i;
    EXPECT_TRUE(CentresSolved(g, beam)) << "cube " << i;
    EXPECT_LE(nxn::UnpairedEdges(g, beam), nxn::UnpairedEdges(g, greedy)) << "cube " << i;
    const int greedyCount = nxn::BlockTurnCount(kOrder, greedyMoves);
    const int beamCount = nxn::BlockTurnCount(kOrder, beamMoves);
    EXPECT_LE(beamCount, greedyCount) << "cube " << i;
    greedyTotal += greedyCount;
    beamTotal += beamCount;
  }
  EXPECT_LT(beamTotal, greedyTotal);

  // Already paired: nothing to do.
  nxn::Stickers solved(g.count);
  for (int i = 0; i < g.count; ++i) solved[i] = static_cast<std::uint8_t>(g.face[i] + 1);
  nxn::MoveList none;
  nxn::PairEdgesByBeam(g, solved, nxn::Scheme{1, 2, 3, 4, 5, 6}, none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
