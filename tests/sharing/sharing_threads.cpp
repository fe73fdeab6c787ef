// The window makes an animation and a link's setup on two workers while the
// user may solve or turn on the window's thread: the three at once.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "model/MoveNotation.h"
#include "model/WCube.h"
#include "sharing/GifAnimation.h"
#include "sharing/ShareLink.h"

namespace {

std::string Scrambled(int order, const std::vector<std::string>& tokens) {
  model::WCube cube(model::WCube::Scratch{}, order);
  for (const auto& token : tokens) model::ApplyCommand(cube, token, 0, 0, 0);
  return cube.ExportColours();
}

TEST(SharingWorkers, AnimationLinkAndSolveRunTogether) {
  const std::string four = Scrambled(4, {"R", "NU", "F'", "D2", "r", "B"});
  std::optional<std::string> linkSetup, otherSetup;
  std::optional<std::vector<std::uint8_t>> gif;
  std::atomic<bool> stop{false};
  std::thread link([&] { linkSetup = sharing::SetupMoves(4, four); });
  std::thread animation([&] {
    std::string problem;
    const auto plan = sharing::PlanAnimation(4, four, {"R", "U", "NF", "x"}, 64, 3, false, problem);
    if (plan) gif = sharing::MakeGif(*plan, sharing::StandardScheme(), [&](int, int) { return !stop.load(); });
  });
  otherSetup = sharing::SetupMoves(3, Scrambled(3, {"R", "U", "F2", "L'"}));
  link.join();
  animation.join();
  EXPECT_TRUE(linkSetup);
  EXPECT_TRUE(otherSetup);
  EXPECT_TRUE(gif);

  // A stop asked from another thread ends the animation early.
  std::string problem;
  const auto plan = sharing::PlanAnimation(3, Scrambled(3, {}), std::vector<std::string>(200, "R"), 64, 6, false, problem);
  ASSERT_TRUE(plan);
  std::atomic<int> frames{0};
  std::optional<std::vector<std::uint8_t>> stopped = std::vector<std::uint8_t>{1};
  std::thread worker([&] {
    stopped = sharing::MakeGif(*plan, sharing::StandardScheme(), [&](int done, int) {
      frames = done;
      return !stop.load();
    });
  });
  while (frames.load() < 3) std::this_thread::yield();
  stop = true;
  worker.join();
  EXPECT_FALSE(stopped);
  EXPECT_LT(frames.load(), plan->FrameCount());
}

}  // namespace
