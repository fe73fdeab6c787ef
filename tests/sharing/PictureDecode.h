#pragma once
// Reads pictures back for the tests: PNG through libpng, GIF through giflib
// with every frame laid over the one before, as a viewer shows it.
#include <cstdint>
#include <optional>
#include <vector>

#include "sharing/Raster.h"

namespace sharing_test {

std::optional<sharing::Image> DecodePng(const std::vector<std::uint8_t>& bytes);

struct DecodedGif {
  std::vector<sharing::Image> frames;  // as shown, one per frame
  std::vector<int> delays;             // centiseconds
};
std::optional<DecodedGif> DecodeGif(const std::vector<std::uint8_t>& bytes);

// Pixels whose colour differs from the other image's by more than `tolerance`
// in some channel; every pixel when the sizes differ.
int DifferentPixels(const sharing::Image& a, const sharing::Image& b, int tolerance);

}  // namespace sharing_test
