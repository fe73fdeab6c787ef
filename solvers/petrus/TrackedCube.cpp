#include "solvers/petrus/TrackedCube.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "model/StickerGeometry.h"

namespace petrus {

namespace {

// A facelet permutation as "new[i] = old[from[i]]".
using Permutation = std::array<std::uint8_t, kFaceletCount>;

// The geometry unit's move as this cube's table.
Permutation FromMove(const model::StickerMove& move) {
  Permutation p{};
  for (int i = 0; i < kFaceletCount; ++i) p[i] = static_cast<std::uint8_t>(move[i]);
  return p;
}

// Clockwise quarter turns, in "UFRBLD" order (the geometry unit's face order too).
const std::array<Permutation, 6>& FaceTurns() {
  static const std::array<Permutation, 6> turns = [] {
    std::array<Permutation, 6> out{};
    for (int f = 0; f < 6; ++f) out[f] = FromMove(model::FaceTurn(3, f, 1));
    return out;
  }();
  return turns;
}

// x turns the cube as F does, y as R does, z as U does.
const std::array<Permutation, 3>& Rotations() {
  static const std::array<Permutation, 3> rotations = {
      FromMove(model::WholeTurn(3, model::FaceOfLetter('F'), 1)),
      FromMove(model::WholeTurn(3, model::FaceOfLetter('R'), 1)),
      FromMove(model::WholeTurn(3, model::FaceOfLetter('U'), 1)),
  };
  return rotations;
}

// "xy" (U↔D), "xz" (L↔R), "yz" (F↔B).
const std::array<Permutation, 3>& Mirrors() {
  static const std::array<Permutation, 3> mirrors = {
      FromMove(model::Reflection(3, 1)), FromMove(model::Reflection(3, 0)), FromMove(model::Reflection(3, 2))};
  return mirrors;
}

// How a frame entry re-letters a move back into the frame before it: for the
// current-frame letters U F R B L D, the letters they become, which are the
// faces whose centres the rotation or mirror brought there.
using Letters = std::array<char, 6>;
Letters LettersOf(const Permutation& p) {
  Letters out{};
  for (int f = 0; f < 6; ++f) out[f] = kFaceLetters[p[9 * f + 4] / 9];
  return out;
}
const Letters& FrameLetters(char kind, int index) {
  static const std::array<Letters, 6> letters = [] {
    std::array<Letters, 6> out{};
    for (int i = 0; i < 3; ++i) {
      out[i] = LettersOf(Rotations()[i]);
      out[3 + i] = LettersOf(Mirrors()[i]);
    }
    return out;
  }();
  return letters[(kind == 'R' ? 0 : 3) + index];
}

// The pieces by the faces they touch, each sticker in the order of its letter.
constexpr std::array<std::string_view, 8> kCornerNames = {"UBL", "URB", "UFR", "UFL", "FLD", "FRD", "BLD", "RBD"};
constexpr std::array<std::string_view, 12> kEdgeNames = {"UB", "UL", "UR", "UF", "FL", "FR",
                                                         "RB", "BL", "FD", "RD", "BD", "LD"};

template <size_t Size, size_t Count>
std::array<std::array<int, Size>, Count> PieceFacelets(const std::array<std::string_view, Count>& names) {
  std::array<std::array<int, Size>, Count> out{};
  for (size_t p = 0; p < Count; ++p)
    for (size_t k = 0; k < Size; ++k) out[p][k] = model::CubieSticker(3, names[p], names[p][k]);
  return out;
}

const std::array<std::array<int, 3>, 8> kCornerFacelets = PieceFacelets<3>(kCornerNames);
const std::array<std::array<int, 2>, 12> kEdgeFacelets = PieceFacelets<2>(kEdgeNames);
const std::array<int, 6> kCentreFacelets = [] {
  std::array<int, 6> out{};
  for (int f = 0; f < 6; ++f) out[f] = model::CubieSticker(3, std::string_view(kFaceLetters + f, 1), kFaceLetters[f]);
  return out;
}();

// Which side faces oppose each other, by "UFRBLD" index.
constexpr std::array<int, 6> kOpposite = {5, 3, 4, 1, 2, 0};

void Apply(std::string& facelets, const Permutation& p) {
  const std::string old = facelets;
  for (int i = 0; i < kFaceletCount; ++i) facelets[i] = old[p[i]];
}

// Quarter turns a digit asks for: '1'…'9' taken modulo four; anything else none.
int TurnsOf(char digit) { return (digit > '0' && digit <= '9') ? (digit - '0') % 4 : 0; }

}  // namespace

int FaceIndex(char letter) {
  for (int f = 0; f < 6; ++f) {
    if (kFaceLetters[f] == letter) return f;
  }
  return -1;
}

TrackedCube::TrackedCube(std::string_view facelets)
    : facelets_(facelets.size() == kFaceletCount ? facelets : std::string_view(kSolvedFacelets)) {}

void TrackedCube::Move(std::string_view move) {
  if (move.size() < 2) return;
  const int face = FaceIndex(move[0]);
  const int turns = TurnsOf(move[1]);
  if (face < 0 || turns == 0) return;
  for (int t = 0; t < turns; ++t) Apply(facelets_, FaceTurns()[face]);
  Record(toInputFace_[face], mirrored_ ? 4 - turns : turns);
}

void TrackedCube::Rotate(char axis) {
  const int index = axis - 'x';
  if (index < 0 || index > 2) return;
  Apply(facelets_, Rotations()[index]);
  AppendFrame('R', index);
}

void TrackedCube::Mirror(std::string_view plane) {
  static constexpr std::array<std::string_view, 3> kPlanes = {"xy", "xz", "yz"};
  for (int index = 0; index < 3; ++index) {
    if (plane == kPlanes[index]) {
      Apply(facelets_, Mirrors()[index]);
      AppendFrame('M', index);
      return;
    }
  }
}

void TrackedCube::Sequence(std::string_view text) {
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    if (text[i] == 'r') {
      Rotate(text[i + 1]);
    } else {
      Move(text.substr(i, 2));
    }
  }
}

