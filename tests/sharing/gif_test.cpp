// Animated GIFs decoded back: frame count, pauses, and the first and last
// frames against the still pictures of the start and end cubes.
#include <gtest/gtest.h>

#include <atomic>

#include "PictureDecode.h"
#include "model/MoveNotation.h"
#include "model/WCube.h"
#include "sharing/CubeDrawing.h"
#include "sharing/GifAnimation.h"
#include "sharing/Raster.h"

namespace {

// Returns the facelet string of a freshly built cube of that order.
std::string Solved(int order) { return model::WCube(model::WCube::Scratch{}, order).ExportColours(); }

// Returns the iso still at the given width, which the GIF's first and last frames are compared
// against.
sharing::Image Still(int order, const std::string& facelets, int width) {
  return sharing::Rasterise(
      sharing::DrawCube(order, facelets, sharing::PictureView::kIso, width, sharing::StandardScheme()));
}

TEST(GifAnimation, FramesStartAndEndOnTheStillPicturesOfBothCubes) {
  struct Case {
    int order;
    std::vector<std::string> tokens;
    int framesPerTurn;
  };
  const std::vector<Case> cases{{3, {"R", "U", "R'", "U'"}, 6}, {2, {"F2"}, 1}, {5, {"NR", "x", "MU"}, 4},
                                {7, {"D'", "N3F"}, 3}};
  for (const Case& c : cases) {
    model::WCube start(model::WCube::Scratch{}, c.order);
    model::ApplyCommand(start, "L", 0, 0, 0);  // not a solved start
    model::WCube end = start;
    int turns = 0;
    for (const auto& token : c.tokens) {
      model::ApplyCommand(end, token, 0, 0, 0);
      // A single token can expand into several blocks, and each block is animated as its own turn.
      // So turns counts blocks, not tokens.
      turns += static_cast<int>(model::BlocksOfToken(c.order, token)->size());
    }
    std::string problem;
    const auto plan =
        sharing::PlanAnimation(c.order, start.ExportColours(), c.tokens, 160, c.framesPerTurn, false, problem);
    ASSERT_TRUE(plan) << problem;
    EXPECT_EQ(plan->endFacelets, end.ExportColours());
    const auto bytes = sharing::MakeGif(*plan, sharing::StandardScheme());
    ASSERT_TRUE(bytes);
    const auto gif = sharing_test::DecodeGif(*bytes);
    ASSERT_TRUE(gif);
    // One frame shows the start, then framesPerTurn frames follow for each turn. For R U R' U' at
    // 6 frames per turn this is 1 + 4×6 = 25.
    ASSERT_EQ(static_cast<int>(gif->frames.size()), 1 + turns * c.framesPerTurn) << "order " << c.order;
    // The first and last frames are held longer than the others: 100 and 150 centiseconds.
    EXPECT_EQ(gif->delays.front(), 100);
    EXPECT_EQ(gif->delays.back(), 150);
    // The GIF's palette and coarser smoothing change edge pixels only.
    const int allowed = 160 * 160 / 25;
    EXPECT_LE(sharing_test::DifferentPixels(gif->frames.front(), Still(c.order, start.ExportColours(), 160), 48), allowed);
    EXPECT_LE(sharing_test::DifferentPixels(gif->frames.back(), Still(c.order, end.ExportColours(), 160), 48), allowed);
    // And the two are different cubes.
    EXPECT_GT(sharing_test::DifferentPixels(gif->frames.back(), Still(c.order, start.ExportColours(), 160), 48), allowed);
  }
}

TEST(GifAnimation, LargeOutputsAreRefusedBeforeAnyDrawing) {
  // 1022 turns at 30 frames each and 1024 pixels must be refused with a reason that mentions the
  // size, without drawing anything.
  std::vector<std::string> many(1022, "R");
  std::string problem;
  EXPECT_FALSE(sharing::PlanAnimation(3, Solved(3), many, 1024, 30, false, problem));
  EXPECT_NE(problem.find("too large"), std::string::npos) << problem;
  // 100 turns at 320 pixels in 6 frames each fit.
  EXPECT_TRUE(sharing::PlanAnimation(3, Solved(3), std::vector<std::string>(100, "U"), 320, 6, false, problem));
}

TEST(GifAnimation, BadRequestsAreRefusedWithAReason) {
  std::string problem;
  // The reason must quote the offending token.
  EXPECT_FALSE(sharing::PlanAnimation(3, Solved(3), {"R", "Q"}, 160, 6, false, problem));
  EXPECT_NE(problem.find("\"Q\""), std::string::npos);
  // Each of these must be refused: an order-2 colour string given with order 3, width 8, zero
  // frames per turn, and order 8.
  EXPECT_FALSE(sharing::PlanAnimation(3, Solved(2), {"R"}, 160, 6, false, problem));
  EXPECT_FALSE(sharing::PlanAnimation(3, Solved(3), {"R"}, 8, 6, false, problem));
  EXPECT_FALSE(sharing::PlanAnimation(3, Solved(3), {"R"}, 160, 0, false, problem));
  EXPECT_FALSE(sharing::PlanAnimation(8, Solved(3), {"R"}, 160, 6, false, problem));
  // As the log plays them: markers and unknown tokens pass as nothing.
  const auto plan = sharing::PlanAnimation(3, Solved(3), {"??", "R", "Q", "@@"}, 160, 6, true, problem);
  ASSERT_TRUE(plan);
  // Only R becomes a turn. The other three tokens add nothing.
  EXPECT_EQ(plan->turns.size(), 1u);
}

TEST(GifAnimation, StopsWhenAsked) {
  std::string problem;
  const auto plan = sharing::PlanAnimation(3, Solved(3), {"R", "U", "F"}, 96, 6, false, problem);
  ASSERT_TRUE(plan);
  int seen = 0;
  // Three turns at 6 frames each give 1 + 18 = 19 frames. Returning false once done reaches 5
  // stops the encoding, and no bytes are returned.
  const auto bytes = sharing::MakeGif(*plan, sharing::StandardScheme(), [&](int done, int total) {
    seen = done;
    EXPECT_EQ(total, 19);
    return done < 5;
  });
  EXPECT_FALSE(bytes);
  EXPECT_EQ(seen, 5);
}

}  // namespace
