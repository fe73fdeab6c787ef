// The fast engine's tables against their definitions: move and symmetry
// tables against the piece model, symmetry classes against conjugation, and
// each distance table against the rule that defines it (zero exactly at the
// goal, elsewhere one more than the least of its neighbours) on a large seeded
// sample of entries, with the number of entries at each depth.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "solvers/fast/Tables.h"
#include "tests/fast/FastTablesFixture.h"
#include "tests/fixtures/CubeOracle.h"

namespace {

using fast::Cubie;

Cubie RandomCubie(std::mt19937& rng) { return *fast::FromFacelets(oracle::RandomState(rng)); }

// A random cube of the phase-2 group (twist, flip and slice home).
Cubie RandomPhase2Cubie(std::mt19937& rng) {
  Cubie c;
  for (int i = 0; i < 30; ++i) c = fast::Apply(c, fast::kPhase2Moves[rng() % 10]);
  return c;
}

TEST(FastTables, MoveTablesFollowThePieces) {
  const auto& t = fasttest::Tables();
  std::mt19937 rng(1);
  for (int i = 0; i < 300; ++i) {
    const Cubie c = RandomCubie(rng);
    const Cubie p = RandomPhase2Cubie(rng);
    for (int m = 0; m < fast::kMoves; ++m) {
      const Cubie d = fast::Apply(c, m);
      EXPECT_EQ(t.twistMove[fast::Twist(c) * 18 + m], fast::Twist(d));
      EXPECT_EQ(t.flipMove[fast::Flip(c) * 18 + m], fast::Flip(d));
      EXPECT_EQ(t.cornerMove[fast::CornerPerm(c) * 18 + m], fast::CornerPerm(d));
      for (int first : {0, 4, 8})
        EXPECT_EQ(t.sortedMove[fast::SortedEdges(c, first) * 18 + m], fast::SortedEdges(d, first));
      EXPECT_EQ(t.sliceMove[fast::SliceSorted(c) / 24 * 18 + m], fast::SliceSorted(d) / 24);
      if (fast::IsPhase2Move(m)) {
        EXPECT_EQ(t.udEdgeMove[fast::UdEdgePerm(p) * 18 + m], fast::UdEdgePerm(fast::Apply(p, m)));
      }
    }
    EXPECT_EQ(t.udFromUAndD[fast::UEdges(p) * 24 + fast::DEdges(p) % 24], fast::UdEdgePerm(p));
  }
}

// Every coordinate, seen through its class symmetry, is its class's
// representative; conjugation tables agree with conjugating the pieces.
TEST(FastTables, SymmetryTablesMatchConjugatedPieces) {
  const auto& t = fasttest::Tables();
  std::mt19937 rng(2);
  for (int i = 0; i < 2000; ++i) {
    const Cubie c = RandomCubie(rng);
    const Cubie p = RandomPhase2Cubie(rng);
    const int s = static_cast<int>(rng() % fast::kSyms);
    const Cubie cs = fast::Conjugate(c, fast::SymCube(s));
    EXPECT_EQ(t.twistConj[fast::Twist(c) * 16 + s], fast::Twist(cs));
    EXPECT_EQ(t.udEdgeConj[fast::UdEdgePerm(p) * 16 + s], fast::UdEdgePerm(fast::Conjugate(p, fast::SymCube(s))));

    const int fs = fast::kFlips * (fast::SliceSorted(c) / 24) + fast::Flip(c);
    const Cubie toRep = fast::Conjugate(c, fast::SymCube(t.flipSliceSym[fs]));
    EXPECT_EQ(t.flipSliceRep[t.flipSliceClass[fs]],
              static_cast<std::uint32_t>(fast::kFlips * (fast::SliceSorted(toRep) / 24) + fast::Flip(toRep)));
    EXPECT_EQ(t.flipSliceClassSym[fs], static_cast<std::uint32_t>(t.flipSliceClass[fs]) << 4 | t.flipSliceSym[fs]);
    const int cp = fast::CornerPerm(c);
    EXPECT_EQ(t.cornerRep[t.cornerClass[cp]], fast::CornerPerm(fast::Conjugate(c, fast::SymCube(t.cornerSym[cp]))));
  }
  std::set<int> flipSliceClasses, cornerClasses;
  for (int fs = 0; fs < fast::kFlipSlices; ++fs) flipSliceClasses.insert(t.flipSliceClass[fs]);
  for (int cp = 0; cp < fast::kCornerPerms; ++cp) cornerClasses.insert(t.cornerClass[cp]);
  EXPECT_EQ(flipSliceClasses.size(), static_cast<std::size_t>(fast::kFlipSliceClasses));
  EXPECT_EQ(cornerClasses.size(), static_cast<std::size_t>(fast::kCornerClasses));
}

// A sample of entries obeys the rule of a distance table; the goal is 0.
TEST(FastTables, DistanceTablesHoldExactDistancesOnASample) {
  const auto& t = fasttest::Tables();
  std::mt19937_64 rng(3);
  // Phase 1: neighbours through all 18 moves.
  const int phase1Goal = t.Phase1Distance(0, fast::kSolvedSliceSorted / 24, 0);
  EXPECT_EQ(phase1Goal, 0);
  for (int i = 0; i < 100000; ++i) {
    const int flip = static_cast<int>(rng() % fast::kFlips), slice = static_cast<int>(rng() % fast::kSlices);
    const int twist = static_cast<int>(rng() % fast::kTwists);
    const int d = t.Phase1Distance(flip, slice, twist);
    const bool goal = flip == 0 && twist == 0 && slice == fast::kSolvedSliceSorted / 24;
    EXPECT_EQ(d == 0, goal);
    if (goal) continue;
    int least = 99;
    for (int m = 0; m < fast::kMoves; ++m)
      least = std::min(least, t.Phase1Distance(t.flipMove[flip * 18 + m], t.sliceMove[slice * 18 + m],
                                               t.twistMove[twist * 18 + m]));
    ASSERT_EQ(d, least + 1) << flip << " " << slice << " " << twist;
  }
  // Phase 2: corners and U/D edges through the ten phase-2 moves.
  auto phase2 = [&](int corners, int ud) {
    return t.phase2Depth[static_cast<std::size_t>(t.cornerClass[corners]) * fast::kUdEdgePerms +
                         t.udEdgeConj[ud * 16 + t.cornerSym[corners]]];
  };
  for (int i = 0; i < 100000; ++i) {
    const int corners = static_cast<int>(rng() % fast::kCornerPerms), ud = static_cast<int>(rng() % fast::kUdEdgePerms);
    const int d = phase2(corners, ud);
    EXPECT_EQ(d == 0, corners == 0 && ud == 0);
    if (corners == 0 && ud == 0) continue;
    int least = 99;
    for (int m : fast::kPhase2Moves)
      least = std::min(least, static_cast<int>(phase2(t.cornerMove[corners * 18 + m], t.udEdgeMove[ud * 18 + m])));
    ASSERT_EQ(d, least + 1) << corners << " " << ud;
  }
  // Corners and slice order: every entry.
  for (int corners = 0; corners < fast::kCornerPerms; ++corners)
    for (int order = 0; order < fast::kSlicePerms; ++order) {
      const int d = t.cornSliceDepth[corners * 24 + order];
      if (corners == 0 && order == 0) {
        ASSERT_EQ(d, 0);
        continue;
      }
      int least = 99;
      for (int m : fast::kPhase2Moves)
        least = std::min(least, static_cast<int>(t.cornSliceDepth[t.cornerMove[corners * 18 + m] * 24 +
                                                                   t.sortedMove[(fast::kSolvedSliceSorted + order) * 18 + m] -
                                                                   fast::kSolvedSliceSorted]));
      ASSERT_EQ(d, least + 1) << corners << " " << order;
    }
}

// The turns a phase-1 entry allows, read through the cube's symmetry, are
// exactly those whose child is near enough: for slack 0 the distance must
// drop, for slack 1 it may stay, from 2 on every turn will do. Cubes are
// taken at every distance so that each case is met, mirror symmetries too.
TEST(FastTables, Phase1TurnsAreTheTurnsThatStayInTime) {
  const auto& t = fasttest::Tables();
  std::mt19937 rng(24);
  std::map<int, int> seenAtDistance;
  std::set<int> symsSeen;
  for (int i = 0; i < 20000; ++i) {
    Cubie c = RandomCubie(rng);
    if (i % 2 == 1) {  // near the goal: a phase-2 cube turned a few times
      c = RandomPhase2Cubie(rng);
      for (int k = static_cast<int>(rng() % 6); k >= 0; --k) c = fast::Apply(c, static_cast<int>(rng() % 18));
    }
    const int flip = fast::Flip(c), slice = fast::SliceSorted(c) / 24, twist = fast::Twist(c);
    int sym = 0;
    const std::uint32_t entry = t.phase1[t.Phase1Index(fast::kFlips * slice + flip, twist, sym)];
    const int d = t.Phase1Distance(flip, slice, twist);
    ASSERT_EQ(static_cast<int>(entry & 0xFF), d);
    ++seenAtDistance[d];
    symsSeen.insert(sym);
    for (int slack = 0; slack <= 2; ++slack) {
      std::uint32_t expected = 0;
      for (int m = 0; m < fast::kMoves; ++m) {
        const int child = t.Phase1Distance(t.flipMove[flip * 18 + m], t.sliceMove[slice * 18 + m], t.twistMove[twist * 18 + m]);
        if (child <= d + slack - 1) expected |= 1u << m;
      }
      ASSERT_EQ(t.Phase1Turns(entry, sym, slack), expected) << "distance " << d << " slack " << slack << " sym " << sym;
    }
  }
  EXPECT_GE(seenAtDistance.size(), 10u);
  EXPECT_EQ(symsSeen.size(), static_cast<std::size_t>(fast::kSyms));
}

// The number of coordinate states at each depth, counted through the classes
// (each entry stands for as many states as its class has members), against
// the states reached by every sequence of one and of two moves, and the
// depths the two phases are known to need at most: 12 and 18 moves.
TEST(FastTables, DepthCountsMatchEnumeration) {
  const auto& t = fasttest::Tables();
  std::map<int, int> classSize;
  for (int fs = 0; fs < fast::kFlipSlices; ++fs) ++classSize[t.flipSliceClass[fs]];
  std::map<int, double> states;
  int deepest = 0;
  for (int c = 0; c < fast::kFlipSliceClasses; ++c) {
    const int members = classSize[c];
    for (int tw = 0; tw < fast::kTwists; ++tw) {
      const int d = static_cast<int>(t.phase1[static_cast<std::size_t>(c) * fast::kTwists + tw] & 0xFF);
      states[d] += members;
      deepest = std::max(deepest, d);
    }
  }
  EXPECT_EQ(deepest, 12);
  double all = 0;
  for (const auto& [d, n] : states) all += n;
  EXPECT_EQ(all, static_cast<double>(fast::kFlipSlices) * fast::kTwists);

  // Brute force: coordinate triples at distance 1 and 2.
  auto key = [](const Cubie& c) { return (static_cast<long long>(fast::Flip(c)) * 495 + fast::SliceSorted(c) / 24) * 2187 + fast::Twist(c); };
  std::set<long long> seen = {key(Cubie{})}, depth1, depth2;
  for (int a = 0; a < 18; ++a) {
    const Cubie ca = fast::Apply(Cubie{}, a);
    if (seen.insert(key(ca)).second) depth1.insert(key(ca));
  }
  for (int a = 0; a < 18; ++a)
    for (int b = 0; b < 18; ++b) {
      const long long k = key(fast::Apply(fast::Apply(Cubie{}, a), b));
      if (!seen.count(k)) depth2.insert(k);
    }
  EXPECT_EQ(states[0], 1);
  EXPECT_EQ(states[1], static_cast<double>(depth1.size()));
  EXPECT_EQ(states[2], static_cast<double>(depth2.size()));

  int deepest2 = 0;
  const std::size_t size2 = std::size_t{fast::kCornerClasses} * fast::kUdEdgePerms;
  for (std::size_t i = 0; i < size2; ++i) deepest2 = std::max(deepest2, static_cast<int>(t.phase2Depth[i]));
  EXPECT_LE(deepest2, 18);
  // The block starts with the twist moves.
  EXPECT_TRUE(fast::TablesInRange(reinterpret_cast<const std::uint8_t*>(t.twistMove)));
}

}  // namespace
