#pragma once
// The fast engine's tables for the routes that search with them ("fast",
// "optimal"): loaded from the cache folders, or built there once per machine
// with a percentage on stderr when it is a terminal.
#include <string>

namespace cli {

// Empty when the tables are ready, else why not.
std::string PrepareFastTables();

}  // namespace cli
