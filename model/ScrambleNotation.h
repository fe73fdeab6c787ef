#pragma once
// A scramble as a cuber copies it onto a real cube or into a timer: standard
// notation (R U' 2F …), with turns of one layer in a row joined (R R is R2,
// three quarter turns one way are one the other way).
#include <string>
#include <vector>

#include "model/Scrambler.h"

namespace model {

std::string ScrambleStandardText(int order, const std::vector<scramble::ScrambleTurn>& turns);

}  // namespace model
