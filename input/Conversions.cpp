/*
 * Turns a facelet text into each solver's input format. ToPieceString and ToCentreCodes name
 * colours by the face whose centre carries them, through a 256-entry table indexed by character.
 * ToLabelledFaces and ToSolverFaces instead read each character as a colour code offset from '0',
 * and TurnWholeX2 hands a whole-cube half turn to the model. Every function only reads its input
 * and the constant sticker tables.
 */
#include "input/Conversions.h"

#include <array>
#include <string_view>

#include "input/PieceStickers.h"
#include "model/SolutionCheck.h"
#include "model/StickerGeometry.h"
#include "model/WCube.h"

namespace input {

namespace {

constexpr int kFaceU = 0, kFaceF = 1, kFaceR = 2, kFaceB = 3, kFaceL = 4, kFaceD = 5;

const auto& kPieces = kPieceStickers;
constexpr const auto& kCentres = kCentreStickers;

// Maps each centre's character to the given label of its face.
std::array<char, 256> CentreMap(const std::string& text, const char* labels) {
  // Zero-filled, so a character on no centre maps to 0, which Mapped turns into '?'. When two
  // centres share a colour, the later face in U F R B L D order wins.
  std::array<char, 256> map{};
  for (int f = 0; f < 6; ++f) map[static_cast<unsigned char>(text[kCentres[f]])] = labels[f];
  return map;
}

char Mapped(const std::array<char, 256>& map, char c) {
  char m = map[static_cast<unsigned char>(c)];
  return m ? m : '?';  // a colour no centre carries
}

}  // namespace

// Only a length of 6N² for an order in the model's range is considered, so 54 characters are
// checked as order 3. Any other length is false.
bool IsUniform(const std::string& text) {
  for (int order = model::kMinOrder; order <= model::kMaxOrder; ++order)
    if (text.size() == static_cast<size_t>(6 * order * order)) return model::FacesUniform(text, order);
  return false;
}

std::string ToPieceString(const std::string& text) {
  const auto map = CentreMap(text, "UFRBLD");
  std::string out;
  // Each piece contributes one letter per sticker, either two or three, with a single space before
  // every piece after the first.
  for (size_t p = 0; p < kPieces.size(); ++p) {
    if (p) out += ' ';
    for (int s = 0; s < kPieces[p].count; ++s) out += Mapped(map, text[kPieces[p].at[s]]);
  }
  return out;
}

std::string ToCentreCodes(const std::string& text) {
  const auto map = CentreMap(text, "012345");
  // Keeps the input's length, one face code per sticker.
  std::string out(text.size(), '?');
  for (size_t i = 0; i < text.size(); ++i) out[i] = Mapped(map, text[i]);
  return out;
}

std::string ToLabelledFaces(const std::string& text) {
  static constexpr const char* kLetters = "YBRGOW";
  // Faces are written in the order L F R B U D, each taking the nine characters from face*9, so L
  // (face 4) reads characters 36..44. This is why the function needs a 54-character text. Codes
  // 0..5 become letters, and anything else becomes '?'.
  static constexpr std::array<int, 6> kOrder = {kFaceL, kFaceF, kFaceR, kFaceB, kFaceU, kFaceD};
  static constexpr const char* kNames = "UFRBLD";
  std::string out;
  for (size_t k = 0; k < kOrder.size(); ++k) {
    const int face = kOrder[k];
    if (k) out += ' ';
    out += kNames[face];
    out += ':';
    for (int i = 0; i < 9; ++i) {
      const int c = text[face * 9 + i] - '0';
      out += (c >= 0 && c < 6) ? kLetters[c] : '?';
    }
  }
  return out;
}

std::string TurnWholeX2(int order, const std::string& text) {
  return model::Applied(model::WholeTurn(order, model::FaceOfLetter('R'), 2), text);
}

std::string ToSolverFaces(int order, const std::string& text) {
  const int N = order;
  const size_t n = static_cast<size_t>(N) * N;
  std::string values(text.size(), 0);
  // Subtracting '/' (one below '0') turns '0'..'5' into the bytes 1..6.
  for (size_t i = 0; i < text.size(); ++i) values[i] = static_cast<char>(text[i] - '/');
  auto at = [&](int face, int row, int col) { return values[face * n + row * N + col]; };

  std::string out;
  out.reserve(text.size());
  // Fills output cell (i, j) of the face from the cell that source names, row by row.
  auto emit = [&](int face, auto source) {
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j) {
        auto [r, c] = source(i, j);
        out += at(face, r, c);
      }
  };
  using RC = std::pair<int, int>;
  // With N = 3, output cell (0,0) reads row 0, column 2, and cell (1,0) reads row 0, column 1.
  emit(kFaceL, [&](int i, int j) { return RC{j, N - 1 - i}; });  // quarter turn anticlockwise
  emit(kFaceR, [&](int i, int j) { return RC{j, i}; });          // transposed
  emit(kFaceU, [&](int i, int j) { return RC{N - 1 - i, j}; });  // rows reversed
  emit(kFaceD, [&](int i, int j) { return RC{i, j}; });
  emit(kFaceF, [&](int i, int j) { return RC{i, j}; });
  // With N = 3, cell (0,0) reads (0,2), and the middle column stays in place.
  emit(kFaceB, [&](int i, int j) { return RC{i, N - 1 - j}; });  // mirrored left to right
  return out;
}

}  // namespace input
