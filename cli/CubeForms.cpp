/*
 * Converts between the program's digit facelet texts and the letter form, and builds the
 * "facelets:" and "standard:" output lines through the model's notation functions.
 */
#include "cli/CubeForms.h"

#include <optional>

#include "cli/CliArgs.h"
#include "model/FaceletForms.h"
#include "model/StandardNotation.h"

namespace cli {

bool TakeFaceletForm(Args& args, FaceletForm& form) {
  std::optional<std::string> text;
  if (!TakeOption(args, "--format", text)) return false;
  // Without --format the caller's form is kept, so the default is whatever the caller initialised
  // form to.
  if (!text) return true;
  if (*text == "urfdlb") {
    form = FaceletForm::kLetters;
  } else if (*text == "digits") {
    form = FaceletForm::kDigits;
  } else {
    PrintError("--format must be \"digits\" or \"urfdlb\", not \"" + *text + "\"");
    return false;
  }
  return true;
}

std::string FaceletsLine(const std::string& ownText, FaceletForm form) {
  return "facelets: " + (form == FaceletForm::kLetters ? model::ToLetterFacelets(ownText) : ownText) + "\n";
}

// When FromLetterFacelets yields no value the text is returned unchanged, and its validity is left
// to CheckFacelets or TakeFacelets.
std::string OwnFacelets(const std::string& given) { return model::FromLetterFacelets(given).value_or(given); }

std::string StandardLine(int order, const std::vector<std::string>& turns, const std::vector<std::string>& moves) {
  // Turns go before moves, so the whole-cube turns are replayed first. SolutionStandardLine below
  // differs only in the model conversion it calls.
  std::vector<std::string> all = turns;
  all.insert(all.end(), moves.begin(), moves.end());
  return "standard: " + model::ToStandardText(order, all) + "\n";
}

std::string SolutionStandardLine(int order, const std::vector<std::string>& turns,
                                 const std::vector<std::string>& moves) {
  std::vector<std::string> all = turns;
  all.insert(all.end(), moves.begin(), moves.end());
  return "standard: " + model::ToStandardSolutionText(order, all) + "\n";
}

}  // namespace cli
