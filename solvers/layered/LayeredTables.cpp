/*
 * Builds the solver's sticker moves and piece positions from the model's geometry, renumbering
 * facelet-text positions (blocks U F R B L D) into the solver's face objects (U F R L B D). The
 * move tables are computed once, on the first request, and returned by reference. The case tables
 * are looked up by face object but stored in U F R B L D order, which Lookup converts through the
 * face letters.
 */
#include "solvers/layered/LayeredTables.h"

#include <string_view>

#include "model/StickerGeometry.h"

namespace layered {

namespace {

constexpr std::string_view kFaceLetters = "UFRLBD";  // face object order

// The sticker of a cubie (named by its faces) that faces `face`, as a reference.
StickerRef RefOf(std::string_view cubie, char face) {
  // The face object is the letter's place in kFaceLetters; the model's sticker number, taken mod
  // 9, gives the position within that face.
  return {static_cast<int>(kFaceLetters.find(face)), model::CubieSticker(3, cubie, face) % 9};
}

// Pieces named by their faces, each sticker in the order of its letter.
template <size_t Stickers, size_t Count>
std::array<std::array<StickerRef, Stickers>, Count> Pieces(const std::array<std::string_view, Count>& names) {
  std::array<std::array<StickerRef, Stickers>, Count> out{};
  for (size_t p = 0; p < Count; ++p)
    for (size_t k = 0; k < Stickers; ++k) out[p][k] = RefOf(names[p], names[p][k]);
  return out;
}

const std::array<std::array<StickerRef, 2>, 12> kEdges =
    Pieces<2, 12>({"UF", "UB", "UR", "UL", "FR", "FD", "FL", "DR", "DB", "DL", "BL", "BR"});
const std::array<std::array<StickerRef, 3>, 8> kCorners =
    Pieces<3, 8>({"UFL", "UFR", "UBR", "UBL", "DFR", "DFL", "DBL", "DBR"});

// The solver's own number of a facelet-text sticker.
int OwnIndex(int facelet) {
  constexpr std::array<int, 6> kFaceOfBlock = {kU, kF, kR, kB, kL, kD};  // blocks U F R B L D
  // Facelet 27 is block 3 (B), index 0; kB is 4, so its own number is 36.
  return 9 * kFaceOfBlock[facelet / 9] + facelet % 9;
}

OwnMove Own(const model::StickerMove& move) {
  OwnMove out{};
  // Both the destination and its source are renumbered, so after[i] = before[from[i]] still holds
  // in the solver's numbering.
  for (int p = 0; p < 54; ++p) out[OwnIndex(p)] = static_cast<std::uint8_t>(OwnIndex(move[p]));
  return out;
}

// Case tables with rows and columns in the order U F R B L D.
constexpr std::string_view kTableOrder = "UFRBLD";
using CaseTable = std::array<std::array<const char*, 6>, 6>;
constexpr const char* kNone = nullptr;

// The row is the face holding the U-coloured sticker and the column the face holding the
// F-coloured one, both in U F R B L D order; row L, column F holds "F+.".
const CaseTable kCross = {{
    {kNone, "", "R+.U-.R-.U+.", "B-.U+.U+.B+.U+.U+.", "L-.U+.L+.U-.", kNone},
    {"F-.U+.L-.U-.", kNone, "U-.R+.U+.", kNone, "U+.L-.U-.", "F-.U-.R+.U+."},
    {"R-.F-.", "F-.", kNone, "U+.U+.B+.U+.U+.", kNone, "R+.F-.R-."},
    {"B-.U-.R-.U+.", kNone, "U-.R-.U+.", kNone, "U+.L+.U-.", "D-.R+.F-.R-."},
    {"L+.F+.", "F+.", kNone, "L+.L+.F+.L+.L+.", kNone, "L-.F+.L+."},
    {kNone, "F+.F+.", "D-.F+.F+.", "D+.D+.F+.F+.", "D+.F+.F+.", kNone},
}};

// Same layout for corners; kNone stands where the two faces are equal or opposite.
const CaseTable kTopCorner = {{
    {kNone, "", "B-.D+.B+.F+.D-.F-.", "L-.R-.D+.D+.R+.L+.", "L+.D-.L-.R-.D+.R+.", kNone},
    {"F-.D-.F+.F+.D+.D+.F-.", kNone, "F+.D+.F-.D+.D+.R-.D+.R+.", kNone, "D+.D+.F+.D-.F-.",
     "D-.R-.D+.R+."},
    {"R-.D-.R+.D+.D+.F+.D-.F-.", "D+.F+.D-.F-.", kNone, "R+.D+.D+.R+.R+.D+.R+.", kNone,
     "D+.D+.R-.D+.R+."},
    {"B-.F+.D-.F-.B+.", kNone, "F+.D-.F-.", kNone, "B+.D+.B-.R-.D+.R+.", "R-.D+.D+.R+."},
    {"L-.D-.L+.F+.D-.F-.", "L+.D+.L-.D-.R-.D+.R+.", kNone, "F+.D+.D+.F-.", kNone, "R-.D+.R+."},
    {kNone, "D+.R-.D+.R+.F+.D+.D+.F-.", "R-.D+.R+.F+.D+.D+.F-.", "D-.R-.D+.R+.F+.D+.D+.F-.",
     "D+.D+.R-.D+.R+.F+.D+.D+.F-.", kNone},
}};

const char* Lookup(const CaseTable& table, int p, int q) {
  // A piece that was not found (kNoFace) gives kNone.
  if (p < 0 || q < 0) return kNone;
  // Face objects go through their letter into table order: kL (3) is 'L', row 4.
  const size_t row = kTableOrder.find(kFaceLetters[p]);
  const size_t col = kTableOrder.find(kFaceLetters[q]);
  return table[row][col];
}

}  // namespace

int FaceOfLetter(char letter) {
  const size_t at = kFaceLetters.find(letter);
  return at == std::string_view::npos ? kNoFace : static_cast<int>(at);
}

const OwnMove& FaceQuarter(int face, bool clockwise) {
  // model::FaceOfLetter gives the model's own face number; quarter count 3 fills the anticlockwise
  // slot 0 and count 1 the clockwise slot 1.
  static const std::array<std::array<OwnMove, 2>, 6> quarters = [] {
    std::array<std::array<OwnMove, 2>, 6> out{};
    for (int f = 0; f < 6; ++f) {
      const int turning = model::FaceOfLetter(kFaceLetters[f]);
      out[f] = {Own(model::FaceTurn(3, turning, 3)), Own(model::FaceTurn(3, turning, 1))};
    }
    return out;
  }();
  return quarters[face][clockwise ? 1 : 0];
}

const OwnMove& WholeTurn(WholeQuarter which) {
  // Entries follow the WholeQuarter order, so the enum value indexes them: x and x′ about R, then
  // y and y′ about U.
  static const std::array<OwnMove, 4> turns = {
      Own(model::WholeTurn(3, model::FaceOfLetter('R'), 1)), Own(model::WholeTurn(3, model::FaceOfLetter('R'), 3)),
      Own(model::WholeTurn(3, model::FaceOfLetter('U'), 1)), Own(model::WholeTurn(3, model::FaceOfLetter('U'), 3))};
  return turns[static_cast<int>(which)];
}
const std::array<std::array<StickerRef, 2>, 12>& EdgePositions() { return kEdges; }
const std::array<std::array<StickerRef, 3>, 8>& CornerPositions() { return kCorners; }
const char* CrossAlgorithm(int p, int q) { return Lookup(kCross, p, q); }
const char* TopCornerAlgorithm(int p, int q) { return Lookup(kTopCorner, p, q); }

}  // namespace layered
