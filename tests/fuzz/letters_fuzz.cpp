// libFuzzer target for the letter facelet reader (URFDLB, faces U R F D L B):
// any bytes are refused or read into a text of colour digits of the same
// length, exactly when they are 6N² letters for an order 2..7; the letter text
// written for what was read reads back, and writing that gives the same letters.
// Input: the text itself. Core library: rovan_model.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/FaceletForms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto own = model::FromLetterFacelets(text);
  if (own.has_value() != (model::OrderOfLetterFacelets(text) != 0)) std::abort();
  if (!own) return 0;
  if (own->size() != text.size()) std::abort();
  for (char c : *own)
    if (c < '0' || c > '5') std::abort();
  const std::string letters = model::ToLetterFacelets(*own);
  const auto again = model::FromLetterFacelets(letters);
  if (!again || model::ToLetterFacelets(*again) != letters) std::abort();
  return 0;
}
