// The fast engine's controller as the solving form drives it: the box's texts,
// the best checked moves, refusals, stopping, and closing while it runs.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "solvers/orchestration/FastController.h"
#include "solvers/twophase/TwoPhaseSolver.h"
#include "tests/fast/FastTablesFixture.h"
#include "tests/fixtures/CubeOracle.h"
#include "tests/fixtures/Watchdog.h"

namespace {

using namespace std::chrono_literals;

// Polls every five milliseconds until the predicate holds; it has no timeout of its own.
template <class Pred>
void WaitFor(Pred pred) {
  while (!pred()) std::this_thread::sleep_for(5ms);
}

TEST(FastController, SolvesStopsAndKeepsTheBestCheckedSolution) {
  fasttest::Tables();
  test_support::Watchdog watchdog("the fast controller", 300s);
  std::mt19937 rng(12);
  const std::string facelets = oracle::RandomState(rng);
  orchestration::FastController controller({fasttest::Folder()});
  controller.Start(facelets);
  // Stop is called only once a first solution exists, and the final snapshot is read only after
  // running drops, so bestMoves no longer changes.
  WaitFor([&] { return controller.Snapshot().hasSolution; });
  controller.Stop();
  WaitFor([&] { return !controller.Snapshot().running; });
  const auto state = controller.Snapshot();
  std::string moves;
  for (const auto& m : state.bestMoves) moves += m + " ";
  EXPECT_TRUE(oracle::Solves(facelets, moves)) << moves;
  EXPECT_FALSE(state.rejected);
  // The box holds the same moves (line breaks aside).
  std::string box = state.text;
  // The box breaks its lines with CRLF; turning each break into a space, plus the one trailing
  // space, makes it match the space-joined moves.
  for (auto at = box.find("\r\n"); at != std::string::npos; at = box.find("\r\n")) box.replace(at, 2, " ");
  EXPECT_EQ(box + " ", moves);
}

TEST(FastController, RefusedColoursAndSolvedCube) {
  fasttest::Tables();
  test_support::Watchdog watchdog("the fast controller", 300s);
  orchestration::FastController controller({fasttest::Folder()});
  std::string bad = oracle::Solved();
  // Swapping these two stickers spoils the colouring, so the run ends refused and shows the colour
  // error text instead of moves.
  std::swap(bad[8], bad[9]);
  controller.Start(bad);
  WaitFor([&] { return !controller.Snapshot().running; });
  EXPECT_TRUE(controller.Snapshot().rejected);
  EXPECT_EQ(controller.Snapshot().text, twophase::kColourErrorText);

  // The same controller is started again after a refusal; a solved cube counts as a solution with
  // an empty move list.
  controller.Start(oracle::Solved());
  WaitFor([&] { return !controller.Snapshot().running; });
  EXPECT_TRUE(controller.Snapshot().hasSolution);
  EXPECT_TRUE(controller.Snapshot().bestMoves.empty());
  EXPECT_EQ(controller.Snapshot().text, twophase::kAlreadySolvedText);
}

TEST(FastController, ClosingWhileSearchingReturns) {
  fasttest::Tables();
  test_support::Watchdog watchdog("closing the fast controller", 300s);
  std::mt19937 rng(13);
  {
    orchestration::FastController controller({fasttest::Folder()});
    controller.Start(oracle::RandomState(rng));
    // The scope ends while the second run is searching, so the destructor must stop the search;
    // the test passes as long as it returns.
    controller.Start(oracle::RandomState(rng));  // replaces the first run
  }
  SUCCEED();
}

TEST(FastController, BoxTextBreaksLongLines) {
  // Each "U2" plus a separating space is three characters, so 40 × 3 − 1 = 119; the single break
  // must fall at offset 70 to 73.
  std::vector<int> moves(40, 1);  // "U2" forty times: 119 characters on one line
  const std::string text = orchestration::BoxText(moves);
  const auto br = text.find("\r\n");
  ASSERT_NE(br, std::string::npos);
  EXPECT_GE(br, 70u);
  EXPECT_LT(br, 74u);
  // Codes 0, 4 and 8 print as U, R2 and F', and a line this short is joined by single spaces with
  // no break.
  EXPECT_EQ(orchestration::BoxText({0, 4, 8}), "U R2 F'");
}

}  // namespace
