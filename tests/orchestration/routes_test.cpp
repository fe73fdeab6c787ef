/*
 * Table tests for the decision functions of the solve flow. They cover which route each solve
 * button takes by cube order and options, which message each solver's result code maps to, which
 * buttons are enabled, which commands pause playback, what the two-phase toggle does, and which
 * whole-cube turns each orientation index yields. Each test lists rows of inputs with their
 * expected outcome and loops over them, so a new case is one more row.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "solvers/orchestration/OrientationTurns.h"
#include "solvers/orchestration/SolveMessages.h"
#include "solvers/orchestration/SolveRoutes.h"
#include "solvers/twophase/TwoPhaseController.h"

namespace {

using namespace orchestration;

// For order 2 the options make no difference; for order 3 primary picks layered or no-formula for
// beginner and minStep picks Petrus or N×N for advanced; order 4 offers only the 4×4 check then
// N×N; orders 5 to 7 are refused by beginner and go to N×N for advanced.
TEST(SolveRoutes, WhichSolverRunsByOrderAndOption) {
  struct Row {
    int order, primary, minStep;
    Route beginner, advanced;
  };
  const Row rows[] = {
      {2, 0, 0, Route::kNxNBeginner, Route::kNxNAdvanced},
      {2, 1, 1, Route::kNxNBeginner, Route::kNxNAdvanced},
      {3, 0, 0, Route::kLayered, Route::kPetrus},
      {3, 1, 0, Route::kNoFormula, Route::kPetrus},
      {3, 0, 1, Route::kLayered, Route::kNxNAdvanced},
      {3, 1, 1, Route::kNoFormula, Route::kNxNAdvanced},
      {4, 0, 0, Route::kNotOffered, Route::kCheck444ThenNxN},
      {4, 1, 1, Route::kNotOffered, Route::kCheck444ThenNxN},
      {5, 0, 0, Route::kRefuseHighOrder, Route::kNxNAdvanced},
      {5, 0, 1, Route::kRefuseHighOrder, Route::kNxNAdvanced},
      {6, 0, 0, Route::kRefuseHighOrder, Route::kNxNAdvanced},
      {7, 1, 1, Route::kRefuseHighOrder, Route::kNxNAdvanced},
  };
  for (const auto& row : rows) {
    const SolveOptions options{row.primary, row.minStep};
    EXPECT_EQ(BeginnerRoute(row.order, options), row.beginner) << row.order;
    EXPECT_EQ(AdvancedRoute(row.order, options), row.advanced) << row.order;
  }
}

TEST(SolveRoutes, MessagesByResultCode) {
  // Layered codes 1 and 2 give the same two texts as Petrus codes 3 and 4; zero gives no message.
  EXPECT_EQ(MessageForLayered(0), "");
  EXPECT_EQ(MessageForLayered(1), "魔方颜色设置有问题,请重新设置颜色!");
  EXPECT_EQ(MessageForLayered(2), "无法复原魔方！请重新设置颜色");
  struct Row {
    int result;
    const char* message;
  };
  // For N×N, zero and positive results such as 57 give no message; -2 and -3 have texts of their
  // own, while -1 and -4 share the text of layered code 2.
  const Row nxn[] = {{0, ""},
                     {57, ""},
                     {-1, "无法复原魔方！请重新设置颜色"},
                     {-2, "无法复原魔方！请重新设置角块颜色"},
                     {-3, "无法复原魔方！请重新设置棱块颜色"},
                     {-4, "无法复原魔方！请重新设置颜色"}};
  for (const auto& row : nxn) EXPECT_EQ(MessageForNxN(row.result), row.message) << row.result;
  EXPECT_EQ(MessageForPetrus(0), "");
  EXPECT_EQ(MessageForPetrus(3), "魔方颜色设置有问题,请重新设置颜色!");
  EXPECT_EQ(MessageForPetrus(4), "无法复原魔方！请重新设置颜色");
  EXPECT_EQ(MessageForCheck444(0), "");
  EXPECT_EQ(MessageForCheck444(5), "无法复原魔方！请重新设置颜色");
}

TEST(SolveRoutes, ButtonEnabling) {
  // Order 2 always enables the first button, never the second, and keeps the third as it was;
  // order 3 enables all three; orders 4 to 7 disable the first two and keep the third.
  const SolveButtons off{false, false, false};
  const SolveButtons on{true, true, true};
  EXPECT_EQ(ButtonsForNewOrder(2, off), (SolveButtons{true, false, false}));
  EXPECT_EQ(ButtonsForNewOrder(2, on), (SolveButtons{true, false, true}));
  EXPECT_EQ(ButtonsForNewOrder(3, off), on);
  for (int order : {4, 5, 6, 7}) {
    EXPECT_EQ(ButtonsForNewOrder(order, on), (SolveButtons{false, false, true})) << order;
    EXPECT_EQ(ButtonsForNewOrder(order, off), off) << order;
  }
  // During a slow scramble all buttons are off; afterwards they match ButtonsForNewOrder applied
  // to all-on buttons, checked here for orders 3, 2 and 5.
  EXPECT_EQ(ButtonsDuringSlowScramble(), off);
  EXPECT_EQ(ButtonsAfterSlowScramble(3), on);
  EXPECT_EQ(ButtonsAfterSlowScramble(2), (SolveButtons{true, false, true}));
  EXPECT_EQ(ButtonsAfterSlowScramble(5), (SolveButtons{false, false, true}));
}

TEST(SolveRoutes, PausePlayback) {
  // The two solve commands leave playback running, while the two-phase, take-result, send and
  // fast-scramble commands pause it.
  EXPECT_FALSE(PausesPlayback(Command::kBeginner));
  EXPECT_FALSE(PausesPlayback(Command::kAdvanced));
  for (Command c : {Command::kTwoPhase, Command::kTakeResult, Command::kSend, Command::kFastScramble})
    EXPECT_TRUE(PausesPlayback(c));
  // Each of the two label pairs gives its own command code, and the third pair gives 0.
  EXPECT_EQ(PausePlaybackCommand("||", ">>"), 1019);
  EXPECT_EQ(PausePlaybackCommand("<<", "||"), 1020);
  EXPECT_EQ(PausePlaybackCommand("<<", ">>"), 0);
}

TEST(SolveRoutes, TwoPhaseToggle) {
  struct Row {
    int order;
    bool uniform, running, second, ready;
    TwoPhaseAction action;
  };
  // Order 5 is refused and a uniform cube gets nothing; otherwise an idle click starts and a click
  // during a run stops, except a second click before the tables are ready, which is ignored.
  const Row rows[] = {
      {5, false, false, false, false, TwoPhaseAction::kRefuseHighOrder},
      {3, true, false, false, true, TwoPhaseAction::kNothing},
      {3, true, true, false, true, TwoPhaseAction::kNothing},
      {3, false, false, false, false, TwoPhaseAction::kStart},
      {3, false, true, true, false, TwoPhaseAction::kIgnore},  // second click while tables build
      {3, false, true, true, true, TwoPhaseAction::kStop},
      {3, false, true, false, false, TwoPhaseAction::kStop},
  };
  for (const auto& r : rows)
    EXPECT_EQ(TwoPhaseToggle(r.order, r.uniform, r.running, r.second, r.ready), r.action);
}

TEST(OrientationTurns, Tables) {
  struct Row {
    int k;
    Turns turns;
  };
  // Out-of-range indices 24 and -1 give no turns, and so does index 3, which needs none.
  const Row layered[] = {{0, {"y"}},       {1, {"y2"}},       {2, {"y'"}},       {3, {}},
                         {4, {"x", "y"}},  {11, {"x2"}},      {14, {"x'", "y'"}}, {17, {"z", "y2"}},
                         {23, {"z'"}},     {24, {}},          {-1, {}}};
  for (const auto& row : layered) EXPECT_EQ(LayeredOrientationTurns(row.k), row.turns) << row.k;

  // Petrus indices are three-digit codes from 100 up; 7, below that range, gives no turns, and 100
  // needs none.
  const Row petrus[] = {{112, {"x", "y"}},         {100, {}},          {114, {"x", "y'"}}, {123, {"z'", "y2"}},
                        {132, {"x'", "y"}},  {145, {"z"}},       {152, {"z2", "y"}}, {7, {}}};
  for (const auto& row : petrus) EXPECT_EQ(PetrusOrientationTurns(row.k), row.turns) << row.k;

  // All six order-3 entries are listed, 0 to 5, using only x and z turns; 6 gives none.
  const Row order3[] = {{0, {}}, {1, {"x"}}, {2, {"x2"}}, {3, {"x'"}}, {4, {"z"}}, {5, {"z'"}}, {6, {}}};
  for (const auto& row : order3) EXPECT_EQ(NxNOrientation3Turns(row.k), row.turns) << row.k;

  // The table for other orders gives no turns at 0 and for the out-of-range 24 and -3.
  const Row order5[] = {{0, {}},          {1, {"y'"}},      {7, {"z'", "y"}}, {16, {"x'"}},
                        {19, {"z'", "y2"}}, {23, {"z"}},     {24, {}},          {-3, {}}};
  for (const auto& row : order5) EXPECT_EQ(NxNOrientationNTurns(row.k), row.turns) << row.k;
}

TEST(OrientationTurns, EvenOrderCounterTumblesRound) {
  // Each Next returns a pair of half turns cycling y2, z2, x2 and back to y2; Value reads 1 after
  // four calls, four steps round a cycle of three.
  EvenOrderCounter counter;
  const Turns expected[] = {{"y2", "y2"}, {"z2", "z2"}, {"x2", "x2"}, {"y2", "y2"}};
  for (const auto& turns : expected) EXPECT_EQ(counter.Next(), turns);
  EXPECT_EQ(counter.Value(), 1);
  // "启用" takes the same half turns by a random number.
  // Compared as texts: the same literal need not have one address in every build.
  const auto texts = [](int k) {
    const auto turns = twophase::ResultTurns(k);
    return std::array<std::string, 2>{turns[0], turns[1]};
  };
  using Pair = std::array<std::string, 2>;
  // Random numbers 0, 1 and 5 pick the same y2, z2 and x2 pairs the counter steps through.
  EXPECT_EQ(texts(0), (Pair{"y2", "y2"}));
  EXPECT_EQ(texts(1), (Pair{"z2", "z2"}));
  EXPECT_EQ(texts(5), (Pair{"x2", "x2"}));
}

}  // namespace
