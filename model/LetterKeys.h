#pragma once
// The key habit most cubers bring from other programs, offered as an option
// beside the program's own typed keys: a face letter turns that outer face,
// clockwise alone and prime with Shift, whichever case the key typed (so Caps
// Lock makes no difference).
#include <optional>
#include <string>

namespace model {

// "R", "R'", … for the keys R U F L D B typed in either case; nothing for
// any other character, which keeps its usual meaning.
std::optional<std::string> OuterFaceKeyToken(char typed, bool shiftHeld);

}  // namespace model
