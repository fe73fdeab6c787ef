/*
 * Plans and encodes the move animation. PlanAnimation checks the inputs, turns each token into
 * layer blocks on a scratch cube and bounds the total pixel count; MakeGif then draws every frame
 * from that plan. Each frame is drawn as polygons, rasterised with a supersample factor of 2,
 * mapped to indices of a Palette built from the face colours, and handed to GifWriter, which
 * appends GIF bytes to a vector in memory. GifWriter keeps the previous frame, so later frames
 * carry only their changed rectangle, with unchanged pixels set to the reserved transparent index.
 * Once a giflib call fails, the writer ignores later frames and Finish returns nothing.
 */
#include "sharing/GifAnimation.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "model/WCube.h"
#include "sharing/CubeDrawing.h"
#include "sharing/Raster.h"

namespace sharing {

namespace {

// GIF frame delays are in centiseconds, so the start cube holds for one second and the end cube
// for one and a half.
constexpr int kStartPause = 100;  // centiseconds shown on the first frame
constexpr int kEndPause = 150;    // on the last
// Spread over the frames of one turn; see turnDelay in MakeGif.
constexpr int kTurnTime = 36;     // centiseconds one turn takes
constexpr int kSupersample = 2;
// The palette index a frame after the first uses for "as before" (transparent).
constexpr GifPixelType kUnchanged = 255;

// Every colour a frame can hold: the picture's own colours and, for the
// smoothed edges between two of them, three blends of each pair.
struct Palette {
  // Index order is the GIF colour table order: the three fixed colours, then the face colours not
  // already present, then the blends.
  std::vector<Rgb> colours;
  // Maps a packed 0xRRGGBB key to the index chosen for it, so each distinct rasterised colour is
  // searched only once.
  std::unordered_map<std::uint32_t, std::uint8_t> nearest;

  explicit Palette(const FaceColours& faces) {
    // There are at most nine base colours, so the palette holds at most 9 + 36 × 3 = 117 entries
    // and never reaches kUnchanged.
    std::vector<Rgb> base{kBackgroundColour, kBodyColour, kInnerColour};
    for (const Rgb& c : faces) {
      // Duplicates are dropped so that no colour is blended with itself.
      if (std::find(base.begin(), base.end(), c) == base.end()) base.push_back(c);
    }
    colours = base;
    for (std::size_t i = 0; i < base.size(); ++i) {
      for (std::size_t j = i + 1; j < base.size(); ++j) {
        for (int quarter = 1; quarter <= 3; ++quarter) {
          auto mix = [&](std::uint8_t a, std::uint8_t b) {
            // A rounded weighted average that moves from a towards b; for a = 255, b = 24 and
            // quarter 1 it gives (765 + 24 + 2) / 4 = 197.
            return static_cast<std::uint8_t>((a * (4 - quarter) + b * quarter + 2) / 4);
          };
          colours.push_back(Rgb{mix(base[i].r, base[j].r), mix(base[i].g, base[j].g), mix(base[i].b, base[j].b)});
        }
      }
    }
  }

