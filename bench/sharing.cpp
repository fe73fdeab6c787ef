// Pictures and animations: a still picture of each view, and the animated GIF
// of a 100-move sequence at 320 pixels (6 frames a turn), the size users share.
#include <benchmark/benchmark.h>

#include <random>

#include "model/MoveNotation.h"
#include "model/WCube.h"
#include "sharing/CubeDrawing.h"
#include "sharing/GifAnimation.h"
#include "sharing/PictureFormats.h"
#include "sharing/Raster.h"

namespace {

// Draws count tokens uniformly from the 18 face turns in standard notation; a fixed seed repeats
// the sequence, so the picture runs (seed 1) and the GIF runs (seed 3) always see the same moves.
std::vector<std::string> RandomFaceTurns(int count, unsigned seed) {
  static const char* kTurns[] = {"R", "R'", "R2", "U", "U'", "U2", "F", "F'", "F2",
                                 "L", "L'", "L2", "D", "D'", "D2", "B", "B'", "B2"};
  std::mt19937 random(seed);
  std::vector<std::string> tokens;
  for (int i = 0; i < count; ++i) tokens.push_back(kTurns[random() % 18]);
  return tokens;
}

void BM_PngPicture(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  // range(1) is cast to a PictureView; order 7 is drawn with views 0, 1 and 2.
  const auto view = static_cast<sharing::PictureView>(state.range(1));
  model::WCube cube(model::WCube::Scratch{}, order);
  // The 40-turn scramble is applied once, before the timed loop, so only drawing, rasterising and
  // PNG encoding are measured.
  for (const auto& token : RandomFaceTurns(40, 1)) model::ApplyCommand(cube, token, 0, 0, 0);
  const std::string facelets = cube.ExportColours();
  for (auto _ : state) {
    auto bytes = sharing::EncodePng(
        sharing::Rasterise(sharing::DrawCube(order, facelets, view, 320, sharing::StandardScheme())));
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_PngPicture)->Args({3, 0})->Args({7, 0})->Args({7, 1})->Args({7, 2})->Unit(benchmark::kMillisecond);

void BM_Gif100Moves(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  const std::string solved = model::WCube(model::WCube::Scratch{}, order).ExportColours();
  std::string problem;
  // Planning (320 pixels, 6 frames a turn, from solved) happens once, untimed; only MakeGif runs
  // inside the loop.
  const auto plan = sharing::PlanAnimation(order, solved, RandomFaceTurns(100, 3), 320, 6, false, problem);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto gif = sharing::MakeGif(*plan, sharing::StandardScheme());
    // A failed encode records 0 bytes; the kB counter reports the size from the last iteration.
    bytes = gif ? gif->size() : 0;
  }
  state.counters["frames"] = plan->FrameCount();
  state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_Gif100Moves)->Arg(3)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
