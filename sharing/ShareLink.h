#pragma once
// alg.cubing.net links: the page shows the cube of the link's order, brought
// from solved to a start position by `setup`, and plays `alg` on it. Both are
// in standard notation (model/StandardNotation.h). Nothing here uses the
// network: links are only written and read.
#include <optional>
#include <string>

namespace sharing {

// Standard moves that bring a solved cube (colours U F R B L D on their faces)
// to the cube given as a facelet text, checked by applying them; empty for a
// solved cube. Nothing when the colouring cannot be solved. Takes up to a few
// seconds for the big orders (it solves the cube and turns the answer round).
std::optional<std::string> SetupMoves(int order, const std::string& facelets);

// The same from standard moves known to solve the cube (in any orientation of
// the whole cube): they are undone, after the whole-cube turn they end in.
// Checked; nothing when they do not solve the cube.
std::optional<std::string> SetupFromSolution(int order, const std::string& facelets, const std::string& solution);

// https://alg.cubing.net/?puzzle=NxNxN&setup=...&alg=... with the page's own
// escapes ('_' for a space, '-' for a prime).
std::string AlgCubingLink(int order, const std::string& setup, const std::string& alg);

struct SharedMoves {
  int order = 3;
  std::string setup;
  std::string alg;
};
// The order, setup and alg of such a link; nothing when it is not one.
std::optional<SharedMoves> ReadAlgCubingLink(const std::string& link);

}  // namespace sharing
