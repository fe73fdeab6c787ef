// The engine's piece model against the program's own cube and notation, and
// its coordinates and symmetries against their definitions.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "solvers/fast/Cubie.h"
#include "tests/fixtures/CubeOracle.h"

namespace {

// Unwraps the result of FromFacelets directly, relying on the oracle's random states being
// accepted.
fast::Cubie RandomCubie(std::mt19937& rng) {
  return *fast::FromFacelets(oracle::RandomState(rng));
}

TEST(FastCubie, EveryMoveTurnsTheFaceletsAsTheProgramDoes) {
  const std::string solved = oracle::Solved();
  // A default Cubie is the solved cube; this anchors every later comparison.
  ASSERT_EQ(fast::ToFacelets(fast::Cubie{}), solved);
  for (int m = 0; m < fast::kMoves; ++m) {
    const std::string expected = oracle::Apply(solved, fast::MoveName(m));
    // Each move's cube, rendered as facelets, must match the oracle turning the solved cube by
    // that move's name. Reading the facelets back must then give the same cube, so both
    // conversions agree.
    EXPECT_EQ(fast::ToFacelets(fast::MoveCube(m)), expected) << fast::MoveName(m);
    const auto back = fast::FromFacelets(expected);
    ASSERT_TRUE(back) << fast::MoveName(m);
    EXPECT_EQ(*back, fast::MoveCube(m));
  }
}

TEST(FastCubie, RandomStatesRoundTripAndMovesAgree) {
  std::mt19937 rng(7);
  for (int i = 0; i < 50; ++i) {
    const std::string facelets = oracle::RandomState(rng);
    const auto c = fast::FromFacelets(facelets);
    ASSERT_TRUE(c);
    EXPECT_EQ(fast::ToFacelets(*c), facelets);
    // Picks one of 18 moves, which is the size of the move set this test assumes.
    const int m = static_cast<int>(rng() % 18);
    EXPECT_EQ(fast::ToFacelets(fast::Apply(*c, m)), oracle::Apply(facelets, fast::MoveName(m)));
    // A cube times its inverse is the solved cube.
    EXPECT_EQ(fast::Multiply(*c, fast::Inverse(*c)), fast::Cubie{});
  }
}

TEST(FastCubie, IllegalColouringsAreRefused) {
  std::string s = oracle::Solved();
  // Empty text, text one sticker short, all stickers one colour, and a recoloured sticker are all
  // refused.
  const std::vector<std::string> bad = {
      "", s.substr(1), std::string(54, '0'),
      oracle::Apply(s, "R").replace(0, 1, "2"),  // ten stickers of one colour
  };
  for (const auto& text : bad) EXPECT_FALSE(fast::FromFacelets(text)) << text;
  // A single twisted corner, a single flipped edge and a single pair of swapped edges have correct
  // colour counts, yet none can be reached by turns, so each must be refused.
  fast::Cubie twisted;
  twisted.co[0] = 1;
  EXPECT_FALSE(fast::FromFacelets(fast::ToFacelets(twisted)));
  fast::Cubie flipped;
  flipped.eo[0] = 1;
  EXPECT_FALSE(fast::FromFacelets(fast::ToFacelets(flipped)));
  fast::Cubie swapped;
  std::swap(swapped.ep[0], swapped.ep[1]);
  EXPECT_FALSE(fast::FromFacelets(fast::ToFacelets(swapped)));
}

TEST(FastCubie, CoordinatesRoundTrip) {
  std::mt19937 rng(11);
  for (int i = 0; i < 200; ++i) {
    const fast::Cubie c = RandomCubie(rng);
    fast::Cubie d;
    // Setting a coordinate on a solved cube must rebuild the same orientation or permutation
    // array.
    fast::SetTwist(d, fast::Twist(c));
    EXPECT_EQ(d.co, c.co);
    fast::SetFlip(d, fast::Flip(c));
    EXPECT_EQ(d.eo, c.eo);
    fast::SetCornerPerm(d, fast::CornerPerm(c));
    EXPECT_EQ(d.cp, c.cp);
    // Each first value picks a group of four edges. Only the positions holding those edges are
    // compared, since SetSortedEdges fixes where that group lies and nothing more.
    for (int first : {0, 4, 8}) {
      fast::Cubie e;
      fast::SetSortedEdges(e, first, fast::SortedEdges(c, first));
      for (int p = 0; p < fast::kEdges; ++p) {
        if (c.ep[p] >= first && c.ep[p] < first + 4) {
          EXPECT_EQ(e.ep[p], c.ep[p]);
        }
      }
      EXPECT_EQ(fast::SortedEdges(e, first), fast::SortedEdges(c, first));
    }
  }
  const fast::Cubie solved;
  EXPECT_EQ(fast::SliceSorted(solved), fast::kSolvedSliceSorted);
  EXPECT_EQ(fast::UEdges(solved), fast::kSolvedUEdges);
  EXPECT_EQ(fast::DEdges(solved), fast::kSolvedDEdges);
  EXPECT_EQ(fast::CornerPerm(solved), 0);
  EXPECT_EQ(fast::UdEdgePerm(solved), 0);
  // Every seventh value is checked. Setting group 8 and reading SliceSorted returns the same
  // value, so the two coordinates agree for the slice edges.
  for (int v = 0; v < fast::kSortedEdges; v += 7) {
    fast::Cubie e;
    fast::SetSortedEdges(e, 8, v);
    EXPECT_EQ(fast::SliceSorted(e), v);
  }
}

// Each symmetry maps every move onto a move, the 16 are distinct and closed
// under products, and the diagonal turn maps moves to moves too.
TEST(FastCubie, SymmetriesMapMovesToMoves) {
  // Returns the index of the move whose cube equals c, or -1 if it is not a single move.
  auto moveOf = [](const fast::Cubie& c) {
    for (int m = 0; m < fast::kMoves; ++m)
      if (fast::MoveCube(m) == c) return m;
    return -1;
  };
  std::set<std::string> seen;
  for (int s = 0; s < fast::kSyms; ++s) {
    const fast::Cubie& sym = fast::SymCube(s);
    // Each symmetry times its listed inverse must be the identity.
    EXPECT_EQ(fast::Multiply(sym, fast::SymCube(fast::SymInverse(s))), fast::Cubie{});
    // The four piece arrays are joined into one key, so the set's size counts distinct symmetries.
    std::string key(sym.cp.begin(), sym.cp.end());
    key.insert(key.end(), sym.co.begin(), sym.co.end());
    key.insert(key.end(), sym.ep.begin(), sym.ep.end());
    key.insert(key.end(), sym.eo.begin(), sym.eo.end());
    seen.insert(key);
    for (int m = 0; m < fast::kMoves; ++m) {
      // Conjugating a move by a symmetry must give a move. Up/Down-axis moves, where the face
      // index mod 3 is 0, must stay on that axis.
      const int image = moveOf(fast::Conjugate(fast::MoveCube(m), sym));
      ASSERT_GE(image, 0) << "sym " << s << " move " << m;
      const bool onUdAxis = fast::FaceOf(m) % 3 == 0;
      EXPECT_EQ(fast::FaceOf(image) % 3 == 0, onUdAxis) << "sym " << s << " move " << m;
    }
  }
  EXPECT_EQ(seen.size(), 16u);
  for (int m = 0; m < fast::kMoves; ++m)
    EXPECT_GE(moveOf(fast::Conjugate(fast::MoveCube(m), fast::DiagonalTurn())), 0);
  const fast::Cubie d = fast::DiagonalTurn();
  EXPECT_EQ(fast::Multiply(fast::Multiply(d, d), d), fast::Cubie{});
}

}  // namespace
