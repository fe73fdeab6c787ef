/*
 * Tests DiagnosePainting, which takes an order and a colour text and reports the first problem it
 * finds, the pieces it names, a corner twist, colour counts and a needed count. Each case starts
 * from a solved text or from a state exported after tokens are applied to a scratch WCube. With
 * then overwrites chosen sticker indexes, and the kind, pieces and twist are compared row by row,
 * with the row's label as the failure message. The 3×3×3 and 2×2×2 tables cover each kind. The
 * 4×4×4 case checks only colour counts.
 */
#include <gtest/gtest.h>

#include "input/PaintCheck.h"
#include "model/MoveNotation.h"
#include "model/WCube.h"

namespace {

using Kind = input::PaintProblem::Kind;

// Nine characters per face, where face f is all digit f. Index i lies on face i/9, row (i%9)/3,
// column i%3.
const std::string kSolved3 = "000000000111111111222222222333333333444444444555555555";

// The text with the characters at the given positions set.
std::string With(std::string text, std::initializer_list<std::pair<int, char>> cells) {
  // Pairs are written in order, so if an index is listed twice the later character wins.
  for (const auto& [at, c] : cells) text[at] = c;
  return text;
}

// A real state, its centres moved by slices and whole-cube turns too.
std::string Scrambled3(bool turnWhole = false) {
  // M and E move the centres off their home faces, so a check that assumed fixed centres would
  // fail on this state.
  model::WCube cube(model::WCube::Scratch{}, 3);
  for (const char* t : {"R", "U'", "F2", "L", "D", "B'", "R2", "U", "F'", "L2", "D'", "B", "M", "E'"})
    model::ApplyCommand(cube, t, 0, 0, 0);
  if (turnWhole) {
    for (const char* t : {"x", "y'", "z2"}) model::ApplyCommand(cube, t, 0, 0, 0);
  }
  return cube.ExportColours();
}

TEST(PaintCheck, FindsTheFirstProblemOfA3x3x3) {
  struct Row {
    const char* what;
    std::string text;
    Kind kind;
    std::vector<std::string> pieces;
    int twist;
  };
  const std::string s = Scrambled3();
  // In the scrambled state: UFR's and UF's stickers as they are, turned, and swapped.
  const char a = s[8], b = s[11], c = s[18];
  // The last row's two edge swaps and two corner swaps are legal together, so it expects kNone.
  const Row rows[] = {
      {"solved", kSolved3, Kind::kNone, {}, 0},
      {"scrambled", s, Kind::kNone, {}, 0},
      {"scrambled and turned whole", Scrambled3(true), Kind::kNone, {}, 0},
      {"one U cell painted F", With(kSolved3, {{0, '1'}}), Kind::kColourCounts, {}, 0},
      {"two centres alike", With(kSolved3, {{13, '0'}, {7, '1'}}), Kind::kSameCentres, {"U", "F"}, 0},
      {"edge of opposite colours", With(kSolved3, {{10, '5'}, {46, '1'}}), Kind::kImpossibleEdge, {"UF"}, 0},
      {"corner of opposite colours", With(kSolved3, {{11, '5'}, {45, '1'}}), Kind::kImpossibleCorner, {"UFR"}, 0},
      {"corner painted across", With(kSolved3, {{11, '3'}, {29, '1'}}), Kind::kMirroredCorner, {"UFR"}, 0},
      {"mirrored corner", With(kSolved3, {{11, '2'}, {18, '1'}}), Kind::kMirroredCorner, {"UFR"}, 0},
      {"two edges the same piece", With(kSolved3, {{19, '1'}, {16, '2'}}), Kind::kSameEdges, {"UF", "UR"}, 0},
      {"corner twisted clockwise", With(kSolved3, {{18, '0'}, {11, '2'}, {8, '1'}}), Kind::kTwistedCorner, {}, 2},
      {"corner twisted anticlockwise", With(kSolved3, {{11, '0'}, {18, '1'}, {8, '2'}}), Kind::kTwistedCorner, {},
       1},
      {"scrambled, corner twisted", With(s, {{8, c}, {11, a}, {18, b}}), Kind::kTwistedCorner, {}, 1},
      {"edge flipped", With(kSolved3, {{7, '1'}, {10, '0'}}), Kind::kFlippedEdge, {}, 0},
      {"scrambled, edge flipped", With(s, {{7, s[10]}, {10, s[7]}}), Kind::kFlippedEdge, {}, 0},
      {"two edges swapped", With(kSolved3, {{10, '2'}, {19, '1'}}), Kind::kSwappedPieces, {}, 0},
      {"scrambled, two edges swapped", With(s, {{7, s[5]}, {10, s[19]}, {5, s[7]}, {19, s[10]}}),
       Kind::kSwappedPieces, {}, 0},
      {"two corners and two edges swapped", With(kSolved3, {{10, '2'}, {19, '1'}, {11, '2'}, {18, '3'}, {20, '1'}, {27, '2'}}),
       Kind::kNone, {}, 0},
  };
  for (const auto& row : rows) {
    // needed is expected to be 9 on every 3×3×3 row, whatever the kind.
    const input::PaintProblem p = input::DiagnosePainting(3, row.text);
    EXPECT_EQ(p.kind, row.kind) << row.what;
    EXPECT_EQ(p.pieces, row.pieces) << row.what;
    EXPECT_EQ(p.twist, row.twist) << row.what;
    EXPECT_EQ(p.needed, 9) << row.what;
  }
}

TEST(PaintCheck, CountsEveryColour) {
  // Worked counts: two U cells become '1', so U has 7 and F has 11. Cell 50 on D becomes '4', so D
  // has 8 and L has 10. That gives {7, 11, 9, 9, 10, 8}.
  const auto p = input::DiagnosePainting(3, With(kSolved3, {{0, '1'}, {1, '1'}, {50, '4'}}));
  EXPECT_EQ(p.kind, Kind::kColourCounts);
  EXPECT_EQ(p.counts, (std::array<int, 6>{7, 11, 9, 9, 10, 8}));
}

// The 2×2×2 has no centres: its corners are judged by the colouring most of them agree on.
TEST(PaintCheck, JudgesTheCornersOfA2x2x2) {
  // Four characters per face, with the same face order as the 3×3×3 text.
  const std::string solved2 = "000011112222333344445555";
  model::WCube cube(model::WCube::Scratch{}, 2);
  for (const char* t : {"R", "U'", "F2", "L", "D", "B'", "R2", "U", "F'", "x", "y"}) model::ApplyCommand(cube, t, 0, 0, 0);
  const std::string s = cube.ExportColours();
  // UFR's stickers: U row 1 column 1, F row 0 column 1, R row 0 column 0.
  constexpr int u = 3, f = 5, r = 8;
  struct Row {
    const char* what;
    std::string text;
    Kind kind;
    std::vector<std::string> pieces;
    int twist;
  };
  const Row rows[] = {
      {"solved", solved2, Kind::kNone, {}, 0},
      {"scrambled and turned whole", s, Kind::kNone, {}, 0},
      {"one cell repainted", With(solved2, {{3, '5'}}), Kind::kColourCounts, {}, 0},
      {"corner twisted clockwise", With(solved2, {{r, '0'}, {f, '2'}, {u, '1'}}), Kind::kTwistedCorner, {}, 2},
      {"scrambled, corner twisted", With(s, {{u, s[r]}, {f, s[u]}, {r, s[f]}}), Kind::kTwistedCorner, {}, 1},
      {"scrambled, corner mirrored", With(s, {{u, s[f]}, {f, s[u]}}), Kind::kMirroredCorner, {"UFR"}, 0},
      {"two corners crossed", With(solved2, {{3, '1'}, {4, '0'}}), Kind::kImpossibleCorner, {"UFR"}, 0},
      {"two corners swapped", With(solved2, {{f, '2'}, {r, '3'}, {9, '1'}, {12, '2'}}), Kind::kNone, {}, 0},
  };
  // Here needed is 4 for every row.
  for (const auto& row : rows) {
    const input::PaintProblem p = input::DiagnosePainting(2, row.text);
    EXPECT_EQ(p.kind, row.kind) << row.what;
    EXPECT_EQ(p.pieces, row.pieces) << row.what;
    EXPECT_EQ(p.twist, row.twist) << row.what;
    EXPECT_EQ(p.needed, 4) << row.what;
  }
}

// The 4×4×4: the colour counts, and nothing more is claimed.
TEST(PaintCheck, FourByFourTellsTheColourCounts) {
  model::WCube four(model::WCube::Scratch{}, 4);
  const std::string solved4 = four.ExportColours();
  EXPECT_EQ(input::DiagnosePainting(4, solved4).kind, Kind::kNone);
  const auto p = input::DiagnosePainting(4, With(solved4, {{0, '2'}}));
  EXPECT_EQ(p.kind, Kind::kColourCounts);
  // Sixteen cells per face. Repainting cell 0 from '0' to '2' gives counts of 15, 16 and 17.
  EXPECT_EQ(p.counts, (std::array<int, 6>{15, 16, 17, 16, 16, 16}));
  // Two cells exchanged keep every count at 16, and no further check is made on this order, so
  // kNone is expected.
  EXPECT_EQ(input::DiagnosePainting(4, With(solved4, {{0, '1'}, {16, '0'}})).kind, Kind::kNone);
  // A text of the wrong length is no painting of the order: nothing to say.
  EXPECT_EQ(input::DiagnosePainting(3, solved4).kind, Kind::kNone);
}

}  // namespace