  std::uint8_t IndexOf(Rgb c) {
    const std::uint32_t key = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    if (auto found = nearest.find(key); found != nearest.end()) return found->second;
    std::size_t best = 0;
    int bestDistance = 1 << 30;
    // A linear search by squared RGB distance. On a tie the earlier index wins, since only a
    // strictly smaller distance replaces best. Smoothed pixels that match no blend exactly land on
    // the nearest entry.
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const int dr = c.r - colours[i].r, dg = c.g - colours[i].g, db = c.b - colours[i].b;
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    return nearest[key] = static_cast<std::uint8_t>(best);
  }
};

// The giflib output callback: UserData is the writer's bytes_ vector, and returning the full
// length tells giflib that every byte was taken.
int WriteToVector(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

// The constructor writes the header, the global colour table and the looping extension. Frame
// appends one image per call, and Finish closes the file and hands over the bytes. ok_ turns false
// on the first failed giflib call and stays false.
class GifWriter {
 public:
  GifWriter(int width, int height, const std::vector<Rgb>& colours) : width_(width), height_(height) {
    int error = 0;
    // bytes_ is passed as user data, so WriteToVector appends to this object's own vector.
    gif_ = EGifOpen(&bytes_, WriteToVector, &error);
    if (!gif_) return;
    std::array<GifColorType, 256> table{};
    // Table entries past the palette stay black; index kUnchanged is never filled from the
    // palette.
    for (std::size_t i = 0; i < colours.size() && i < kUnchanged; ++i) {
      table[i] = GifColorType{colours[i].r, colours[i].g, colours[i].b};
    }
    ColorMapObject* map = GifMakeMapObject(256, table.data());
    // GIF89a is required for the graphics control and application extensions written later.
    EGifSetGifVersion(gif_, true);
    // An 8-bit, 256-entry global table with background index 0, the white background; no frame
    // carries its own table.
    ok_ = map && EGifPutScreenDesc(gif_, width, height, 8, 0, map) == GIF_OK;
    GifFreeMapObject(map);
    // Loop for ever.
    static const GifByteType kLoop[3] = {1, 0, 0};
    // The NETSCAPE2.0 application block: sub-block id 1, then a 16-bit little-endian loop count of
    // 0, which viewers read as repeat without end.
    ok_ = ok_ && EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
          EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") == GIF_OK && EGifPutExtensionBlock(gif_, 3, kLoop) == GIF_OK &&
          EGifPutExtensionTrailer(gif_) == GIF_OK;
  }
  ~GifWriter() {
    // This only runs with an open file when Finish was never called; the bytes are then discarded.
    if (gif_) EGifCloseFile(gif_, nullptr);
  }

  // Writes the part of the frame that differs from the one before; inside
  // it, unchanged pixels are transparent, which compresses into long runs.
  void Frame(const std::vector<std::uint8_t>& pixels, int delay) {
    if (!ok_) return;
    int left = 0, top = 0, right = width_ - 1, bottom = height_ - 1;
    // The first frame has no previous one, so it is written whole and opaque.
    const bool delta = !previous_.empty();
    if (delta) ChangedRectangle(pixels, left, top, right, bottom);
    // DISPOSE_DO_NOT leaves each frame on screen under the next one, which lets the transparent
    // pixels of a delta frame show the earlier picture.
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay, delta ? kUnchanged : NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    ok_ = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
          EGifPutImageDesc(gif_, left, top, right - left + 1, bottom - top + 1, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line;
    for (int y = top; ok_ && y <= bottom; ++y) {
      line.assign(pixels.begin() + y * width_ + left, pixels.begin() + y * width_ + right + 1);
      if (delta) {
        for (int x = left; x <= right; ++x) {
          const std::size_t i = static_cast<std::size_t>(y * width_ + x);
          // Pixels equal to the last frame become transparent even inside the rectangle, which
          // gives long runs of one index.
          if (pixels[i] == previous_[i]) line[static_cast<std::size_t>(x - left)] = kUnchanged;
        }
      }
      ok_ = EGifPutLine(gif_, line.data(), static_cast<int>(line.size())) == GIF_OK;
    }
    // The whole frame is kept, not the sub-image, so the next comparison is made against what the
    // viewer shows.
    previous_ = pixels;
  }

  std::optional<std::vector<std::uint8_t>> Finish() {
    if (!gif_) return std::nullopt;
    // Closing writes the GIF trailer through WriteToVector, so bytes_ is complete only after this
    // call. Because gif_ is then nulled, a second Finish returns nothing and the destructor does
    // nothing.
    const bool closed = EGifCloseFile(gif_, nullptr) == GIF_OK;
    gif_ = nullptr;
    if (!ok_ || !closed) return std::nullopt;
    return std::move(bytes_);
  }

 private:
  // The smallest rectangle holding every changed pixel; one pixel when none changed.
  void ChangedRectangle(const std::vector<std::uint8_t>& pixels, int& left, int& top, int& right, int& bottom) const {
    left = width_;
    top = height_;
    right = -1;
    bottom = -1;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * width_ + x);
        if (pixels[i] == previous_[i]) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    // With no change at all, a fully transparent 1×1 frame is still written at the corner, so that
    // frame's delay is kept.
    if (right < 0) left = top = right = bottom = 0;
  }

  GifFileType* gif_ = nullptr;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint8_t> previous_;
  int width_, height_;
  bool ok_ = false;
};

// The signed angle of a whole block, positive for dir 1; 2 quarters with dir 0 give -180.
double TurnDegrees(const model::LayerBlock& turn) { return 90.0 * turn.quarters * (turn.dir == 1 ? 1 : -1); }

}  // namespace

std::optional<AnimationPlan> PlanAnimation(int order, const std::string& facelets,
                                           const std::vector<std::string>& tokens, int width, int framesPerTurn,
                                           bool skipUnknown, std::string& problem) {
  if (order < model::kMinOrder || order > model::kMaxOrder) {
    problem = "the order must be 2 to 7";
    return std::nullopt;
  }
  // Six faces of order² stickers, each a digit 0 to 5; for order 3 that is 54 characters.
  if (facelets.size() != static_cast<std::size_t>(6 * order * order) ||
      !std::all_of(facelets.begin(), facelets.end(), [](char c) { return c >= '0' && c <= '5'; })) {
    problem = "not a facelet text of this order";
    return std::nullopt;
  }
  if (width < kMinPictureSize || width > kMaxAnimationSize) {
    problem = "the size must be " + std::to_string(kMinPictureSize) + " to " + std::to_string(kMaxAnimationSize) +
              " pixels";
    return std::nullopt;
  }
  if (framesPerTurn < kMinFramesPerTurn || framesPerTurn > kMaxFramesPerTurn) {
    problem = "frames per turn must be " + std::to_string(kMinFramesPerTurn) + " to " +
              std::to_string(kMaxFramesPerTurn);
    return std::nullopt;
  }
  // endFacelets starts as a copy of the start and is replaced once every token has been applied.
  AnimationPlan plan{order, facelets, facelets, {}, framesPerTurn, width};
  model::WCube cube(model::WCube::Scratch{}, order);
  cube.ImportColours(facelets);
  for (const std::string& token : tokens) {
    // One token may expand to several layer blocks, and each block becomes a separately animated
    // turn.
    const auto blocks = model::BlocksOfToken(order, token);
    if (!blocks) {
      if (skipUnknown) continue;
      problem = "\"" + token + "\" is not a move of this order";
      return std::nullopt;
    }
    for (const model::LayerBlock& block : *blocks) {
      plan.turns.push_back(block);
      // Applied here only to learn the end cube.
      model::ApplyBlock(cube, block, 0, 0, 0);
    }
    // Checked as the list grows, so that an endless list is refused early.
    const std::int64_t pixels = std::int64_t{1 + static_cast<std::int64_t>(plan.turns.size()) * framesPerTurn} *
                                width * width;
    if (pixels > kMaxAnimationPixels) {
      problem = "too large: " + std::to_string(plan.turns.size()) + "+ turns of " + std::to_string(framesPerTurn) +
                " frames at " + std::to_string(width) + " pixels; use fewer frames, fewer turns or a smaller size";
      return std::nullopt;
    }
  }
  plan.endFacelets = cube.ExportColours();
  return plan;
}

std::optional<std::vector<std::uint8_t>> MakeGif(const AnimationPlan& plan, const FaceColours& colours,
                                                 const FrameProgress& progress) {
  // Built once per GIF, so its cache carries over from frame to frame.
  Palette palette(colours);
  GifWriter writer(plan.width, plan.width, palette.colours);
  const int total = plan.FrameCount();
  // The per-frame delay, rounded and at least 2 centiseconds. 6 frames a turn give (36 + 3) / 6 =
  // 6; 30 frames give 51 / 30 = 1, which is raised to 2.
  const int turnDelay = std::max(2, (kTurnTime + plan.framesPerTurn / 2) / plan.framesPerTurn);
  int done = 0;
  // Rasterises a drawing, maps every pixel to a palette index, writes the frame and reports
  // progress; a false return means stop.
  auto emit = [&](const Drawing& drawing, int delay) {
    const Image image = Rasterise(drawing, kSupersample);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      pixels[i] = palette.IndexOf(Rgb{image.rgb[3 * i], image.rgb[3 * i + 1], image.rgb[3 * i + 2]});
    }
    writer.Frame(pixels, delay);
    ++done;
    return !progress || progress(done, total);
  };
  // Gives the frame about to be written the end pause when it is the last of total.
  auto lastDelay = [&](int delay) { return done + 1 == total ? kEndPause : delay; };

