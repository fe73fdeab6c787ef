/*
 * Drives the solve runner on facelet strings. RunBeginner and RunAdvanced return a SolveOutcome
 * holding a status, a message, whole-cube turns and log cells. The helpers replay an outcome on
 * the oracle, all cube turns first and then the final cells, and require a uniform cube, so the
 * tests check real solving rather than fixed move lists. Other tests cover refusals, the solved
 * cube, the no-formula route's upright turn, reading the order from the string length and the 4×4
 * check. RunAdvanced takes an EvenOrderCounter whose state the 4×4 test reads.
 */
#include <gtest/gtest.h>

#include <random>

#include "solvers/orchestration/SolveMessages.h"
#include "solvers/orchestration/SolveRunner.h"
#include "tests/fixtures/CubeOracle.h"

namespace {

using namespace orchestration;
using Status = SolveOutcome::Status;

// Six faces of nine stickers, each face one colour digit from 0 to 5.
const std::string kSolved = "000000000111111111222222222333333333444444444555555555";
// Fields are primary then minStep; primary 1 selects the no-formula route for order 3.
const SolveOptions kLayers{0, 0};
const SolveOptions kNoFormula{1, 0};

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : " ") + item;
  return out;
}

// The cube after every whole-cube turn of the route and then the log's moves.
std::string Played(int order, const std::string& start, const SolveOutcome& outcome) {
  // The whole-cube turns go first because the log's moves solve the cube as turned; both lists are
  // space-joined for the oracle.
  const std::string turned = oracle::Apply(order, start, Joined(AllCubeTurns(outcome)));
  return oracle::Apply(order, turned, Joined(FinalCells(outcome)));
}

void ExpectLoadedAndSolving(int order, const std::string& start, const SolveOutcome& outcome) {
  ASSERT_EQ(outcome.status, Status::kLoaded) << outcome.message;
  const Cells cells = FinalCells(outcome);
  // There must be at least the two markers, since the first and last cells are checked next.
  ASSERT_GE(cells.size(), 2u);
  EXPECT_EQ(cells.front(), "??");
  EXPECT_EQ(cells.back(), "@@");
  // Uniform faces are required rather than equality with kSolved, since a solve may end with the
  // cube turned as a whole.
  EXPECT_TRUE(input::IsUniform(Played(order, start, outcome)))
      << start << "\nturns: " << Joined(AllCubeTurns(outcome)) << "\nmoves: " << Joined(cells);
}

TEST(SolveRunner, BeginnerSolvesRandomStatesWithBothMethods) {
  std::mt19937 rng(321);
  for (int trial = 0; trial < 100; ++trial) {
    // Some states also turned as a whole, so the no-formula route turns the cube first.
    std::string start = oracle::RandomState(rng, 25);
    // trial % 3 splits the hundred trials into unturned starts, starts turned by x and starts
    // turned by z' y.
    if (trial % 3 == 1) start = oracle::Apply(start, "x");
    if (trial % 3 == 2) start = oracle::Apply(start, "z' y");
    ExpectLoadedAndSolving(3, start, RunBeginner(start, kLayers));
    ExpectLoadedAndSolving(3, start, RunBeginner(start, kNoFormula));
  }
}

