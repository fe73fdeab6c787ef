#pragma once
// Where the 3×3×3's pieces sit in a facelet text (faces U F R B L D, each row
// by row): the twelve edges UF UR UB UL DF DR DB DL FR FL BR BL and the eight
// corners UFR URB UBL ULF DRF DFL DLB DBR, each sticker in the order the
// piece's name gives its faces. Every corner is listed the same way round, and
// the first sticker of each piece is the one on U or D (F or B for the four
// middle edges), so orientations can be read off by position.
#include <array>

namespace input {

struct PieceStickers {
  const char* name;
  int count;  // 2 edge, 3 corner
  std::array<int, 3> at;
};

inline constexpr std::array<PieceStickers, 20> kPieceStickers = {{
    {"UF", 2, {7, 10}},       {"UR", 2, {5, 19}},       {"UB", 2, {1, 28}},       {"UL", 2, {3, 37}},
    {"DF", 2, {46, 16}},      {"DR", 2, {50, 25}},      {"DB", 2, {52, 34}},      {"DL", 2, {48, 43}},
    {"FR", 2, {14, 21}},      {"FL", 2, {12, 41}},      {"BR", 2, {30, 23}},      {"BL", 2, {32, 39}},
    {"UFR", 3, {8, 11, 18}},  {"URB", 3, {2, 20, 27}},  {"UBL", 3, {0, 29, 36}},  {"ULF", 3, {6, 38, 9}},
    {"DRF", 3, {47, 24, 17}}, {"DFL", 3, {45, 15, 44}}, {"DLB", 3, {51, 42, 35}}, {"DBR", 3, {53, 33, 26}},
}};
inline constexpr int kEdgeCount = 12;
inline constexpr std::array<int, 6> kCentreStickers = {4, 13, 22, 31, 40, 49};

}  // namespace input
