#pragma once
// Drawings turned into pixels: each polygon filled at `supersample`² samples
// per pixel and averaged, so edges come out smooth. Pictures over 1024 pixels
// take fewer samples (and those over 3072 one), to bound the memory used.
#include <cstdint>
#include <vector>

#include "sharing/CubeDrawing.h"

namespace sharing {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // rows top first, 3 bytes a pixel
  Rgb At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return Rgb{rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

Image Rasterise(const Drawing& drawing, int supersample = 3);

}  // namespace sharing
