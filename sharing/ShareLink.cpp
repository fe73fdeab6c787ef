/*
 * Builds and reads links for the alg.cubing.net viewer. SetupMoves solves the cube, trying a
 * direct route first and otherwise the NxN solver, writes the solution in standard notation and
 * hands it to SetupFromSolution. SetupFromSolution inverts the solution and searches whole-cube
 * turns for the prefix that makes a solved scratch cube match the given one. AlgCubingLink and
 * ReadAlgCubingLink write and parse the query string with the page's escapes.
 */
#include "sharing/ShareLink.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "input/Conversions.h"
#include "model/StandardNotation.h"
#include "model/WCube.h"
#include "solvers/nxn/NxNSolver.h"
#include "solvers/orchestration/DirectSolve.h"

namespace sharing {

namespace {

constexpr const char* kSite = "https://alg.cubing.net/";
constexpr int kAdvancedMode = 3;

std::string Join(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& token : tokens) text += (text.empty() ? "" : " ") + token;
  return text;
}

// The moves that solve the cube, in the program's notation.
std::optional<std::vector<std::string>> Solution(int order, const std::string& facelets) {
  if (const auto direct = orchestration::DirectSolution(facelets, orchestration::RouteNotation::kLongForm)) {
    std::vector<std::string> moves;
    for (const std::string& cell : *direct) {
      if (cell != "??" && cell != "@@" && !cell.empty()) moves.push_back(cell);
    }
    return moves;
  }
  nxn::NxNSolution solution;
  // A negative return from the solver means the colouring has no solution.
  if (nxn::SolveNxN(order, input::ToSolverFaces(order, facelets), kAdvancedMode, solution) < 0) return std::nullopt;
  return orchestration::SplitSolution(nxn::LongText(order, solution.moves));
}

// The blocks of a standard text undone: last first, each the other way round.
std::vector<model::LayerBlock> Inverse(std::vector<model::LayerBlock> blocks) {
  std::reverse(blocks.begin(), blocks.end());
  for (model::LayerBlock& block : blocks) {
    // Half turns undo themselves, so only quarter turns flip direction.
    if (block.quarters == 1) block.dir = 1 - block.dir;
  }
  return blocks;
}

// R2 U' becomes R2_U-; any other byte that is not a letter or digit becomes %XX in upper-case hex,
// so ( becomes %28.
std::string Escape(const std::string& moves) {
  std::string out;
  for (char c : moves) {
    if (c == ' ') {
      out += '_';
    } else if (c == '\'') {
      out += '-';
    } else if (std::isalnum(static_cast<unsigned char>(c))) {
      out += c;
    } else {
      static const char* kHex = "0123456789ABCDEF";
      out += '%';
      out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      out += kHex[static_cast<unsigned char>(c) & 0xF];
    }
  }
  return out;
}

std::optional<std::string> Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%') {
      if (i + 2 >= text.size()) return std::nullopt;
      const std::string hex = text.substr(i + 1, 2);
      if (hex.size() != 2 || !std::isxdigit(static_cast<unsigned char>(hex[0])) ||
          !std::isxdigit(static_cast<unsigned char>(hex[1]))) {
        return std::nullopt;
      }
      c = static_cast<char>(std::stoi(hex, nullptr, 16));
      i += 2;
    }
    out += c == '_' ? ' ' : c == '-' ? '\'' : c;
  }
  return out;
}

}  // namespace

