#pragma once
// "最优解法": a proven-shortest solution. At order 3 the optimal search
// (solvers/optimal/), at order 2 the N×N solver's optimal 2×2×2 search; other
// orders are not offered. The large table of the 3×3×3 search is built only
// when the request says so (the window asks the user first); without it a
// short search with the fast engine's tables alone is tried, which proves
// cubes a dozen moves from solved, and otherwise the solve is refused with
// kNeedsLargeTable so that the window can ask.
#include <functional>
#include <string>
#include <vector>

#include "appinfo/Translatable.h"
#include "solvers/orchestration/SolveRunner.h"

namespace orchestration {

enum class OptimalTables {
  kAsAvailable,  // the large table when its file is there, else the short search without it
  kBuild,        // build the large table first when it is missing
};

struct OptimalRequest {
  OptimalTables tables = OptimalTables::kAsAvailable;
  std::vector<std::string> folders;  // the fast engine's table folders
  double smallSeconds = 1.5;         // budget of the search without the large table
};

// What the solve reports while it runs (−1: nothing yet).
struct OptimalProgress {
  int tablePercent = -1;  // while the tables are built
  int provenDepth = -1;   // no solution of this many moves or fewer
  int bestLength = -1;    // the shortest solution found so far
  bool operator==(const OptimalProgress&) const = default;
};
using OptimalReport = std::function<void(const OptimalProgress&)>;

// solverCode of the refusal when the large table is needed and missing.
inline constexpr int kNeedsLargeTable = 1;
// solverCode when the tables cannot be built; message says why in English
// for the log, the window shows kMsgTablesRefused with the sizes.
inline constexpr int kTablesRefused = 2;

inline constexpr const char* kStepBuildTables = ROVAN_TR_NOOP("建立最优解法的表");
inline constexpr const char* kStepOptimal = ROVAN_TR_NOOP("求最优解");
inline constexpr const char* kRouteOptimal = ROVAN_TR_NOOP("最优解法");
inline constexpr const char* kMsgNeedsLargeTable = ROVAN_TR_NOOP("最优解法需要先建立它的表");
inline constexpr const char* kMsgTablesRefused = ROVAN_TR_NOOP("无法建立最优解法的表：%1");

// Checked like the other solves before it is returned.
SolveOutcome RunOptimal(const std::string& facelets, const OptimalRequest& request, const StepGate& gate,
                        const OptimalReport& report);

// The size in megabytes of what a build would write into the folders (the
// large table, and the fast engine's tables when they are missing too), and
// the build's time in minutes, for the question asked before the build.
int OptimalTablesMegabytes(const std::vector<std::string>& folders);
int OptimalTablesMinutes();

}  // namespace orchestration
