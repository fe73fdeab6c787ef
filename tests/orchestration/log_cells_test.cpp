/*
 * Tests the helpers that turn solver output into move-log cells and rewrite those cells. The
 * helpers split a solution string, wrap it in start and end markers, convert layered tokens,
 * relabel cells for an x2 turn, and rewrite every cell for a whole-cube rotation. The rotation
 * tests replay the rewritten cells on the oracle or on a WCube and compare the result with the
 * rotation applied on the other side, so any wrong mapping shows up as a different cube.
 */
#include <gtest/gtest.h>

#include <random>

#include "model/MoveLog.h"
#include "model/MoveNotation.h"
#include "model/MoveVocabulary.h"
#include "model/WCube.h"
#include "solvers/orchestration/LogCells.h"
#include "tests/fixtures/CubeOracle.h"

namespace {

using orchestration::Cells;

// Joins the cells from index from with single spaces; the markers stay in, so oracle::Apply
// receives them as well.
std::string Joined(const Cells& cells, size_t from = 0) {
  std::string out;
  for (size_t i = from; i < cells.size(); ++i) out += (out.empty() ? "" : " ") + cells[i];
  return out;
}

TEST(LogCells, SplitAndLoad) {
  // Runs of spaces yield no empty cells, and an empty string yields no cells at all.
  EXPECT_EQ(orchestration::SplitSolution("R U2  F' "), (Cells{"R", "U2", "F'"}));
  EXPECT_EQ(orchestration::SplitSolution(""), Cells{});
  // Loading always brackets the moves with the start and end markers, even when there are no
  // moves.
  EXPECT_EQ(orchestration::LoadSolution({}), (Cells{"??", "@@"}));
  EXPECT_EQ(orchestration::LoadSolution({"R", "[1]"}), (Cells{"??", "R", "[1]", "@@"}));
}

TEST(LogCells, LayeredTokens) {
  // "+" becomes a plain turn, "-" a prime and "*" a half turn, with "." between moves; the stage
  // markers come through as cells of their own.
  EXPECT_EQ(orchestration::LayeredTokensToCells("R+.U-.F*.[1]B+.[6]"),
            (Cells{"R", "U'", "F2", "[1]", "B", "[6]"}));
}

TEST(LogCells, RelabelX2) {
  Cells cells = {"??", "F", "U2", "B'", "D", "R", "L'", "y", "y'", "z", "E", "S'", "E2", "x2", "NF", "f", "[1]", "@@", "", "F"};
  // F and B swap, U and D swap, y, z, E and S reverse direction (their half turns stay), and R, L
  // and x2 keep their labels; the F after the end marker and the empty cell is left alone.
  orchestration::RelabelX2(cells, 4);
  EXPECT_EQ(cells, (Cells{"??", "B", "D2", "F'", "U", "R", "L'", "y'", "y", "z'", "E'", "S", "E2", "x2", "NB", "b", "[1]", "@@", "", "F"}));
}

TEST(LogCells, RotationExamples) {
  // By x, y2 becomes z2 and R on the x axis stays; by y, R becomes F; by y2, x and z reverse; a
  // log holding only markers is unchanged.
  Cells cells = {"??", "R", "y2", "@@"};
  orchestration::RotateLogCells(cells, "x", 3);
  EXPECT_EQ(cells, (Cells{"??", "R", "z2", "@@"}));
  cells = {"??", "R", "@@"};
  orchestration::RotateLogCells(cells, "y", 3);
  EXPECT_EQ(cells, (Cells{"??", "F", "@@"}));
  cells = {"??", "x", "z'", "x'", "@@"};
  orchestration::RotateLogCells(cells, "y2", 3);
  EXPECT_EQ(cells, (Cells{"??", "x'", "z", "x", "@@"}));
  cells = {"??", "@@"};
  orchestration::RotateLogCells(cells, "z", 3);
  EXPECT_EQ(cells, (Cells{"??", "@@"}));
}

// Turning cube and log together keeps the log's effect: the rotated cube with
// the rewritten moves ends as the rotation of the original result.
TEST(LogCells, RotationKeepsTheSolutionValid) {
  const char* kTokens[] = {"R", "L'", "U2", "D", "F'", "B2", "M", "E'", "S2", "x", "y'", "z2",
                           "x2", "y2", "z'", "r", "u'", "f", "M2", "E", "S'"};
  std::mt19937 rng(5);
  for (const char* r : {"x", "x2", "x'", "y", "y2", "y'", "z", "z2", "z'"}) {
    for (int trial = 0; trial < 20; ++trial) {
      Cells cells = {"??"};
      // Twelve random tokens go between the markers, played from a 15-move scramble, for each of
      // the nine rotations and twenty trials.
      for (int i = 0; i < 12; ++i) cells.push_back(kTokens[rng() % std::size(kTokens)]);
      cells.push_back("@@");
      const std::string start = oracle::RandomState(rng, 15);
      // before plays the log and then the rotation; after plays the rotation and then the
      // rewritten log, and the two must end equal.
      const std::string before = oracle::Apply(oracle::Apply(start, Joined(cells)), r);
      Cells rotated = cells;
      orchestration::RotateLogCells(rotated, r, 3);
      const std::string after = oracle::Apply(oracle::Apply(start, r), Joined(rotated));
      EXPECT_EQ(after, before) << r << ": " << Joined(cells) << " → " << Joined(rotated);
    }
  }
}

// The solution check replays the log as RotateLogCells rewrites it: for every
// token of every order and every whole-cube turn, the turned cube with the
// rewritten token ends as the turned result of the token. T6B has no token
// that turns the same layers about the other axes and is left as it is.
TEST(LogCells, EveryTokenMakesTheSamePhysicalTurnAfterEveryRotation) {
  for (int order = 2; order <= 7; ++order) {
    model::WCube start;
    start.Init(order);
    // A scrambled start makes a wrong rewrite show, since on a solved cube many different turns
    // would leave the same state.
    model::ApplySequence(start, "R U2 F' L D B2 NR u", 0, 0, 0);
    // Sticker turns are compared along with colours, so a rewrite that gets the colours right but
    // turns stickers differently still fails.
    auto state = [](const model::WCube& cube) { return cube.ExportColours() + cube.ExportStickerTurns(); };
    for (int i = 0; i < movelog::kWholeRotationCount; ++i) {
      const auto rotation = static_cast<movelog::WholeRotation>(i);
      const std::string r = movelog::RotationToken(rotation);
      const bool aboutZ = r[0] == 'z';
      for (const std::string& token : model::VocabularyOf(order)) {
        Cells cells = {"??", token, "@@"};
        orchestration::RotateLogCells(cells, r, order);
        if (token.rfind("T6B", 0) == 0 && !aboutZ) continue;
        model::WCube turnedFirst = start, turnedAfter = start;
        model::ApplyCommand(turnedFirst, r, 0, 0, 0);
        model::ApplyCommand(turnedFirst, cells[1], 0, 0, 0);
        model::ApplyCommand(turnedAfter, token, 0, 0, 0);
        model::ApplyCommand(turnedAfter, r, 0, 0, 0);
        ASSERT_EQ(state(turnedFirst), state(turnedAfter))
            << "order " << order << " " << r << " " << token << " -> " << cells[1];
      }
    }
  }
}

}  // namespace