TEST(SolveRunner, RefusedColouringsShowTheirMessage) {
  struct Row {
    const char* what;
    std::string text;
    const char* message;
  };
  // with overwrites single stickers and swapped exchanges pairs, both starting from the solved
  // string.
  auto with = [](std::initializer_list<std::pair<int, char>> changes) {
    std::string t = kSolved;
    for (auto [at, c] : changes) t[at] = c;
    return t;
  };
  auto swapped = [](std::initializer_list<std::pair<int, int>> swaps) {
    std::string t = kSolved;
    for (auto [a, b] : swaps) std::swap(t[a], t[b]);
    return t;
  };
  // Wrong colour counts get kMsgBadColours; twisted, flipped, swapped and mirrored pieces keep
  // every count valid and get kMsgCannotSolve.
  const Row rows[] = {
      {"equal centres", with({{13, '0'}}), kMsgBadColours},
      {"missing edge colours", with({{7, '5'}}), kMsgBadColours},
      {"missing corner colours", with({{8, '3'}}), kMsgBadColours},
      {"twisted corner", with({{8, '1'}, {11, '2'}, {18, '0'}}), kMsgCannotSolve},
      {"flipped edge", swapped({{7, 10}}), kMsgCannotSolve},
      {"swapped edges", swapped({{7, 5}, {10, 19}}), kMsgCannotSolve},
      // Two stickers of one corner swapped: its colours run the wrong way round.
      {"mirrored corner", swapped({{11, 18}}), kMsgCannotSolve},
      {"mirrored corner elsewhere", swapped({{0, 36}}), kMsgCannotSolve},
  };
  for (const auto& row : rows) {
    for (const SolveOptions& options : {kLayers, kNoFormula}) {
      const SolveOutcome outcome = RunBeginner(row.text, options);
      EXPECT_EQ(outcome.status, Status::kRefused) << row.what;
      EXPECT_EQ(outcome.message, row.message) << row.what;
      // A refusal carries neither whole-cube turns nor cells.
      EXPECT_TRUE(outcome.cubeTurns.empty()) << row.what;
      EXPECT_TRUE(outcome.cells.empty()) << row.what;
    }
  }
}

TEST(SolveRunner, SolvedCubeLoadsOnlyTheMarkers) {
  const Cells markers = {"??", "[1]", "[2]", "[3]", "[4]", "[5]", "[6]", "@@"};
  const SolveOutcome layers = RunBeginner(kSolved, kLayers);
  EXPECT_EQ(layers.cells, markers);
  EXPECT_EQ(layers.logTurns, Turns{"y"});  // attempt 0
  const SolveOutcome noFormula = RunBeginner(kSolved, kNoFormula);
  EXPECT_EQ(noFormula.cells, markers);
  EXPECT_TRUE(AllCubeTurns(noFormula).empty());
  // Recoloured solved cubes are uniform too and get the same result.
  const SolveOutcome turned = RunBeginner(oracle::Apply(kSolved, "z"), kNoFormula);
  EXPECT_EQ(turned.cells, markers);
  EXPECT_EQ(turned.cubeTurns, Turns{"z'"});
}

TEST(SolveRunner, NoFormulaTurnsTheUpAndDownColoursUpright) {
  struct Row {
    const char* turn;  // applied to a scrambled cube first
    Turns expected;
  };
  // x and x' both answer x', and z and z' both answer z', because only the up and down colours
  // need to lie on the up and down faces, either way round.
  const Row rows[] = {{"", {}},         {"x", {"x'"}},   {"x'", {"x'"}},    {"z", {"z'"}},
                      {"z'", {"z'"}},   {"y", {"y"}},    {"x y", {"z'", "y"}}};
  std::mt19937 rng(8);
  const std::string scrambled = oracle::RandomState(rng);
  for (const auto& row : rows) {
    const std::string start = oracle::Apply(scrambled, row.turn);
    const SolveOutcome outcome = RunBeginner(start, kNoFormula);
    EXPECT_EQ(outcome.cubeTurns, row.expected) << row.turn;
    const std::string upright = oracle::Apply(start, Joined(outcome.cubeTurns));
    // Index 4 is the first face's centre and 13 the second's; either colour of each pair is
    // accepted.
    EXPECT_TRUE(upright[4] == '0' || upright[4] == '5') << row.turn;
    EXPECT_TRUE(upright[13] == '1' || upright[13] == '3') << row.turn;
    ExpectLoadedAndSolving(3, start, outcome);
  }
}

