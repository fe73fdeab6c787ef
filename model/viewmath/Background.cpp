/*
 * Helps fit a background picture into the view: it rounds a side to a power of two, picks how a
 * file is loaded from its name, and sizes the quad that shows the picture at its aspect ratio.
 */
#include "model/viewmath/Background.h"

#include <algorithm>
#include <cmath>

namespace viewmath {

int PowerOfTwoSide(int side, int maxSize) {
  if (side > maxSize) return maxSize;
  if (side <= 1) return 1;
  // Rounds to the nearer power in log scale: 600 gives 2^9 = 512, 800 gives 2^10 = 1024.
  return 1 << static_cast<int>(std::lround(std::log2(static_cast<double>(side))));
}

BackgroundFileKind ClassifyBackgroundFile(const std::string& path) {
  // Extensions match anywhere in the path and in the listed cases only.
  auto has = [&](const char* part) { return path.find(part) != std::string::npos; };
  if (has(".jpg") || has(".JPG")) return BackgroundFileKind::Jpeg;
  if (has(".tga")) return BackgroundFileKind::NotLoaded;
  if (has(".bmp") || has(".BMP")) return BackgroundFileKind::Bitmap;
  // PNG pictures are taken at their own size, as bitmaps are.
  if (has(".png") || has(".PNG")) return BackgroundFileKind::Bitmap;
  return BackgroundFileKind::NotLoaded;
}

QuadHalfSize BackgroundQuad(double volumeWidth, double volumeHeight, int w, int h) {
  // Clamping to 1 keeps the divisions below finite for an empty picture.
  w = std::max(w, 1);
  h = std::max(h, 1);
  // The longer side gets a quarter of the volume: volume 400×300, picture 200×100 gives {100, 50}.
  // A square picture takes the height branch.
  if (h < w) {
    const double a = volumeWidth / 4;
    return {a, a * h / w};
  }
  const double b = volumeHeight / 4;
  return {b * w / h, b};
}

}  // namespace viewmath
