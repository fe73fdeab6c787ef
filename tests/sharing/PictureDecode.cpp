/*
 * Decodes PNG and GIF bytes into RGB images and counts the pixels where two such images differ.
 * PNG goes through libpng's simplified API straight into a packed buffer of three bytes per pixel.
 * GIF goes through giflib, using a read callback that pulls from the caller's vector. Every frame
 * is painted onto one canvas that persists across frames, so a transparent pixel keeps the earlier
 * frame's colour. A copy of the canvas is stored after each frame, together with that frame's
 * delay.
 */
#include "PictureDecode.h"

#include <gif_lib.h>
#include <png.h>

#include <cstdlib>
#include <cstring>

namespace sharing_test {

std::optional<sharing::Image> DecodePng(const std::vector<std::uint8_t>& bytes) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  // Reading the header fills in width and height. A false return means libpng does not accept the
  // bytes as a PNG.
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  // Setting RGB after the header makes libpng convert palette, grey or alpha input to three bytes
  // per pixel, and PNG_IMAGE_SIZE sizes the buffer to match. A 200×150 picture takes 90000 bytes.
  png.format = PNG_FORMAT_RGB;
  sharing::Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) return std::nullopt;
  return image;
}

namespace {
struct Reader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
};
int ReadFromVector(GifFileType* gif, GifByteType* out, int length) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  // The count is clamped to what is left in the vector, so giflib never reads past its end. Once
  // the vector is used up, n is 0.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length), reader->bytes->size() - reader->at);
  std::memcpy(out, reader->bytes->data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}
}  // namespace

std::optional<DecodedGif> DecodeGif(const std::vector<std::uint8_t>& bytes) {
  Reader reader{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, ReadFromVector, &error);
  if (!gif) return std::nullopt;
  // A global colour map is required, because frames without a map of their own fall back to it.
  if (DGifSlurp(gif) != GIF_OK || !gif->SColorMap) {
    DGifCloseFile(gif, &error);
    return std::nullopt;
  }
  DecodedGif decoded;
  sharing::Image canvas{gif->SWidth, gif->SHeight, {}};
  canvas.rgb.assign(static_cast<std::size_t>(gif->SWidth) * static_cast<std::size_t>(gif->SHeight) * 3, 0);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& frame = gif->SavedImages[i];
    const GifImageDesc& d = frame.ImageDesc;
    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    GraphicsControlBlock control{};
    // The default is no transparency. It is overwritten only when frame i carries a graphics
    // control block, which also supplies the delay.
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, i, &control);
    for (int y = 0; y < d.Height; ++y) {
      for (int x = 0; x < d.Width; ++x) {
        const int index = frame.RasterBits[y * d.Width + x];
        if (index == control.TransparentColor) continue;  // shows the frame before
        const GifColorType c = map->Colors[index];
        const std::size_t at = (static_cast<std::size_t>(d.Top + y) * static_cast<std::size_t>(canvas.width) +
                                static_cast<std::size_t>(d.Left + x)) * 3;
        canvas.rgb[at] = c.Red;
        canvas.rgb[at + 1] = c.Green;
        canvas.rgb[at + 2] = c.Blue;
      }
    }
    // The whole canvas is copied at this point, so the next frame paints over this frame's result.
    decoded.frames.push_back(canvas);
    decoded.delays.push_back(control.DelayTime);
  }
  DGifCloseFile(gif, &error);
  return decoded;
}

int DifferentPixels(const sharing::Image& a, const sharing::Image& b, int tolerance) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height;
  int count = 0;
  for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      // The uint8_t channels promote to int, so the difference can be negative before abs. The
      // break counts a pixel only once, however many of its channels differ.
      if (std::abs(a.rgb[i + k] - b.rgb[i + k]) > tolerance) {
        ++count;
        break;
      }
    }
  }
  return count;
}

}  // namespace sharing_test