TEST(SolveRunner, OrdersAndInput) {
  EvenOrderCounter counter;
  for (int order : {5, 6, 7}) {
    const std::string solved = oracle::Solved(order);
    // Beginner refuses orders 5, 6 and 7 with the high-order message.
    EXPECT_EQ(RunBeginner(solved, kLayers).message, kMsgHighOrder) << order;
  }
  // Orders 6 and 7 are solved by the N×N solver; a colouring it cannot solve keeps its message.
  for (int order : {6, 7}) {
    std::string start = oracle::Apply(order, oracle::Solved(order), "R N3U' F2 NL D B' MR");
    ExpectLoadedAndSolving(order, start, RunAdvanced(start, kLayers, counter));
    start = oracle::Apply(order, oracle::Solved(order), "R U F' L2 D B N3R NU2 MF' N3D B2 L' U' NR F D'");
    ExpectLoadedAndSolving(order, start, RunAdvanced(start, kLayers, counter));
    std::string bad = oracle::Solved(order);
    // Changing one sticker breaks the colour counts, so the N×N solver must refuse.
    bad[0] = '1';
    EXPECT_EQ(RunAdvanced(bad, kLayers, counter).status, Status::kRefused) << order;
  }
  // Order 4 has no beginner route; a wrong length, a digit beyond 5 or an empty string is bad
  // input.
  EXPECT_EQ(RunBeginner(oracle::Solved(4), kLayers).status, Status::kNotOffered);
  EXPECT_EQ(RunBeginner("0123", kLayers).status, Status::kBadInput);
  EXPECT_EQ(RunBeginner(std::string(54, '7'), kLayers).status, Status::kBadInput);
  EXPECT_EQ(RunAdvanced("", kLayers, counter).status, Status::kBadInput);
  // The order comes from the length: 54 = 6 × 3² and 294 = 6 × 7², while 55 is no 6n² and gives 0.
  EXPECT_EQ(OrderOfFacelets(kSolved), 3);
  EXPECT_EQ(OrderOfFacelets(std::string(294, '0')), 7);
  EXPECT_EQ(OrderOfFacelets(std::string(55, '0')), 0);
}

TEST(SolveRunner, FourByFourColouringIsCheckedFirst) {
  std::string twisted = oracle::Solved(4);
  twisted[15] = '1';  // the UFR corner turned in place: U, F, R stickers cycled
  twisted[19] = '2';
  twisted[32] = '0';
  EvenOrderCounter counter;
  // The twisted corner is refused by the 4×4 check, and the counter still reads 0 afterwards.
  const SolveOutcome refused = RunAdvanced(twisted, kLayers, counter);
  EXPECT_EQ(refused.status, Status::kRefused);
  EXPECT_EQ(refused.message, kMsgCannotSolve);
  EXPECT_EQ(counter.Value(), 0);
  // A solved cube passes the check; the N×N solver then loads an empty solution.
  const SolveOutcome solved = RunAdvanced(oracle::Solved(4), kLayers, counter);
  EXPECT_EQ(solved.cells, (Cells{"??", "@@"}));
  // The log turns are the counter's first pair, y2 y2, the same pair EvenOrderCounter's first Next
  // returns.
  EXPECT_EQ(solved.logTurns, (Turns{"y2", "y2"}));
}

// Routes through the solvers of the other folders: what they load solves.
TEST(SolveRunner, OtherSolversLoadSolvingMoves) {
  std::mt19937 rng(44);
  struct Row {
    int order;
    bool advanced;
    SolveOptions options;
  };
  // These rows run the other routes: N×N beginner and advanced for order 2, Petrus and N×N for
  // order 3 by minStep, the 4×4 check for order 4 and N×N for order 5.
  const Row rows[] = {{2, false, kLayers}, {2, true, kLayers},  {3, true, kLayers},
                      {3, true, {0, 1}},   {4, true, kLayers},  {5, true, kLayers}};
  for (const auto& row : rows) {
    const std::string start =
        oracle::Apply(row.order, oracle::Solved(row.order), oracle::RandomFaceTurns(rng, 20));
    EvenOrderCounter counter;
    const SolveOutcome outcome = row.advanced ? RunAdvanced(start, row.options, counter)
                                              : RunBeginner(start, row.options);
    ExpectLoadedAndSolving(row.order, start, outcome);
    // relabelX2 must be set for the even orders 2 and 4 in these rows and clear for the odd ones.
    EXPECT_EQ(outcome.relabelX2, row.order % 2 == 0) << row.order;
  }
}

}  // namespace