void TrackedCube::AppendFrame(char kind, int index) {
  frames_ += kind;
  frames_ += static_cast<char>('0' + index);
  // The newest entry re-letters first, the older ones after it.
  const Letters& letters = FrameLetters(kind, index);
  std::array<char, 6> folded{};
  for (int f = 0; f < 6; ++f) folded[f] = toInputFace_[FaceIndex(letters[f])];
  toInputFace_ = folded;
  if (kind == 'M') mirrored_ = !mirrored_;
}

void TrackedCube::Record(char face, int turns) {
  moves_ += face;
  moves_ += static_cast<char>('0' + turns);
  Normalise();
}

// Scans neighbouring pairs from the end towards the start: same-face pairs merge
// (a sum of four quarter turns removes both); in "X Y X" with Y opposite to X the
// last two swap places so that the two X moves merge at the next step.
void TrackedCube::Normalise() {
  auto face = [this](int i) { return FaceIndex(moves_[2 * i]); };
  auto turns = [this](int i) { return moves_[2 * i + 1] - '0'; };
  int count = MoveCount();
  int i = count - 2;
  while (i >= 0) {
    if (face(i) == face(i + 1)) {
      const int sum = (turns(i) + turns(i + 1)) % 4;
      if (sum == 0) {
        moves_.erase(2 * i, 4);
        count -= 2;
      } else {
        moves_[2 * i + 1] = static_cast<char>('0' + sum);
        moves_.erase(2 * i + 2, 2);
        count -= 1;
      }
      i = std::min(i - 1, count - 2);
    } else if (i + 2 < count && face(i + 2) == face(i) && face(i + 1) == kOpposite[face(i)]) {
      std::swap(moves_[2 * i + 2], moves_[2 * i + 4]);
      std::swap(moves_[2 * i + 3], moves_[2 * i + 5]);
    } else {
      --i;
    }
  }
}

int TrackedCube::Colour(char face, int index) const {
  const int f = FaceIndex(face);
  if (f < 0 || index < 0 || index > 8) return -1;
  return ColourAt(9 * f + index);
}

int TrackedCube::FindCorner(int a, int b, int c) const {
  std::array<int, 3> wanted = {a, b, c};
  std::sort(wanted.begin(), wanted.end());
  for (const auto& corner : kCornerFacelets) {
    std::array<int, 3> seen = {ColourAt(corner[0]), ColourAt(corner[1]), ColourAt(corner[2])};
    std::sort(seen.begin(), seen.end());
    if (seen != wanted) continue;
    for (int facelet : corner) {
      if (ColourAt(facelet) == a) return facelet;
    }
  }
  return -1;
}

int TrackedCube::FindEdge(int a, int b) const {
  for (const auto& edge : kEdgeFacelets) {
    const int first = ColourAt(edge[0]), second = ColourAt(edge[1]);
    if (first == a && second == b) return edge[0];
    if (first == b && second == a) return edge[1];
  }
  return -1;
}

int TrackedCube::FindCentre(int a) const {
  for (int facelet : kCentreFacelets) {
    if (ColourAt(facelet) == a) return facelet;
  }
  return -1;
}

bool TrackedCube::IsSolved() const {
  for (int f = 0; f < 6; ++f) {
    for (int i = 1; i < 9; ++i) {
      if (facelets_[9 * f + i] != facelets_[9 * f]) return false;
    }
  }
  return true;
}

bool ApplyPlainMove(std::string& facelets, std::string_view move) {
  if (facelets.size() != kFaceletCount || move.size() != 2) return false;
  const int face = FaceIndex(move[0]);
  if (face < 0) return false;
  const int turns = TurnsOf(move[1]);
  for (int t = 0; t < turns; ++t) Apply(facelets, FaceTurns()[face]);
  return true;
}

std::string StandardNotation(std::string_view move) {
  if (move.empty()) return {};
  std::string text(1, move[0]);
  if (move.size() > 1 && move[1] == '2') text += '2';
  if (move.size() > 1 && move[1] == '3') text += '\'';
  return text;
}

}  // namespace petrus
