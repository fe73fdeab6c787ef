/*
 * Maps each solver's integer result to the message the form shows, with the empty string meaning
 * success.
 */
#include "solvers/orchestration/SolveMessages.h"

namespace orchestration {

std::string MessageForLayered(int code) {
  switch (code) {
    case 0: return "";
    case 1: return kMsgBadColours;
    default: return kMsgCannotSolve;
  }
}

std::string MessageForNxN(int result) {
  if (result >= 0) return "";
  switch (result) {
    case -2: return kMsgBadCorners;
    case -3: return kMsgBadEdges;
    default: return kMsgCannotSolve;  // −1, −4 and anything unforeseen
  }
}

std::string MessageForPetrus(int code) {
  if (code == 0) return "";
  // Any non-zero code up to 3, negatives included, gets the colour message; 4 and above get the
  // general one.
  return code <= 3 ? kMsgBadColours : kMsgCannotSolve;
}

std::string MessageForCheck444(int code) { return code != 0 ? kMsgCannotSolve : ""; }

}  // namespace orchestration
