/*
 * Runs rovan-cli solve twophase as a separate process and checks its printed lines. Improvement
 * lines must get shorter and each must solve the net. The last three lines give whole-cube turns,
 * moves and a combined standard line. Bad nets and bad --seconds values must give status 2. A
 * batch read from standard input must end every line even when the budget is tiny.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <sstream>
#include <thread>

#include "FaceletModel.h"
#include "SharedTables.h"
#include "tests/fixtures/CliRunner.h"

namespace {

using twophase_test::kSolvedNet;
using twophase_test::Turned;

struct CliResult {
  int status = -1;
  std::vector<std::string> lines;
};

// Collects the program's exit status and splits its standard output into lines, one vector entry
// per line.
CliResult RunCli(const std::string& arguments) {
  twophase_test::ReadyTables();  // the table file beside rovan-cli exists from here on
  CliResult result;
  const cli_test::CliRun run = cli_test::RunCliText(arguments);
  result.status = run.status;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) result.lines.push_back(line);
  return result;
}

std::string After(const std::string& line, const std::string& prefix) {
  // Returns the text after the prefix, or the whole line in angle brackets so that a mismatch
  // shows in the failure message and cannot parse as moves; for example After("turns: x2 x2",
  // "turns: ") gives "x2 x2".
  return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : "<" + line + ">";
}

TEST(Cli, PrintsImprovementsThenTurnsAndMoves) {
  std::mt19937 rng(77);
  const std::string net = Turned(kSolvedNet, twophase_test::RandomFaceTurns(rng, 25));
  const CliResult r = RunCli("solve twophase --seconds 1 " + net);
  ASSERT_EQ(r.status, 0);
  ASSERT_GE(r.lines.size(), 4u);
  // Starts above any real length, so the first improvement passes the shorter-than check.
  int previous = 99;
  // Every line but the last three is read as "improved: MS LENGTH MOVES"; the remaining text after
  // the two numbers is the move text.
  for (std::size_t i = 0; i + 3 < r.lines.size(); ++i) {
    std::istringstream in(After(r.lines[i], "improved: "));
    long ms = -1;
    int length = -1;
    in >> ms >> length;
    std::string moves;
    std::getline(in, moves);
    EXPECT_GE(ms, 0);
    EXPECT_LT(length, previous);
    previous = length;
    EXPECT_TRUE(twophase_test::IsSolvedNet(Turned(net, moves))) << r.lines[i];
  }
  const std::string turns = After(r.lines[r.lines.size() - 3], "turns: ");
  const std::string moves = After(r.lines[r.lines.size() - 2], "moves: ");
  EXPECT_EQ(r.lines.back(), "standard: " + turns + " " + moves);
  // Each allowed pair is one half turn done twice, which leaves the cube's orientation as it was.
  EXPECT_TRUE(turns == "x2 x2" || turns == "y2 y2" || turns == "z2 z2") << turns;
  EXPECT_TRUE(twophase_test::IsSolvedNet(Turned(Turned(net, turns), moves))) << moves;
}

TEST(Cli, SolvedAndRefusedCubes) {
  const CliResult solved = RunCli("solve twophase " + kSolvedNet);
  EXPECT_EQ(solved.status, 0);
  ASSERT_GE(solved.lines.size(), 4u);
  // For a solved cube, the fourth line from the end carries the solved message and the moves line
  // is empty.
  EXPECT_EQ(solved.lines[solved.lines.size() - 4], "魔方已经复原");
  EXPECT_EQ(solved.lines[solved.lines.size() - 2], "moves: ");

  // A decimal time budget.
  const CliResult quick = RunCli("solve twophase --seconds 0.1 " + Turned(kSolvedNet, "R U2 F'"));
  EXPECT_EQ(quick.status, 0);
  ASSERT_FALSE(quick.lines.empty());
  ASSERT_GE(quick.lines.size(), 2u);
  // Even a tenth of a second must yield a non-empty solution for this three-move scramble.
  EXPECT_FALSE(After(quick.lines[quick.lines.size() - 2], "moves: ").empty());

  struct Case {
    std::string arguments;
    int status;
  };
  std::string flipped = kSolvedNet;
  // Swaps colours between U's facelet 7 and F's facelet 1, so the net still has nine stickers of
  // each colour but must be refused.
  flipped[7] = '1';
  flipped[10] = '0';
  const Case cases[] = {
      {"solve twophase " + flipped, 2},
      {"solve twophase 0123", 2},
      {"solve twophase --seconds 0 " + kSolvedNet, 2},
      {"solve twophase --seconds -1 " + kSolvedNet, 2},
      {"solve twophase --seconds 1e9 " + kSolvedNet, 2},
      {"solve twophase --seconds nan " + kSolvedNet, 2},
      {"solve twophase --seconds 0.5s " + kSolvedNet, 2},
      {"solve twophase --seconds", 2},
      {"solve twophase", 2},
  };
  // Every case exits with 2: nets that are unsolvable or too short, and --seconds values that are
  // zero, negative, too large, not a number, carry a unit, or are missing.
  for (const auto& c : cases) EXPECT_EQ(RunCli(c.arguments).status, c.status) << c.arguments;
}

// A budget far shorter than starting a thread: the stop may come before the
// search has begun. It must still end the search, line after line of a batch,
// also next to busy processes. A lost stop leaves a search running for minutes;
// the time limit here only turns such a hang into a failure.
TEST(Cli, TinyBudgetsAlwaysEndTheSearch) {
  // Readies the tables before the shell command starts, so the timed run does not build them.
  twophase_test::ReadyTables();
  std::mt19937 rng(2024);
  std::string lines;
  constexpr int kLines = 40;
  // Forty scrambled nets, separated by spaces; printf '%s\n' puts one per line, and the "-"
  // argument makes the CLI read them from standard input.
  for (int i = 0; i < kLines; ++i) lines += " " + Turned(kSolvedNet, twophase_test::RandomFaceTurns(rng, 30));

  // Two spinning threads keep processors busy, so the stop is more likely to arrive before the
  // search thread has started.
  std::atomic<bool> busy{true};
  std::vector<std::thread> load;
  for (int i = 0; i < 2; ++i)
    load.emplace_back([&busy] {
      while (busy.load(std::memory_order_relaxed)) {
      }
    });
  // timeout ends the run after 120 seconds and kills it 2 seconds later if needed; standard error
  // is discarded so only result lines are counted.
  const cli_test::CliRun run = cli_test::RunShellCommand("printf '%s\\n'" + lines + " | timeout -k 2 120 " +
                                                         ROVAN_CLI_PATH + " solve twophase --seconds 0.0001 - 2>/dev/null");
  busy.store(false);
  for (auto& thread : load) thread.join();

  // timeout's own exit status on a hang is neither 0 nor 1, so a lost stop fails here.
  ASSERT_TRUE(run.status == 0 || run.status == 1) << "status " << run.status << " after:\n" << run.out;
  int solved = 0, stopped = 0;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("standard: ", 0) == 0) ++solved;
    if (line == "refused: stopped before the first solution") ++stopped;
  }
  // Each input line must end in exactly one of the two outcomes, and the status is 1 exactly when
  // at least one line was stopped.
  EXPECT_EQ(solved + stopped, kLines) << run.out;
  EXPECT_EQ(run.status, stopped > 0 ? 1 : 0);
}

}  // namespace
