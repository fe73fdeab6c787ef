// alg.cubing.net links read back and replayed: the setup must bring a solved
// cube to the given cube and the alg must then reach the cube after the moves.
#include <gtest/gtest.h>

#include "LinkReplay.h"

#include "model/MoveNotation.h"
#include "model/StandardNotation.h"
#include "model/WCube.h"
#include "sharing/ShareLink.h"

namespace {

// Orders 2 and 3 run here. Orders 4 to 7 run in the slow test.
TEST(ShareLink, SetupAndAlgReplayToTheCubes) {
  for (int order : {2, 3}) sharing_test::ExpectLinkReplays(order);
}

TEST(ShareLink, SolvedCubeHasNoSetupAndImpossibleColoursNoLink) {
  const model::WCube solved(model::WCube::Scratch{}, 3);
  EXPECT_EQ(sharing::SetupMoves(3, solved.ExportColours()), std::string());
  // With an empty setup, the link has no setup parameter. Spaces become underscores and primes
  // become hyphens.
  EXPECT_EQ(sharing::AlgCubingLink(3, "", "R U R' U'"), "https://alg.cubing.net/?puzzle=3x3x3&alg=R_U_R-_U-");
  std::string twisted = solved.ExportColours();
  std::swap(twisted[8], twisted[9]);  // a corner's two stickers swapped
  // Both a colour string that no real cube can have and a string too short for order 3 must give
  // no setup.
  EXPECT_FALSE(sharing::SetupMoves(3, twisted));
  EXPECT_FALSE(sharing::SetupMoves(3, "0123"));
}

TEST(ShareLink, ReadsOnlyWellFormedLinks) {
  // When reading, _ becomes a space, and both - and %27 become a prime. The order is taken from
  // the NxNxN in puzzle=.
  const auto read = sharing::ReadAlgCubingLink("https://alg.cubing.net/?puzzle=4x4x4&setup=3Rw2_x-&alg=R%27_U");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->order, 4);
  EXPECT_EQ(read->setup, "3Rw2 x'");
  EXPECT_EQ(read->alg, "R' U");
  // Each of these must be rejected: another host, order 8, a non-cube puzzle, a broken percent
  // escape, and a parameter with no value.
  for (const char* bad : {"https://example.org/?alg=R", "https://alg.cubing.net/?puzzle=8x8x8&alg=R",
                          "https://alg.cubing.net/?puzzle=3x3x4&alg=R", "https://alg.cubing.net/?alg=R%2",
                          "https://alg.cubing.net/?alg"}) {
    EXPECT_FALSE(sharing::ReadAlgCubingLink(bad)) << bad;
  }
}

}  // namespace

#include "sharing/LogStart.h"

namespace {

TEST(LogStart, UndoesThePlayedMovesOnly) {
  const std::vector<std::string> log{"R", "??", "NU'", "F2", "x", "MR"};
  for (int order : {3, 5}) {
    for (int played = 0; played <= static_cast<int>(log.size()); ++played) {
      model::WCube start(model::WCube::Scratch{}, order);
      model::ApplyCommand(start, "B", 0, 0, 0);
      model::WCube now = start;
      for (int i = 0; i < played; ++i) model::ApplyCommand(now, log[static_cast<std::size_t>(i)], 0, 0, 0);
      EXPECT_EQ(sharing::CubeAtLogStart(order, now.ExportColours(), log, played), start.ExportColours())
          << "order " << order << ", " << played << " played";
    }
  }
}

}  // namespace
