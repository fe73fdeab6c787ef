/*
 * Keeps a cube as 48 piece-sticker letters (twelve edges of two, then eight corners of three) and
 * turns it by move codes. Each face or whole-cube quarter turn is a sticker permutation, derived
 * once from the geometry unit's facelet turns and cached. Whole-cube turns also rename letters by
 * centre. ParseMoves turns text into codes, and Apply plays one code as one to three quarter
 * turns.
 */
#include "solvers/noformula/PieceState.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "model/StickerGeometry.h"

namespace noformula {

namespace {

constexpr int kStickers = 48;
// A move of the 48 piece stickers: after[k] = before[from[k]].
using PieceMove = std::array<std::uint8_t, kStickers>;

// The geometry unit's move of the whole facelet text, seen on the piece stickers.
PieceMove OnPieces(const model::StickerMove& move) {
  // The facelet index of each piece sticker, in kPieceNames order letter by letter; built once.
  static const std::array<int, kStickers> kFacelet = [] {
    std::array<int, kStickers> out{};
    int k = 0;
    for (std::string_view name : model::kPieceNames)
      for (char letter : name) out[k++] = model::CubieSticker(3, name, letter);
    return out;
  }();
  std::array<int, 54> stickerAt{};
  stickerAt.fill(-1);
  // Inverse of kFacelet; centre facelets stay -1.
  for (int k = 0; k < kStickers; ++k) stickerAt[kFacelet[k]] = k;
  PieceMove out{};
  // Reindexes the facelet move: piece sticker k takes from the piece sticker whose facelet the
  // move sends into kFacelet[k].
  for (int k = 0; k < kStickers; ++k) out[k] = static_cast<std::uint8_t>(stickerAt[move[kFacelet[k]]]);
  return out;
}

// Clockwise quarter turns of U D F B R L.
constexpr std::string_view kFaceLetters = "UDFBRL";
const std::array<PieceMove, 6>& FaceQuarters() {
  static const std::array<PieceMove, 6> quarters = [] {
    std::array<PieceMove, 6> out{};
    for (int f = 0; f < 6; ++f) out[f] = OnPieces(model::FaceTurn(3, model::FaceOfLetter(kFaceLetters[f]), 1));
    return out;
  }();
  return quarters;
}

// A quarter whole-cube turn: the stickers move as the cube turns, and every
// letter is renamed after the centre that now holds its colour.
struct WholeTurn {
  std::array<char, 4> renamed;  // renamed[i] becomes renamed[(i+1)%4]
  char turnsLike;               // the face whose turn it follows
};
constexpr std::array<WholeTurn, 3> kWholeTurns = {{
    {{'F', 'U', 'B', 'D'}, 'R'},  // x
    {{'F', 'L', 'B', 'R'}, 'U'},  // y
    {{'U', 'R', 'D', 'L'}, 'F'},  // z
}};
const std::array<PieceMove, 3>& WholeQuarters() {
  static const std::array<PieceMove, 3> quarters = [] {
    std::array<PieceMove, 3> out{};
    for (int w = 0; w < 3; ++w) out[w] = OnPieces(model::WholeTurn(3, model::FaceOfLetter(kWholeTurns[w].turnsLike), 1));
    return out;
  }();
  return quarters;
}

void Permute(std::string& s, const PieceMove& move) {
  std::array<char, kStickers> old{};
  // The copy keeps reads on the pre-move letters; s needs at least 48 characters.
  std::copy_n(s.begin(), kStickers, old.begin());
  for (int k = 0; k < kStickers; ++k) s[k] = old[move[k]];
}

void QuarterFace(std::string& s, int face) { Permute(s, FaceQuarters()[face]); }

void QuarterWhole(std::string& s, int which) {
  const WholeTurn& turn = kWholeTurns[which];
  for (char& letter : s) {
    // Each letter in the cycle advances one place, so under x an F becomes U; letters outside the
    // cycle stay.
    for (int i = 0; i < 4; ++i) {
      if (letter == turn.renamed[i]) {
        letter = turn.renamed[(i + 1) % 4];
        break;
      }
    }
  }
  Permute(s, WholeQuarters()[which]);
}

}  // namespace

void PieceState::Apply(int code) {
  // Codes outside [0, kStepMarker) are ignored.
  if (code < 0 || code >= kStepMarker) return;
  // The low part counts quarter turns: 0 one, 1 a half, 2 three (prime); code 5 is face 1 (D)
  // turned three quarters.
  const int quarters = code % 3 + 1;
  for (int q = 0; q < quarters; ++q) {
    if (code < kWholeX) QuarterFace(stickers, code / 3);
    else QuarterWhole(stickers, (code - kWholeX) / 3);
  }
}

PieceState PieceState::FromPieceString(const std::string& pieceString) {
  PieceState state;
  state.stickers.assign(48, '?');
  std::istringstream in(pieceString);
  std::string name;
  for (int piece = 0; piece < 20 && in >> name; ++piece) {
    // Edges fill stickers 0-23 two each and corners 24-47 three each, so piece 13 starts at 27;
    // short or missing names leave '?'.
    const int first = piece < 12 ? 2 * piece : 24 + 3 * (piece - 12);
    const int size = piece < 12 ? 2 : 3;
    for (int s = 0; s < size && s < static_cast<int>(name.size()); ++s) state.stickers[first + s] = name[s];
  }
  return state;
}

MoveList ParseMoves(const std::string& text) {
  static const std::string kLetters = "UDFBRLxyz";
  MoveList out;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    // Tokens not starting with one of the nine letters are skipped.
    const size_t base = kLetters.find(token[0]);
    if (base == std::string::npos) continue;
    // Any suffix but 2 or ' counts as one quarter; "R2" gives 4*3+1 = 13.
    const int amount = token.size() < 2 ? 0 : token[1] == '2' ? 1 : token[1] == '\'' ? 2 : 0;
    out.push_back(static_cast<int>(base) * 3 + amount);
  }
  return out;
}

}  // namespace noformula
