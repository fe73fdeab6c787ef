// alg.cubing.net links read back and replayed: the setup must bring a solved
// cube to the given cube and the alg must then reach the cube after the moves.
#include <gtest/gtest.h>

#include <random>

#include "model/MoveNotation.h"
#include "model/StandardNotation.h"
#include "model/WCube.h"
#include "sharing/ShareLink.h"

namespace {

std::string Replayed(int order, const std::string& standard, model::WCube cube) {
  const auto blocks = model::ReadStandardText(order, standard);
  EXPECT_TRUE(blocks) << standard;
  if (blocks) {
    for (const auto& block : *blocks) model::ApplyBlock(cube, block, 0, 0, 0);
  }
  return cube.ExportColours();
}

// A cube scrambled by random layer turns and, at the end, a whole-cube turn,
// so that the solver finishes in another orientation than the solved cube's.
model::WCube Scrambled(int order, unsigned seed) {
  model::WCube cube(model::WCube::Scratch{}, order);
  std::mt19937 random(seed);
  for (int i = 0; i < 30; ++i) {
    cube.TurnLayer(static_cast<int>(random() % 3), static_cast<int>(random() % order), static_cast<int>(random() % 2), 0,
                   0, 0);
  }
  model::ApplyCommand(cube, "x", 0, 0, 0);
  return cube;
}

TEST(ShareLink, SetupAndAlgReplayToTheCubesForEveryOrder) {
  for (int order = 2; order <= 7; ++order) {
    const model::WCube start = Scrambled(order, 40u + static_cast<unsigned>(order));
    const std::vector<std::string> log{"R", "U'", "F2", "y"};
    model::WCube end = start;
    for (const auto& token : log) model::ApplyCommand(end, token, 0, 0, 0);

    const auto setup = sharing::SetupMoves(order, start.ExportColours());
    ASSERT_TRUE(setup) << "order " << order;
    const std::string link = sharing::AlgCubingLink(order, *setup, model::ToStandardText(order, log));
    EXPECT_EQ(link.find(' '), std::string::npos);
    EXPECT_EQ(link.find('\''), std::string::npos);

    const auto shared = sharing::ReadAlgCubingLink(link);
    ASSERT_TRUE(shared) << link;
    EXPECT_EQ(shared->order, order);
    const model::WCube solved(model::WCube::Scratch{}, order);
    const std::string afterSetup = Replayed(order, shared->setup, solved);
    EXPECT_EQ(afterSetup, start.ExportColours()) << link;
    model::WCube atStart(model::WCube::Scratch{}, order);
    atStart.ImportColours(afterSetup);
    EXPECT_EQ(Replayed(order, shared->alg, atStart), end.ExportColours()) << link;
  }
}

TEST(ShareLink, SolvedCubeHasNoSetupAndImpossibleColoursNoLink) {
  const model::WCube solved(model::WCube::Scratch{}, 3);
  EXPECT_EQ(sharing::SetupMoves(3, solved.ExportColours()), std::string());
  EXPECT_EQ(sharing::AlgCubingLink(3, "", "R U R' U'"), "https://alg.cubing.net/?puzzle=3x3x3&alg=R_U_R-_U-");
  std::string twisted = solved.ExportColours();
  std::swap(twisted[8], twisted[9]);  // a corner's two stickers swapped
  EXPECT_FALSE(sharing::SetupMoves(3, twisted));
  EXPECT_FALSE(sharing::SetupMoves(3, "0123"));
}

TEST(ShareLink, ReadsOnlyWellFormedLinks) {
  const auto read = sharing::ReadAlgCubingLink("https://alg.cubing.net/?puzzle=4x4x4&setup=3Rw2_x-&alg=R%27_U");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->order, 4);
  EXPECT_EQ(read->setup, "3Rw2 x'");
  EXPECT_EQ(read->alg, "R' U");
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
