#pragma once
// Proven-optimal 3×3×3 solutions in the half-turn metric. Iterative deepening
// from the cube's own lower bound upwards; every node is bounded by the exact
// distance of the corners alone and by that of (twist, flip, slice edges)
// looked up with each of the cube's three axes turned to U–D, for the cube
// and for its inverse (which has the same distance), taking the largest.
// The slice edges' order counts when the large table is built
// (SortedSliceStore.h); without it the fast engine's phase-1 table (slice
// places only) serves. Moves follow the canonical order (never one face twice, of two
// opposite faces only one order), and each depth's two-move beginnings are
// shared out over the threads. A depth searched to the end without a solution
// is proven impossible and reported; the first solution found is therefore
// of minimal length, and it is checked on a copy of the cube. Before the
// last depth below the best solution known, the fast engine may find a
// solution of that length first, which then needs no search of its own.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "solvers/fast/Cubie.h"
#include "solvers/fast/Tables.h"
#include "solvers/optimal/SortedSliceTable.h"

namespace fast {
class Solver;
}

namespace optimal {

struct Options {
  double seconds = 0;       // wall-clock budget; 0 or less: none
  int threads = 0;          // 0: every core; 1: searched on the calling thread
  // Time for the fast engine's first solution (an upper bound); 0: none, and
  // no later run of it either (before the last depth, a share of the time spent).
  double upperSeconds = 1;
  const SortedSliceView* sorted = nullptr;  // the large table, when built; else the phase-1 table bounds
};

struct Result {
  std::optional<std::vector<int>> moves;  // the best solution known, none when stopped before any
  int lowerBound = 0;                     // no solution has fewer moves
  bool optimal = false;                   // moves has exactly lowerBound moves
};

class Search {
 public:
  // depth: every solution of that many moves was ruled out.
  using DepthProven = std::function<void(int depth)>;
  // moves: a checked solution shorter than any before.
  using Improved = std::function<void(const std::vector<int>& moves)>;

  // Ends a running search at once (within a few thousand nodes), or the next
  // Run before it begins.
  void RequestStop();
  bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }

  Result Run(const fast::Cubie& cube, const fast::TableView& tables, const Options& options,
             const DepthProven& onDepth = {}, const Improved& onImproved = {});

  std::uint64_t Nodes() const { return nodes_.load(); }

 private:
  // The fast engine's best solution within `seconds` (ending at `target`
  // moves), kept when shorter than result's.
  void Improve(const fast::Cubie& cube, const fast::TableView& tables, double seconds, int target, int threads,
               Result& result, const Improved& onImproved);

  std::atomic<bool> stop_{false};
  std::atomic<std::uint64_t> nodes_{0};
  fast::Solver* fast_ = nullptr;  // the upper-bound search while it runs
};

// The largest of the bounds above for a cube: a lower bound of its distance
// from solved.
int LowerBound(const fast::Cubie& cube, const fast::TableView& tables, const SortedSliceView* sorted = nullptr);

}  // namespace optimal
