/*
 * Maps a typed character to an outer-face turn token: lower-case letters are upper-cased by hand,
 * checked against R U F L D B, and Shift adds a prime.
 */
#include "model/LetterKeys.h"

#include <string_view>

namespace model {

std::optional<std::string> OuterFaceKeyToken(char typed, bool shiftHeld) {
  constexpr std::string_view kFaces = "RUFLDB";
  const char upper = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
  if (kFaces.find(upper) == std::string_view::npos) return std::nullopt;
  std::string token(1, upper);
  if (shiftHeld) token += '\'';
  return token;
}

}  // namespace model
