#pragma once
// The fast engine's tables for the routes that search with them ("fast",
// "optimal"): loaded from the cache folders, or built there once per machine
// with a percentage on stderr when it is a terminal.
#include <optional>
#include <string>

#include "cli/CliCommand.h"
#include "solvers/fast/Cubie.h"

namespace cli {

// Empty when the tables are ready, else why not.
std::string PrepareFastTables();

// The optimal solver's large table (after PrepareFastTables succeeded): loaded
// from the same folders, or, with build set, built there once per machine with
// a percentage on stderr when it is a terminal. Empty when ready, else why
// not, and how to build it.
std::string PrepareOptimalTable(bool build);

// The 3×3×3 facelet text from the arguments (digits or letters, left in
// `facelets` as digits) as the engine's cube; empty, with a message on stderr,
// when it is missing or not a solvable cube.
std::optional<fast::Cubie> TakeFastCube(Args& args, std::string& facelets);

}  // namespace cli