  model::WCube cube(model::WCube::Scratch{}, plan.order);
  cube.ImportColours(plan.startFacelets);
  std::string facelets = plan.startFacelets;
  if (!emit(DrawCube(plan.order, facelets, PictureView::kIso, plan.width, colours),
            plan.turns.empty() ? kEndPause : kStartPause)) {
    return std::nullopt;
  }
  for (const model::LayerBlock& turn : plan.turns) {
    // Writes framesPerTurn − 1 in-between frames at k / framesPerTurn of the angle, drawn over the
    // cube as it was before the turn. With the finished frame below, that makes framesPerTurn
    // frames, as FrameCount counts; with 1 frame per turn there are no in-between frames.
    for (int k = 1; k < plan.framesPerTurn; ++k) {
      const TurnInProgress partial{turn, TurnDegrees(turn) * k / plan.framesPerTurn};
      if (!emit(DrawCube(plan.order, facelets, PictureView::kIso, plan.width, colours, partial), turnDelay)) {
        return std::nullopt;
      }
    }
    // The turn is applied only now, so the next turn's partial frames start from the finished
    // cube.
    model::ApplyBlock(cube, turn, 0, 0, 0);
    facelets = cube.ExportColours();
    if (!emit(DrawCube(plan.order, facelets, PictureView::kIso, plan.width, colours), lastDelay(turnDelay))) {
      return std::nullopt;
    }
  }
  return writer.Finish();
}

}  // namespace sharing
