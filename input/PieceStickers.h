#pragma once
// Where the 3×3×3's pieces sit in a facelet text (faces U F R B L D, each row
// by row): the twelve edges UF UR UB UL DF DR DB DL FR FL BR BL and the eight
// corners UFR URB UBL ULF DRF DFL DLB DBR, each sticker in the order the
// piece's name gives its faces. Every corner is listed the same way round, and
// the first sticker of each piece is the one on U or D (F or B for the four
// middle edges), so orientations can be read off by position. The places come
// from the geometry unit, not typed in.
#include <array>

#include "model/StickerGeometry.h"

namespace input {

struct PieceStickers {
  const char* name;
  int count;  // 2 edge, 3 corner
  std::array<int, 3> at;
};

inline const std::array<PieceStickers, 20> kPieceStickers = [] {
  std::array<PieceStickers, 20> out{};
  for (size_t p = 0; p < model::kPieceNames.size(); ++p) {
    const std::string_view name = model::kPieceNames[p];  // views of string literals: terminated
    out[p].name = name.data();
    out[p].count = static_cast<int>(name.size());
    for (int s = 0; s < out[p].count; ++s) out[p].at[s] = model::CubieSticker(3, name, name[s]);
  }
  return out;
}();
inline constexpr int kEdgeCount = 12;
inline constexpr std::array<int, 6> kCentreStickers = {4, 13, 22, 31, 40, 49};  // 9f + 4

}  // namespace input
