// The geometry unit against the cube model and the independent sticker model:
// every layer turn of every order must move the stickers as both do.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "tests/fixtures/StickerOracle.h"
#include "model/StickerGeometry.h"
#include "model/WCube.h"

namespace {

using model::StickerMove;

// The permutation a colour-only cube model makes: each sticker is tagged by
// its index written in base 6 over four colourings (6^4 > 6·7²), and where
// the tags land tells where each sticker went.
StickerMove PermutationOf(int order, const std::function<std::string(const std::string&)>& turn) {
  const int count = model::StickerCount(order);
  std::vector<int> tags(count, 0);
  for (int digit = 0, weight = 1; digit < 4; ++digit, weight *= 6) {
    std::string text(count, '0');
    for (int i = 0; i < count; ++i) text[i] = static_cast<char>('0' + i / weight % 6);
    const std::string after = turn(text);
    for (int i = 0; i < count; ++i) tags[i] += (after[i] - '0') * weight;
  }
  return tags;
}

StickerMove CubeModelTurn(int order, int axis, int layer, int dir) {
  return PermutationOf(order, [&](const std::string& text) {
    model::WCube cube(model::WCube::Scratch{}, order);
    cube.ImportColours(text);
    cube.TurnLayer(axis, layer, dir, 0, 0, 0);
    return cube.ExportColours();
  });
}

bool IsPermutation(const StickerMove& move) {
  return std::set<int>(move.begin(), move.end()).size() == move.size() && !move.empty() &&
         *std::max_element(move.begin(), move.end()) == static_cast<int>(move.size()) - 1;
}

TEST(StickerGeometry, SpotsAndIndicesAgreeAtEveryOrder) {
  for (int order = 2; order <= 7; ++order) {
    ASSERT_EQ(model::StickerCount(order), 6 * order * order);
    for (int i = 0; i < model::StickerCount(order); ++i) {
      const model::StickerSpot spot = model::StickerAt(order, i);
      EXPECT_EQ(model::StickerIndexAt(order, spot), i) << order << " " << i;
      const int face = i / (order * order);
      EXPECT_EQ(spot.normal, model::FaceNormal(face));
      int along = 0;
      for (int a = 0; a < 3; ++a) along += spot.position[a] * spot.normal[a];
      EXPECT_EQ(along, order) << "sticker " << i << " is not on the surface";
    }
    // Inside the cube, off the grid or facing the wrong way: no sticker.
    EXPECT_EQ(model::StickerIndexAt(order, {{0, 0, 0}, {0, 1, 0}}), -1);
    EXPECT_EQ(model::StickerIndexAt(order, {{0, order, order}, {0, 1, 0}}), -1);
    EXPECT_EQ(model::StickerIndexAt(order, {{0, order, 0}, {0, -1, 0}}), -1);
  }
}

TEST(StickerGeometry, LayerTurnsMoveStickersAsTheCubeModelAndTheOracleDo) {
  for (int order = 2; order <= 7; ++order) {
    for (int axis = 0; axis < 3; ++axis) {
      for (int layer = 0; layer < order; ++layer) {
        for (int dir = 0; dir < 2; ++dir) {
          const StickerMove move = model::LayerTurn(order, axis, 1u << layer, dir);
          ASSERT_TRUE(IsPermutation(move));
          EXPECT_EQ(move, CubeModelTurn(order, axis, layer, dir)) << order << " " << axis << " " << layer << " " << dir;
          EXPECT_EQ(move, PermutationOf(order, [&](const std::string& text) {
                      oracle::StickerCube cube(order, text);
                      cube.Turn({axis, {layer}, dir});
                      return cube.Colours();
                    })) << order << " " << axis << " " << layer << " " << dir;
        }
      }
    }
  }
}

// The oracle's meaning of a token as a sticker move.
StickerMove OracleMove(int order, const std::string& token) {
  return PermutationOf(order, [&](const std::string& text) {
    oracle::StickerCube cube(order, text);
    EXPECT_TRUE(cube.Apply(token)) << token;
    return cube.Colours();
  });
}

TEST(StickerGeometry, FaceTurnsWholeTurnsAndMirrorsAtEveryOrder) {
  const char* kWholeLike[6] = {"y", "z", "x", "z'", "x'", "y'"};  // the whole cube turned as U F R B L D
  for (int order = 2; order <= 7; ++order) {
    for (int face = 0; face < 6; ++face) {
      const std::string letter(1, model::kFaceOrder[face]);
      EXPECT_EQ(model::FaceTurn(order, face, 1), OracleMove(order, letter)) << order << letter;
      EXPECT_EQ(model::FaceTurn(order, face, 2), OracleMove(order, letter + "2")) << order << letter;
      EXPECT_EQ(model::FaceTurn(order, face, 3), OracleMove(order, letter + "'")) << order << letter;
      EXPECT_EQ(model::WholeTurn(order, face, 1), OracleMove(order, kWholeLike[face])) << order << letter;
      EXPECT_EQ(model::Then(model::FaceTurn(order, face, 1), model::FaceTurn(order, face, 3)), model::Identity(order));
    }
    for (int axis = 0; axis < 3; ++axis) {
      const StickerMove mirror = model::Reflection(order, axis);
      ASSERT_TRUE(IsPermutation(mirror));
      EXPECT_EQ(model::Then(mirror, mirror), model::Identity(order));
      // A mirrored clockwise turn is the mirror image's anticlockwise turn.
      const int face = axis == 0 ? 2 : axis == 1 ? 0 : 1;
      const int opposite = axis == 0 ? 4 : axis == 1 ? 5 : 3;
      EXPECT_EQ(model::Then(model::Then(mirror, model::FaceTurn(order, face, 1)), mirror),
                model::FaceTurn(order, opposite, 3));
      for (int i = 0; i < model::StickerCount(order); ++i) {
        model::StickerSpot spot = model::StickerAt(order, i);
        spot.position[axis] = -spot.position[axis];
        spot.normal[axis] = -spot.normal[axis];
        EXPECT_EQ(mirror[model::StickerIndexAt(order, spot)], i);
      }
    }
  }
}

TEST(StickerGeometry, CubieStickersOfTheThreeByThree) {
  struct Case {
    const char* cubie;
    char face;
    int index;
  };
  const Case cases[] = {{"UF", 'U', 7},  {"UF", 'F', 10}, {"UFR", 'R', 18}, {"DBR", 'D', 53},
                        {"ULF", 'L', 38}, {"B", 'B', 31},  {"DL", 'L', 43},  {"UBL", 'B', 29}};
  for (const Case& c : cases) EXPECT_EQ(model::CubieSticker(3, c.cubie, c.face), c.index) << c.cubie << c.face;
  EXPECT_EQ(model::CubieSticker(3, "UF", 'R'), -1);  // not one of the cubie's faces
  EXPECT_EQ(model::CubieSticker(3, "UX", 'U'), -1);
  EXPECT_EQ(model::CubieSticker(4, "UF", 'U'), -1);  // even orders have no middle edge cubie
  EXPECT_EQ(model::CubieSticker(4, "UFR", 'U'), 15);
  for (int order = 2; order <= 7; ++order)
    for (int i = 0; i < model::StickerCount(order); ++i)
      for (int axis = 0; axis < 3; ++axis) {
        const int layer = model::LayerOf(order, i, axis);
        EXPECT_TRUE(layer >= 0 && layer < order);
      }
}

}  // namespace
