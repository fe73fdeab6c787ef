#pragma once
// The six sticker colours a picture is drawn in, U F R B L D.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sharing {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

using FaceColours = std::array<Rgb, 6>;  // U F R B L D

// White U, green F, red R, blue B, orange L, yellow D: the scheme most cubes and
// algorithm sheets use.
FaceColours StandardScheme();

// Colours as the settings store keeps them: 0x00BBGGRR, red in the lowest byte.
FaceColours FromColourRefs(const std::array<std::uint32_t, 6>& refs);

// "standard", or six RRGGBB hex values separated by commas (U F R B L D);
// nothing for anything else.
std::optional<FaceColours> ParseFaceColours(std::string_view text);

// Body and gaps, the cut faces a turning layer uncovers, and the background.
inline constexpr Rgb kBodyColour{24, 24, 24};
inline constexpr Rgb kInnerColour{80, 80, 80};
inline constexpr Rgb kBackgroundColour{255, 255, 255};

}  // namespace sharing
