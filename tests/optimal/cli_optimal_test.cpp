// rovan-cli solve optimal as a user runs it: the checked solution and its
// proof line, a budget that ends first, batch mode, and refusals.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "solvers/optimal/OptimalSearch.h"
#include "solvers/optimal/SortedSliceStore.h"
#include "tests/fast/FastTablesFixture.h"
#include "tests/fixtures/CliRunner.h"
#include "tests/fixtures/CubeOracle.h"

namespace {

// Prefix that points the CLI at the test fast-table folder through ROVAN_FAST_TABLES, quoted for
// the shell, with a trailing space so the executable path can follow directly.
std::string Env() { return "ROVAN_FAST_TABLES=" + cli_test::Quoted(fasttest::Folder()) + " "; }

cli_test::CliRun Optimal(const std::string& arguments) {
  // Called first so the fast tables exist in fasttest::Folder() before the separate CLI process
  // looks for them there.
  fasttest::Tables();
  return cli_test::RunShellCommand(Env() + ROVAN_CLI_PATH + " solve optimal --small-tables " + arguments +
                                   cli_test::kDropErrors);
}

// Returns the rest of the line that starts with label, whether that line opens the output or
// follows a newline, else "". Example: out "standard: R U\noptimal: yes\n" with label "optimal: "
// finds the newline at 13, so from is 13+1+9=23 and the result is "yes".
std::string Line(const std::string& out, const std::string& label) {
  const auto at = out.find("\n" + label);
  // Label on the very first line: rfind(label, 0) is a prefix test, and the line ends at the first
  // newline.
  if (at == std::string::npos) return out.rfind(label, 0) == 0 ? out.substr(label.size(), out.find('\n') - label.size()) : "";
  const auto from = at + 1 + label.size();
  return out.substr(from, out.find('\n', from) - from);
}

// Counts whitespace-separated tokens, here the moves of a solution line; empty text gives 0.
int Words(const std::string& text) {
  std::istringstream in(text);
  int n = 0;
  for (std::string w; in >> w;) ++n;
  return n;
}

TEST(OptimalCli, ShallowCubesAreProvenAndBatchSolvesEachLine) {
  // Seeded, so the same two cubes come back each run; six and seven random turns keep them shallow
  // enough to be proven quickly.
  std::mt19937 rng(261);
  const std::string a = oracle::Apply(oracle::Solved(), oracle::RandomFaceTurns(rng, 7));
  const std::string b = oracle::Apply(oracle::Solved(), oracle::RandomFaceTurns(rng, 6));
  for (const auto& facelets : {a, b}) {
    const auto run = Optimal(facelets);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string standard = Line(run.out, "standard: ");
    EXPECT_TRUE(oracle::Solves(facelets, standard)) << run.out;
    EXPECT_NE(run.out.find("\noptimal: yes\n"), std::string::npos) << run.out;
    // An in-process search on one thread with no upper-bound phase must prove the same optimal
    // length the CLI printed.
    optimal::Search search;
    optimal::Options options;
    options.threads = 1;
    options.upperSeconds = 0;
    const auto proven = search.Run(*fast::FromFacelets(facelets), fasttest::Tables(), options);
    ASSERT_TRUE(proven.moves);
    EXPECT_EQ(Words(standard), static_cast<int>(proven.moves->size())) << run.out;
  }
  // Four input lines: cube a, a blank line that is skipped, cube b, and "bad", which is refused.
  // The refusal makes the exit status 2, while both cubes are still proven.
  const auto batch = cli_test::RunShellCommand("printf '%s\\n\\n%s\\nbad\\n' " + cli_test::Quoted(a) + " " +
                                               cli_test::Quoted(b) + " | " + Env() + ROVAN_CLI_PATH +
                                               " solve optimal --small-tables - 2>/dev/null");
  EXPECT_EQ(batch.status, 2);
  std::size_t proven = 0;
  // Each search restarts one past the last hit, so every occurrence is counted once.
  for (std::size_t at = batch.out.find("optimal: yes"); at != std::string::npos; at = batch.out.find("optimal: yes", at + 1))
    ++proven;
  EXPECT_EQ(proven, 2u) << batch.out;
  EXPECT_NE(batch.out.find("refused: "), std::string::npos);
}

TEST(OptimalCli, ABudgetEndingFirstGivesTheLowerBound) {
  std::mt19937 rng(262);
  const std::string facelets = oracle::RandomState(rng);
  // Half a second on a random cube may or may not be enough to prove it, so both outcomes are
  // accepted below.
  const auto run = Optimal("--seconds 0.5 " + facelets);
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string standard = Line(run.out, "standard: ");
  EXPECT_TRUE(oracle::Solves(facelets, standard)) << run.out;
  if (run.out.find("\noptimal: no\n") != std::string::npos) {
    // When the proof is unfinished, the reported bound must be at least 1 and must not exceed the
    // length of the solution given.
    const int bound = std::stoi(Line(run.out, "lower bound: "));
    EXPECT_GE(bound, 1);
    EXPECT_LE(bound, Words(standard));
  } else {
    EXPECT_NE(run.out.find("\noptimal: yes\n"), std::string::npos) << run.out;
  }
}

TEST(OptimalCli, SolvedCubeRefusalsAndHelp) {
  const auto solved = Optimal(oracle::Solved());
  EXPECT_EQ(solved.status, 0);
  EXPECT_NE(solved.out.find("魔方已经复原"), std::string::npos) << solved.out;
  EXPECT_NE(solved.out.find("optimal: yes"), std::string::npos) << solved.out;

  std::string twisted = oracle::Solved();
  // Swaps the facelets at 8 and 9 of the solved text, a cube text this route is expected to
  // refuse.
  std::swap(twisted[8], twisted[9]);
  const std::string ok = oracle::Solved();
  // Each of these must be refused with status 2: zero seconds, a non-numeric budget, the swapped
  // cube, no cube, two cubes, and an order-4 cube.
  for (const std::string& arguments : {"--seconds 0 " + ok, "--seconds x " + ok, twisted, std::string(), ok + " " + ok,
                                       oracle::Solved(4)})
    EXPECT_EQ(Optimal(arguments).status, 2) << arguments;
  const auto help = cli_test::RunCliText("solve --help");
  EXPECT_NE(help.out.find("solve optimal"), std::string::npos);
  EXPECT_NE(help.out.find("--build-tables"), std::string::npos);
}

// The large table is built only on request: without it and without
// --build-tables the solve is refused with a message that says how; a file
// of that name that is not ours is never replaced.
TEST(OptimalCli, TheLargeTableIsBuiltOnlyOnRequestAndNeverOverAForeignFile) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("rovan-optimal-cli-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fasttest::Tables();
  // The folder gets only the fast tables, linked in, so the large table is absent and any file of
  // its name is one this test placed.
  fs::create_symlink(fs::absolute(fs::path(fasttest::Folder()) / fast::kTableFileName), folder / fast::kTableFileName);
  const std::string env = "ROVAN_FAST_TABLES=" + cli_test::Quoted(folder.string()) + " ";
  const std::string cube = cli_test::Quoted(oracle::Apply(oracle::Solved(), "R U F"));
  // Without --small-tables or --build-tables the solve exits 1, says how to build the table and
  // its size in MB, and writes nothing.
  const auto refused = cli_test::RunShellCommand(env + ROVAN_CLI_PATH + " solve optimal " + cube + " 2>&1");
  EXPECT_EQ(refused.status, 1) << refused.out;
  EXPECT_NE(refused.out.find("--build-tables"), std::string::npos) << refused.out;
  EXPECT_NE(refused.out.find(" MB"), std::string::npos) << refused.out;
  EXPECT_FALSE(fs::exists(folder / optimal::kSortedSliceFileName));

  const std::string foreign = "not a table, keep me\n";
  // A file that is not a table, placed at the large table's name.
  std::ofstream(folder / optimal::kSortedSliceFileName) << foreign;
  const auto blocked =
      cli_test::RunShellCommand(env + ROVAN_CLI_PATH + " solve optimal --build-tables " + cube + " 2>&1");
  EXPECT_EQ(blocked.status, 1) << blocked.out;
  // Refused either for the file in the way or for memory; in both cases it exits 1 and the file is
  // left byte for byte.
  EXPECT_TRUE(blocked.out.find(optimal::kSortedSliceFileName) != std::string::npos ||
              blocked.out.find("too little memory") != std::string::npos)
      << blocked.out;
  std::ifstream in(folder / optimal::kSortedSliceFileName);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), foreign);

  // Asking to build the large table while choosing the small tables is a usage error, status 2.
  EXPECT_EQ(cli_test::RunShellCommand(env + ROVAN_CLI_PATH + " solve optimal --build-tables --small-tables " + cube +
                                      " 2>/dev/null")
                .status,
            2);
  fs::remove_all(folder);
}

}  // namespace
