#pragma once
// A two-phase solve with a time budget: the search is stopped once the budget
// has passed, whatever the timing. The stop flag is cleared before the budget
// starts and, once it has passed, set again every millisecond until the solve
// returns, so neither an early nor a late stop can be lost.
#include <chrono>
#include <string>
#include <vector>

#include "solvers/twophase/OutputWindow.h"

namespace twophase {

// As Solve (false only for invalid facelets). The tables should be prepared
// first, or their loading counts against the budget.
bool SolveWithin(const std::string& labelledFaces, OutputWindow* window, const std::vector<std::string>& tableFiles,
                 std::chrono::duration<double> budget);

}  // namespace twophase
