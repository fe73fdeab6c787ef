// "rovan-cli solve ROUTE -": one facelet text per input line, results in
// order separated by blank lines, a bad line refused without ending the run,
// and an exit status that says whether every line was solved.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

#include "tests/fixtures/CliRunner.h"
#include "tests/fixtures/CubeOracle.h"

namespace {

// One batch run: its exit status, its standard output cut into blocks, and its standard error
// text.
struct Batch {
  int status;
  std::vector<std::string> blocks;  // stdout cut at blank lines
  std::string err;
};

Batch RunBatch(const std::string& route, const std::string& input) {
  // Named per test and process: ctest runs the tests of this file side by side.
  const std::string stem = ::testing::TempDir() + "rovan_batch_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                           std::to_string(getpid());
  const std::string inputPath = stem + "_in.txt";
  const std::string errPath = stem + "_err.txt";
  std::ofstream(inputPath) << input;
  // Standard input comes from the written file and standard error goes to a second file, so the
  // two streams are checked apart.
  const std::string redirect = " < " + cli_test::Quoted(inputPath) + " 2>" + cli_test::Quoted(errPath);
  const auto run = cli_test::RunCliText("solve " + route + " -", redirect.c_str());
  Batch batch{run.status, {}, ""};
  std::istringstream out(run.out);
  std::string block;
  // Each empty line closes a block. Example: "x\ny\n\nz\n" gives "x\ny\n" and "z\n".
  for (std::string line; std::getline(out, line);) {
    if (line.empty()) {
      batch.blocks.push_back(block);
      block.clear();
    } else {
      block += line + "\n";
    }
  }
  // Keeps a last block that no blank line closed.
  if (!block.empty()) batch.blocks.push_back(block);
  std::ifstream err(errPath);
  batch.err.assign(std::istreambuf_iterator<char>(err), {});
  return batch;
}

// Text after the first "name:" up to the end of its line; any space after the colon is kept. A
// missing field yields "<missing>".
std::string Field(const std::string& block, const std::string& name) {
  const size_t at = block.find(name + ":");
  if (at == std::string::npos) return "<missing>";
  const size_t start = at + name.size() + 1;
  return block.substr(start, block.find('\n', start) - start);
}

// Applies the block's turns and then its moves to the input, and checks that every face comes out
// one colour; order is 3 or 2.
bool BlockSolves(int order, const std::string& facelets, const std::string& block) {
  const std::string turned = oracle::Apply(order, facelets, Field(block, "turns"));
  return input::IsUniform(oracle::Apply(order, turned, Field(block, "moves")));
}

TEST(CliBatch, SolvesEveryLineInOrder) {
  std::mt19937 rng(5);
  const std::string a = oracle::RandomState(rng), b = oracle::RandomState(rng);
  const std::string two = oracle::Apply(2, oracle::Solved(2), "R U2 F' L D");
  // Blank lines are skipped; a line may end in CR LF and carry spaces around it.
  const Batch batch = RunBatch("advanced", a + "\n\n  " + two + " \r\n" + b + "\n");
  EXPECT_EQ(batch.status, 0) << batch.err;
  ASSERT_EQ(batch.blocks.size(), 3u);
  EXPECT_TRUE(BlockSolves(3, a, batch.blocks[0])) << batch.blocks[0];
  EXPECT_TRUE(BlockSolves(2, two, batch.blocks[1])) << batch.blocks[1];
  EXPECT_TRUE(BlockSolves(3, b, batch.blocks[2])) << batch.blocks[2];
  EXPECT_EQ(batch.err, "");
}

TEST(CliBatch, BadLinesAreRefusedAndTheRunGoesOn) {
  std::mt19937 rng(6);
  const std::string good = oracle::RandomState(rng);
  std::string twoUp = oracle::Solved();
  twoUp[13] = '0';  // a U colour on F: no such cube
  struct Row {
    const char* route;
    std::string bad;
    const char* refusal;  // the line's block says "refused: " and this; stderr says it too
    int status;
  };
  const Row rows[] = {
      {"beginner", twoUp, "魔方颜色设置有问题,请重新设置颜色!", 2},
      {"threestage", "0123", "FACELETS for order 3 must have 54 characters, not 4", 2},
      {"nxn", std::string(54, '7'), "FACELETS may hold only the colour digits 0 to 5 (U F R B L D), or only the letters U R F D L B", 2},
  };
  for (const Row& row : rows) {
    // Good, bad, good: the bad line gets only a refusal block, and the lines after it are still
    // solved.
    const Batch batch = RunBatch(row.route, good + "\n" + row.bad + "\n" + good + "\n");
    EXPECT_EQ(batch.status, row.status) << row.route;
    ASSERT_EQ(batch.blocks.size(), 3u) << row.route;
    EXPECT_TRUE(BlockSolves(3, good, batch.blocks[0])) << row.route << batch.blocks[0];
    EXPECT_EQ(batch.blocks[1], "refused: " + std::string(row.refusal) + "\n");
    EXPECT_TRUE(BlockSolves(3, good, batch.blocks[2])) << row.route << batch.blocks[2];
    // The stderr report starts with the line number of the refused input.
    EXPECT_EQ(batch.err.rfind("line 2: ", 0), 0u) << batch.err;
    EXPECT_NE(batch.err.find(row.refusal), std::string::npos) << batch.err;
  }
}

TEST(CliBatch, ByteOrderMarkAndLoneCarriageReturnsAreRead) {
  std::mt19937 rng(7);
  const std::string a = oracle::RandomState(rng), b = oracle::RandomState(rng);
  // A byte-order mark first, a lone CR as a separator and CR CR LF at the end must still read as
  // exactly two lines, with no empty one.
  const Batch batch = RunBatch("advanced", "\xEF\xBB\xBF" + a + "\r" + b + "\r\r\n");
  EXPECT_EQ(batch.status, 0) << batch.err;
  ASSERT_EQ(batch.blocks.size(), 2u);
  EXPECT_TRUE(BlockSolves(3, a, batch.blocks[0])) << batch.blocks[0];
  EXPECT_TRUE(BlockSolves(3, b, batch.blocks[1])) << batch.blocks[1];
}

TEST(CliBatch, ALineAboveTheLimitIsRefusedUnreadAndTheRunGoesOn) {
  std::mt19937 rng(8);
  const std::string good = oracle::RandomState(rng);
  // 70000 bytes exceed the 65536-byte limit, so the line is refused without being parsed and the
  // next line is solved.
  const Batch batch = RunBatch("nxn", std::string(70000, '0') + "\n" + good + "\n");
  EXPECT_EQ(batch.status, 2);
  ASSERT_EQ(batch.blocks.size(), 2u);
  EXPECT_EQ(batch.blocks[0], "refused: line longer than 65536 bytes; skipped\n");
  EXPECT_TRUE(BlockSolves(3, good, batch.blocks[1])) << batch.blocks[1];
  EXPECT_EQ(batch.err.rfind("line 1: line longer than 65536 bytes", 0), 0u) << batch.err;
}

// Nothing solved is no success: no line, no readable input, no writable output.
TEST(CliBatch, EmptyOrClosedInputAndClosedOutputAreFailures) {
  const Batch empty = RunBatch("nxn", "\n\n");
  EXPECT_EQ(empty.status, 2);
  EXPECT_TRUE(empty.blocks.empty());
  EXPECT_NE(empty.err.find("no facelet text on standard input"), std::string::npos) << empty.err;
  // <&- closes standard input in the shell, so reading fails outright rather than finding nothing.
  const auto closedIn = cli_test::RunCliText("solve nxn - <&-", cli_test::kMergeErrors);
  EXPECT_EQ(closedIn.status, 2) << closedIn.out;
  EXPECT_NE(closedIn.out.find("standard input cannot be read"), std::string::npos) << closedIn.out;
  // >&- closes standard output; echo $? prints the CLI's own status, 1 here rather than the 2 that
  // refused or missing input gives.
  const auto closedOut = cli_test::RunShellCommand("echo " + oracle::Solved() + " | " +
                                                   std::string(ROVAN_CLI_PATH) + " solve nxn - >&- 2>/dev/null; echo $?");
  EXPECT_EQ(closedOut.out, "1\n");
}

}  // namespace
