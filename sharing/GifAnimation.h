#pragma once
// An animated GIF of a move sequence played on a cube: the start cube, every
// turn in a few frames, the end cube; a pause on the first and last frame.
// Frames after the first hold only the rectangle that changed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/StandardNotation.h"
#include "sharing/FaceColours.h"

namespace sharing {

inline constexpr int kMinFramesPerTurn = 1;
inline constexpr int kMaxFramesPerTurn = 30;
inline constexpr int kDefaultFramesPerTurn = 6;
inline constexpr int kMaxAnimationSize = 1024;
// frames × width × height. 100 turns at 320 px and 6 frames a turn is 62 M;
// the limit keeps memory and time within minutes on a slow machine.
inline constexpr std::int64_t kMaxAnimationPixels = 600'000'000;

struct AnimationPlan {
  int order = 3;
  std::string startFacelets;
  std::string endFacelets;
  std::vector<model::LayerBlock> turns;  // one animated turn each
  int framesPerTurn = kDefaultFramesPerTurn;
  int width = 320;
  int FrameCount() const { return 1 + static_cast<int>(turns.size()) * framesPerTurn; }
};

// Reads the move tokens (the program's notation) for the cube and checks the
// size before any picture is drawn. Tokens the order does not know are left
// out when skipUnknown is set (as the move log's playback passes over them),
// refused otherwise. Nothing, with an English message in problem, when refused.
std::optional<AnimationPlan> PlanAnimation(int order, const std::string& facelets,
                                           const std::vector<std::string>& tokens, int width, int framesPerTurn,
                                           bool skipUnknown, std::string& problem);

// Called after each frame with the frames done and the total; returning false stops.
using FrameProgress = std::function<bool(int done, int total)>;

// The GIF file's bytes; nothing when stopped or when encoding failed.
std::optional<std::vector<std::uint8_t>> MakeGif(const AnimationPlan& plan, const FaceColours& colours,
                                                 const FrameProgress& progress = {});

}  // namespace sharing
