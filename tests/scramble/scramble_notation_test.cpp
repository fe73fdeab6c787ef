#include <gtest/gtest.h>

#include "model/ScrambleNotation.h"
#include "model/StandardNotation.h"
#include "model/WCube.h"

namespace {

using scramble::ScrambleTurn;

TEST(ScrambleNotation, JoinsTurnsOfOneLayer) {
  struct Row {
    int order;
    std::vector<ScrambleTurn> turns;
    const char* text;
  };
  const ScrambleTurn r{0, 2, 0}, u{1, 2, 0};  // R and U on the 3×3×3
  const Row rows[] = {
      {3, {}, ""},
      {3, {r}, "R"},
      {3, {r, r}, "R2"},
      {3, {r, r, r}, "R'"},
      {3, {u, r, r, r, r, u}, "U2"},  // four R come to nothing, the U on either side join
      {3, {r, {0, 0, 0}}, "R L'"},     // same axis, another layer: not joined
      {3, {{0, 1, 1}}, "M"},
      {4, {{0, 1, 0}, {2, 3, 1}}, "2L' F'"},
      {5, {{1, 2, 0}, {1, 3, 0}}, "3U 2U"},
      {2, {{2, 0, 1}, {2, 0, 1}}, "B2"},
  };
  for (const auto& row : rows) EXPECT_EQ(model::ScrambleStandardText(row.order, row.turns), row.text) << row.text;
}

// Read back and played on a solved cube, the text gives what the scramble gave.
TEST(ScrambleNotation, ReplaysToTheScrambledCube) {
  for (int order = 2; order <= 7; ++order) {
    for (bool keep : {false, true}) {
      for (std::uint32_t seed : {3u, 1700000000u}) {
        const auto turns = scramble::ScrambleTurns(order, 300, keep, seed);
        model::WCube scrambled(model::WCube::Scratch{}, order), replayed(model::WCube::Scratch{}, order);
        for (const ScrambleTurn& t : turns) scrambled.TurnLayer(t.axis, t.layer, t.dir, 0, 0, 0);
        const std::string text = model::ScrambleStandardText(order, turns);
        std::string bad;
        const auto blocks = model::ReadStandardText(order, text, &bad);
        ASSERT_TRUE(blocks) << "order " << order << ": " << bad;
        EXPECT_LT(blocks->size(), turns.size()) << "repeated turns are joined";
        for (const model::LayerBlock& b : *blocks) model::ApplyBlock(replayed, b, 0, 0, 0);
        EXPECT_EQ(replayed.ExportColours(), scrambled.ExportColours()) << "order " << order << " seed " << seed;
      }
    }
  }
}

}  // namespace
