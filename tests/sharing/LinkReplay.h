#pragma once
// Replaying what a link holds on cubes of the tests.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/MoveNotation.h"
#include "model/StandardNotation.h"
#include "model/WCube.h"
#include "sharing/ShareLink.h"

namespace sharing_test {

inline std::string Replayed(int order, const std::string& standard, model::WCube cube) {
  const auto blocks = model::ReadStandardText(order, standard);
  EXPECT_TRUE(blocks) << standard;
  if (blocks) {
    for (const auto& block : *blocks) model::ApplyBlock(cube, block, 0, 0, 0);
  }
  return cube.ExportColours();
}

// A cube scrambled by random layer turns and, at the end, a whole-cube turn,
// so that the solver finishes in another orientation than the solved cube's.
inline model::WCube Scrambled(int order, unsigned seed) {
  model::WCube cube(model::WCube::Scratch{}, order);
  std::mt19937 random(seed);
  for (int i = 0; i < 30; ++i) {
    cube.TurnLayer(static_cast<int>(random() % 3), static_cast<int>(random() % order), static_cast<int>(random() % 2), 0,
                   0, 0);
  }
  model::ApplyCommand(cube, "x", 0, 0, 0);
  return cube;
}

// The link of a scrambled cube and a few moves, read back: the setup must
// bring a solved cube to the scrambled one, the alg then to the cube after the moves.
inline void ExpectLinkReplays(int order) {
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

}  // namespace sharing_test
