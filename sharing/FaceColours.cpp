/*
 * Makes the six face colours U F R B L D: a fixed standard scheme, a conversion from 0x00BBGGRR
 * values, or parsing text that is either "standard" or six comma-separated RRGGBB hex groups.
 */
#include "sharing/FaceColours.h"

#include <charconv>
#include <string>

namespace sharing {

FaceColours StandardScheme() {
  return {Rgb{255, 255, 255}, Rgb{0, 155, 72}, Rgb{183, 18, 52},
          Rgb{0, 70, 173},    Rgb{255, 88, 0}, Rgb{255, 213, 0}};
}

FaceColours FromColourRefs(const std::array<std::uint32_t, 6>& refs) {
  FaceColours colours;
  for (std::size_t i = 0; i < refs.size(); ++i) {
    // Red is the lowest byte: 0x0000FFFF gives Rgb{255, 255, 0}.
    colours[i] = Rgb{static_cast<std::uint8_t>(refs[i] & 0xFF), static_cast<std::uint8_t>((refs[i] >> 8) & 0xFF),
                     static_cast<std::uint8_t>((refs[i] >> 16) & 0xFF)};
  }
  return colours;
}

std::optional<FaceColours> ParseFaceColours(std::string_view text) {
  // Only the exact lower-case word matches.
  if (text == "standard") return StandardScheme();
  FaceColours colours;
  std::size_t at = 0;
  for (std::size_t face = 0; face < 6; ++face) {
    if (face > 0) {
      if (at >= text.size() || text[at] != ',') return std::nullopt;
      ++at;
    }
    // `at` never exceeds the size here, so the subtraction cannot wrap.
    if (text.size() - at < 6) return std::nullopt;
    const std::string_view hex = text.substr(at, 6);
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // All six characters must be hex digits, in either case; "FF0000" gives Rgb{255, 0, 0}.
    if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    colours[face] = Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>((value >> 8) & 0xFF),
                        static_cast<std::uint8_t>(value & 0xFF)};
    at += 6;
  }
  // Trailing text, including a seventh group or spaces, rejects the whole string.
  if (at != text.size()) return std::nullopt;
  return colours;
}

}  // namespace sharing
