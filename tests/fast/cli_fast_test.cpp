// rovan-cli solve fast as a user runs it: ever shorter checked solutions, the
// usual result lines, batch mode, and refusals.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "tests/fast/FastTablesFixture.h"
#include "tests/fixtures/CliRunner.h"
#include "tests/fixtures/CubeOracle.h"

namespace {


// Prefix that points the child process at the folder the fixture uses, quoted for the shell, so
// the CLI loads the same tables.
std::string Env() { return "ROVAN_FAST_TABLES=" + cli_test::Quoted(fasttest::Folder()) + " "; }

cli_test::CliRun FastWithTables(const std::string& arguments, const char* errors = cli_test::kDropErrors) {
  // Prepares the tables in this process first, so a build failure is reported here rather than
  // hidden in the CLI's output. The errors argument is appended to the command line.
  fasttest::Tables();
  return cli_test::RunShellCommand(Env() + ROVAN_CLI_PATH + " solve fast " + arguments + errors);
}

TEST(FastCli, ImprovedLinesShortenAndTheResultSolves) {
  std::mt19937 rng(9);
  const std::string facelets = oracle::RandomState(rng);
  const auto run = FastWithTables("--target 20 " + facelets);
  ASSERT_EQ(run.status, 0) << run.out;
  std::istringstream lines(run.out);
  std::string line;
  // Starts above any possible length so the first improved line passes the strictly-shorter check.
  // If no improved line appears, it stays 99 and the final check fails.
  int last = 99;
  std::string standard;
  while (std::getline(lines, line)) {
    // A prefix test. Removing the 10 characters of "improved: " leaves the milliseconds, the
    // length and then the move text.
    if (line.rfind("improved: ", 0) == 0) {
      std::istringstream words(line.substr(10));
      long ms = 0;
      int length = 0;
      words >> ms >> length;
      std::string moves;
      std::getline(words, moves);
      EXPECT_LT(length, last);
      last = length;
      EXPECT_TRUE(oracle::Solves(facelets, moves)) << line;
    }
    if (line.rfind("standard: ", 0) == 0) standard = line.substr(10);
  }
  // The last improved length must meet the target of 20.
  EXPECT_LE(last, 20);
  EXPECT_TRUE(oracle::Solves(facelets, standard)) << run.out;
}

TEST(FastCli, BatchAndRefusals) {
  std::mt19937 rng(10);
  const std::string a = oracle::RandomState(rng), b = oracle::RandomState(rng);
  // Feeds state a, a blank line, state b and a bad line to the "-" input. Two results and one
  // refusal must appear, and the refusal makes the exit status 2.
  const auto batch = cli_test::RunShellCommand("printf '%s\\n\\n%s\\nbad\\n' " + cli_test::Quoted(a) + " " +
                                               cli_test::Quoted(b) + " | " + Env() + ROVAN_CLI_PATH +
                                               " solve fast --target 21 - 2>/dev/null");
  EXPECT_EQ(batch.status, 2);
  std::size_t results = 0;
  // Each search restarts one past the last hit, so it counts every occurrence of the result
  // prefix.
  for (std::size_t at = batch.out.find("standard: "); at != std::string::npos; at = batch.out.find("standard: ", at + 1))
    ++results;
  EXPECT_EQ(results, 2u) << batch.out;
  EXPECT_NE(batch.out.find("refused: "), std::string::npos);

  std::string twisted = oracle::Solved();
  std::swap(twisted[8], twisted[9]);  // two stickers of a corner and an edge swapped
  // A zero or non-numeric time, a zero target, an impossible colouring, no state and two states:
  // each must be refused with status 2.
  const std::vector<std::string> bad = {"--seconds 0 " + a, "--seconds x " + a, "--target 0 " + a, twisted, "", a + " " + b};
  for (const auto& arguments : bad) EXPECT_EQ(FastWithTables(arguments).status, 2) << arguments;
  const auto help = cli_test::RunCliText("solve --help");
  EXPECT_NE(help.out.find("solve fast"), std::string::npos);
}

TEST(FastCli, SolvedCube) {
  const auto run = FastWithTables(oracle::Solved());
  EXPECT_EQ(run.status, 0);
  // The solved cube must print the program's already-solved message.
  EXPECT_NE(run.out.find("魔方已经复原"), std::string::npos) << run.out;
}

}  // namespace