std::optional<std::string> SetupFromSolution(int order, const std::string& facelets, const std::string& solution) {
  // Returns nothing when the solution does not read as standard notation at this order.
  const auto blocks = model::ReadStandardText(order, solution);
  if (!blocks) return std::nullopt;
  const auto undo = Inverse(*blocks);
  // The solution may finish in any orientation of the whole cube: the setup
  // starts with the whole-cube turn that reaches that orientation.
  static const std::array<const char*, 6> kTops{"", "x", "x2", "x'", "z", "z'"};
  static const std::array<const char*, 4> kSpins{"", "y", "y2", "y'"};
  // Six choices of top face times four spins about it cover all 24 orientations. The first one
  // that reproduces facelets wins, so the plain inverse is tried first.
  for (const char* top : kTops) {
    for (const char* spin : kSpins) {
      std::vector<model::LayerBlock> setup = *model::ReadStandardText(order, std::string(top) + " " + spin);
      setup.insert(setup.end(), undo.begin(), undo.end());
      // A fresh cube for each candidate, taken as solved as in SetupMoves, so no state carries
      // between tries.
      model::WCube cube(model::WCube::Scratch{}, order);
      for (const model::LayerBlock& block : setup) model::ApplyBlock(cube, block, 0, 0, 0);
      if (cube.ExportColours() != facelets) continue;
      std::vector<std::string> tokens;
      for (const model::LayerBlock& block : setup) {
        // Written back as standard tokens, so the returned text begins with the orientation turn.
        for (std::string& token : model::StandardTokensOf(order, block)) tokens.push_back(std::move(token));
      }
      return Join(tokens);
    }
  }
  return std::nullopt;
}

std::optional<std::string> SetupMoves(int order, const std::string& facelets) {
  if (order < model::kMinOrder || order > model::kMaxOrder ||
      facelets.size() != static_cast<std::size_t>(6 * order * order)) {
    return std::nullopt;
  }
  model::WCube solved(model::WCube::Scratch{}, order);
  // A solved cube gives an empty setup, which is distinct from nothing, the result for an
  // unsolvable cube.
  if (solved.ExportColours() == facelets) return std::string();
  const auto solution = Solution(order, facelets);
  if (!solution) return std::nullopt;
  // SetupFromSolution checks the result against facelets, so a wrong solver answer yields nothing
  // instead of a wrong link.
  return SetupFromSolution(order, facelets, model::ToStandardText(order, *solution));
}

std::string AlgCubingLink(int order, const std::string& setup, const std::string& alg) {
  const std::string size = std::to_string(order);
  std::string link = std::string(kSite) + "?puzzle=" + size + "x" + size + "x" + size;
  // An empty setup is left out, but alg is always written, even when empty. Order 3, setup R U'
  // and an empty alg give ?puzzle=3x3x3&setup=R_U-&alg= after the site.
  if (!setup.empty()) link += "&setup=" + Escape(setup);
  link += "&alg=" + Escape(alg);
  return link;
}

std::optional<SharedMoves> ReadAlgCubingLink(const std::string& link) {
  const std::string prefix = std::string(kSite) + "?";
  // Only links that start with the site followed by ? are read.
  if (link.rfind(prefix, 0) != 0) return std::nullopt;
  SharedMoves shared;
  std::size_t at = prefix.size();
  // Each '&'-separated pair must contain '='; a trailing '&' or a bare prefix gives an empty pair
  // and so nothing. Unknown keys are ignored, and absent keys keep the defaults of SharedMoves.
  while (at <= link.size()) {
    const std::size_t end = std::min(link.find('&', at), link.size());
    const std::string pair = link.substr(at, end - at);
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string key = pair.substr(0, equals);
    const auto value = Unescape(pair.substr(equals + 1));
    if (!value) return std::nullopt;
    if (key == "puzzle") {
      const std::string& p = *value;
      // Accepts only NxNxN with one digit from 2 to 7 repeated, such as 4x4x4.
      if (p.size() != 5 || p[1] != 'x' || p[3] != 'x' || p[0] != p[2] || p[0] != p[4] || p[0] < '2' || p[0] > '7') {
        return std::nullopt;
      }
      shared.order = p[0] - '0';
    } else if (key == "setup") {
      shared.setup = *value;
    } else if (key == "alg") {
      shared.alg = *value;
    }
    at = end + 1;
  }
  return shared;
}

}  // namespace sharing
