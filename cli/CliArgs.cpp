/*
 * Parses and checks the command-line values the subcommands share, and pulls named options and
 * flags out of the argument list. On a bad value each checker prints a message through PrintError
 * and returns false. ParseInt and ParseSeconds then leave their output untouched. TakeOption and
 * TakeFlag edit args in place, so the positional arguments are whatever remains once every option
 * has been taken.
 */
#include "cli/CliArgs.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>

#include "cli/CubeForms.h"

namespace cli {

void PrintError(const std::string& message) { std::cerr << "rovan-cli: " << message << "\n"; }

std::string ExecutableDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, for example on a system without /proc, the empty string is
  // returned instead of a path.
  return ec ? std::string() : exe.parent_path().string();
}

bool ParseInt(const std::string& text, int min, int max, const char* what, int& out) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so the ptr != end test rejects trailing
  // text such as "3x". A value outside int's range sets ec.
  if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) {
    PrintError(std::string(what) + " must be an integer from " + std::to_string(min) + " to " +
               std::to_string(max) + ", not \"" + text + "\"");
    return false;
  }
  out = value;
  return true;
}

bool ParseOrder(const std::string& text, int& order) { return ParseInt(text, 2, 7, "ORDER", order); }

bool ParseSeconds(const std::string& text, int maxSeconds, double& seconds) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Writing !(value > 0) rather than value <= 0 also rejects NaN, because every comparison with
  // NaN is false.
  if (text.empty() || ec != std::errc() || ptr != end || !(value > 0) || value > maxSeconds) {
    PrintError("--seconds must be a number of seconds above 0 and at most " + std::to_string(maxSeconds) +
               ", not \"" + text + "\"");
    return false;
  }
  seconds = value;
  return true;
}

bool CheckFacelets(std::string& text, int order) {
  // Letters are converted first, so the size and digit checks run on the digit form. text keeps
  // the converted value even when a check below fails.
  text = OwnFacelets(text);
  // Example: order 3 needs 6*3*3 = 54 characters, and order 7 needs 294.
  const size_t expected = static_cast<size_t>(6 * order * order);
  if (text.size() != expected) {
    PrintError("FACELETS for order " + std::to_string(order) + " must have " +
               std::to_string(expected) + " characters, not " + std::to_string(text.size()));
    return false;
  }
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '5'; })) {
    PrintError("FACELETS may hold only the colour digits 0 to 5 (U F R B L D), or only the letters U R F D L B");
    return false;
  }
  return true;
}

bool TakeOption(Args& args, const std::string& name, std::optional<std::string>& value) {
  auto it = std::find(args.begin(), args.end(), name);
  // An absent option is not an error, and value keeps whatever it held before.
  if (it == args.end()) return true;
  if (it + 1 == args.end()) {
    PrintError("option " + name + " needs a value");
    return false;
  }
  value = *(it + 1);
  // Only the first occurrence and its value are removed, so a repeated option stays in args.
  args.erase(it, it + 2);
  return true;
}

bool TakeFlag(Args& args, const std::string& name) {
  auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end()) return false;
  args.erase(it);
  return true;
}

}  // namespace cli
