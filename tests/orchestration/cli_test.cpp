/*
 * Runs the built command-line program as a child process and checks its solve command from the
 * outside. RunCli captures stdout through a pipe, stderr through a temporary file, and the exit
 * status. Line pulls one labelled field out of stdout. The tests replay the printed turns and
 * moves on the cube oracle to check that they solve, and they compare refusal statuses, stderr
 * texts, help listings and the documented exit status.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/wait.h>

#include "tests/fixtures/CubeOracle.h"

namespace {

// status holds the child's exit code, or -1 when the pipe could not open or the child did not exit
// normally.
struct CliRun {
  int status;
  std::string out, err;
};

CliRun RunCli(const std::string& arguments) {
  // The file name carries this process id, so test processes sharing the temporary folder keep
  // their stderr apart; each call in one process reuses and truncates the same file.
  const std::string errFile = ::testing::TempDir() + "rovan_cli_stderr_" + std::to_string(getpid()) + ".txt";
  const std::string command = std::string(ROVAN_CLI_PATH) + " " + arguments + " 2>" + errFile;
  CliRun run{-1, "", ""};
  // popen runs the command through the shell, so the stderr redirection takes effect and the
  // arguments are split on spaces without quoting.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    // pclose waits for the child and returns the raw wait status; a child killed by a signal is
    // reported as -1.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  if (FILE* err = fopen(errFile.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), err)) run.err += buffer.data();
    fclose(err);
  }
  return run;
}

// The text after "name: " on its line.
std::string Line(const std::string& out, const std::string& name) {
  const size_t at = out.find(name + ": ");
  if (at == std::string::npos) return "<missing>";
  const size_t start = at + name.size() + 2;
  // When the value has no newline after it, find returns npos and substr clamps the length, so the
  // rest of the output is returned.
  return out.substr(start, out.find('\n', start) - start);
}

// Odd trials turn the cube as a whole first; each state is solved both with and without the
// no-formula option, and the printed turns are applied before the moves.
TEST(CliSolve, BeginnerSolvesWithBothMethods) {
  std::mt19937 rng(17);
  for (int trial = 0; trial < 6; ++trial) {
    std::string start = oracle::RandomState(rng);
    if (trial % 2) start = oracle::Apply(start, "x z");
    for (const char* method : {"", "--no-formula "}) {
      const CliRun run = RunCli(std::string("solve beginner ") + method + start);
      ASSERT_EQ(run.status, 0) << run.err;
      const std::string turned = oracle::Apply(start, Line(run.out, "turns"));
      const std::string moves = Line(run.out, "moves");
      EXPECT_EQ(moves.substr(0, 2), "??");
      EXPECT_EQ(moves.substr(moves.size() - 2), "@@");
      EXPECT_TRUE(oracle::Solves(turned, moves)) << method << start << "\n" << run.out;
    }
  }
}

// On a solved cube the layered route still prints the whole-cube turn y, while the no-formula
// route prints none; both list only the six stage markers.
TEST(CliSolve, SolvedCube) {
  const std::string solved = oracle::Solved();
  const CliRun layers = RunCli("solve beginner " + solved);
  EXPECT_EQ(layers.out, "turns: y\nmoves: ?? [1] [2] [3] [4] [5] [6] @@\nstandard: y\n");
  const CliRun noFormula = RunCli("solve beginner --no-formula " + solved);
  EXPECT_EQ(noFormula.out, "turns: \nmoves: ?? [1] [2] [3] [4] [5] [6] @@\nstandard: \n");
}

TEST(CliSolve, RefusalsAndUnusableArguments) {
  std::string twoUp = oracle::Solved();
  // With nine stickers to a face, index 13 is the second face's centre, so two faces end up
  // sharing a centre colour.
  twoUp[13] = '0';
  std::string flipped = oracle::Solved();
  // This swap keeps every colour count right, so it gets the cannot-solve text rather than the
  // colour text the twoUp row expects.
  std::swap(flipped[7], flipped[10]);
  // Two stickers of one corner swapped: a mirrored corner no cube can have.
  const std::string mirrored = "000000000112111111122222222333333333444444444555555555";
  struct Row {
    std::string arguments;
    int status;
    const char* err;  // expected stderr, or "" to skip the check
  };
  // Every refusal must exit with status 2 and print nothing on stdout; for order 4 and the
  // malformed argument lists, only that much is checked.
  const Row rows[] = {
      {"solve beginner " + twoUp, 2, "魔方颜色设置有问题,请重新设置颜色!\n"},
      {"solve beginner --no-formula " + flipped, 2, "无法复原魔方！请重新设置颜色\n"},
      {"solve beginner " + mirrored, 2, "无法复原魔方！请重新设置颜色\n"},
      {"solve beginner --no-formula " + mirrored, 2, "无法复原魔方！请重新设置颜色\n"},
      {"solve beginner " + oracle::Solved(5), 2, "高阶魔方无解\n"},
      {"solve beginner " + oracle::Solved(6), 2, "高阶魔方无解\n"},  // advanced solves 6 and 7
      {"solve beginner " + oracle::Solved(4), 2, ""},
      {"solve beginner 0123", 2, ""},
      {"solve beginner", 2, ""},
      {"solve beginner " + oracle::Solved() + " " + oracle::Solved(), 2, ""},
      {"solve layers " + oracle::Solved(), 2,
       "rovan-cli: unknown route \"layers\"; rovan-cli solve --help lists the routes\n"},
  };
  for (const auto& row : rows) {
    const CliRun run = RunCli(row.arguments);
    EXPECT_EQ(run.status, row.status) << row.arguments;
    EXPECT_EQ(run.out, "") << row.arguments;
    if (*row.err) {
      EXPECT_EQ(run.err, row.err) << row.arguments;
    }
  }
}

TEST(CliSolve, HelpListsTheRoutes) {
  for (const char* help : {"solve --help", "solve -h"}) {
    const CliRun run = RunCli(help);
    EXPECT_EQ(run.status, 0) << help;
    for (const char* route : {"beginner", "advanced", "petrus", "threestage", "nxn", "twophase"})
      EXPECT_NE(run.out.find(std::string("rovan-cli solve ") + route), std::string::npos) << route;
  }
}

// Status 1 of solve twophase is documented in the help and the manual page.
TEST(CliSolve, ExitStatusOneIsDocumented) {
  // The same phrase must follow the exit-status heading both in the program's help and in the
  // manual page in the source tree.
  const std::string reason = "stopped before the first solution";
  const CliRun run = RunCli("--help");
  const auto exitStatus = run.out.find("Exit status:");
  ASSERT_NE(exitStatus, std::string::npos) << run.out;
  EXPECT_NE(run.out.find(reason, exitStatus), std::string::npos) << run.out;
  std::ifstream page(std::string(ROVAN_SOURCE_DIR) + "/packaging/man/rovan-cli.6");
  const std::string text{std::istreambuf_iterator<char>(page), std::istreambuf_iterator<char>()};
  const auto status = text.find(".SH EXIT STATUS");
  ASSERT_NE(status, std::string::npos);
  EXPECT_NE(text.find(reason, status), std::string::npos);
}

// Both the default run and the fewest-moves option must print turns and moves that solve one
// seeded state.
TEST(CliSolve, AdvancedSolves) {
  std::mt19937 rng(23);
  const std::string start = oracle::RandomState(rng);
  for (const char* option : {"", "--fewest "}) {
    const CliRun run = RunCli(std::string("solve advanced ") + option + start);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(oracle::Solves(oracle::Apply(start, Line(run.out, "turns")), Line(run.out, "moves")));
  }
}

}  // namespace
