// The window's advanced solve of a 4×4×4 or bigger loads the fast engine's
// tables from the folders it is given (never building them), so the reduced
// cube's last stage is the fast engine's.
#include <gtest/gtest.h>

#include <random>

#include "solvers/fast/TableStore.h"
#include "solvers/orchestration/SolveJob.h"
#include "tests/fast/FastTablesFixture.h"
#include "tests/nxn/NxNTestCube.h"

namespace {

using namespace orchestration;

TEST(SolveJob, BigCubeSolveLoadsTheFastTablesItIsGiven) {
  const std::string folder = fasttest::Folder();
  if (!fast::TableFilePresent({folder})) fasttest::Tables();  // built once, here, when missing
  std::mt19937 rng(25);
  SolveInput input;
  input.command = SolveCommand::kAdvanced;
  input.facelets = nxntest::RandomNet(4, rng);
  input.fastTableFolders = {folder};
  const SolveResult result = Solve(input, {}, {});
  ASSERT_EQ(result.outcome.status, SolveOutcome::Status::kLoaded) << result.outcome.message;
  EXPECT_NE(fast::ReadyTables(), nullptr);
  ASSERT_FALSE(result.outcome.summary.stages.empty());
  EXPECT_LE(result.outcome.summary.stages.back().moves, 20);
}

}  // namespace
