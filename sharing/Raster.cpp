/*
 * Draws a Drawing into an RGB Image by supersampling. Rasterise fills a canvas s times larger on
 * each side with the background, then paints the polygons in order with FillConvex, so later
 * polygons cover earlier ones. Each s × s block is then averaged into one output pixel.
 */
#include "sharing/Raster.h"

#include <algorithm>
#include <cmath>

namespace sharing {

namespace {

constexpr int kMaxCanvasSide = 3072;

// Fills the pixels whose centres lie inside a convex polygon, row by row: a
// row's span runs between the two edges it crosses.
void FillConvex(std::vector<Rgb>& pixels, int width, int height, const std::vector<Point>& points, double scale,
                Rgb colour) {
  if (points.size() < 3) return;
  double top = 1e30, bottom = -1e30;
  for (const Point& p : points) {
    top = std::min(top, p.y * scale);
    bottom = std::max(bottom, p.y * scale);
  }
  // A row is filled when its centre, row + 0.5, lies within [top, bottom]; a top of 2.3 gives a
  // first row of ceil(1.8) = 2.
  const int firstRow = std::max(0, static_cast<int>(std::ceil(top - 0.5)));
  const int lastRow = std::min(height - 1, static_cast<int>(std::floor(bottom - 0.5)));
  for (int row = firstRow; row <= lastRow; ++row) {
    const double y = row + 0.5;
    double left = 1e30, right = -1e30;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point a{points[i].x * scale, points[i].y * scale};
      const Point& next = points[(i + 1) % points.size()];
      const Point b{next.x * scale, next.y * scale};
      // A half-open test: a vertex on the row's centre line counts for one edge only, and
      // horizontal edges never match, so the division below never divides by zero.
      if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y)) {
        const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    if (left > right) continue;
    const int from = std::max(0, static_cast<int>(std::ceil(left - 0.5)));
    // Pixel x is covered when its centre x + 0.5 lies in [left, right), so two polygons sharing an
    // edge never both fill a pixel. For example, left 2.5 and right 5.5 fill pixels 2 to 4.
    const int to = std::min(width - 1, static_cast<int>(std::ceil(right - 0.5)) - 1);
    // std::max(from, to + 1) gives an empty range when the span covers no pixel centre.
    std::fill(pixels.begin() + row * width + from, pixels.begin() + row * width + std::max(from, to + 1), colour);
  }
}

}  // namespace

Image Rasterise(const Drawing& drawing, int supersample) {
  // Large pictures take fewer samples, so the working canvas stays within
  // kMaxCanvasSide on each side (some 28 MB) whatever the size asked for.
  const int side = std::max({drawing.width, drawing.height, 1});
  // A 320-pixel picture allows 3072 / 320 = 9, which is capped at the supersample asked for; a
  // 1500-pixel picture allows 2; above 3072 the quotient is 0, raised to 1.
  const int s = std::clamp(kMaxCanvasSide / side, 1, std::max(1, supersample));
  const int bigWidth = drawing.width * s, bigHeight = drawing.height * s;
  std::vector<Rgb> big(static_cast<std::size_t>(bigWidth) * static_cast<std::size_t>(bigHeight), drawing.background);
  for (const Polygon& polygon : drawing.polygons) {
    FillConvex(big, bigWidth, bigHeight, polygon.points, s, polygon.colour);
  }
  Image image{drawing.width, drawing.height, {}};
  image.rgb.resize(static_cast<std::size_t>(drawing.width) * static_cast<std::size_t>(drawing.height) * 3);
  const int samples = s * s;
  for (int y = 0; y < drawing.height; ++y) {
    for (int x = 0; x < drawing.width; ++x) {
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < s; ++dy) {
        const Rgb* row = &big[static_cast<std::size_t>((y * s + dy) * bigWidth + x * s)];
        for (int dx = 0; dx < s; ++dx) {
          r += row[dx].r;
          g += row[dx].g;
          b += row[dx].b;
        }
      }
      std::uint8_t* out = &image.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(drawing.width) + static_cast<std::size_t>(x)) * 3];
      // The rounded mean of the s² samples.
      out[0] = static_cast<std::uint8_t>((r + samples / 2) / samples);
      out[1] = static_cast<std::uint8_t>((g + samples / 2) / samples);
      out[2] = static_cast<std::uint8_t>((b + samples / 2) / samples);
    }
  }
  return image;
}

}  // namespace sharing
