#pragma once
// The exact distance of the corners alone (their places and twists) from
// solved, over the fast engine's corner symmetry classes: 2768 classes × 2187
// twists, 6 MB, built in memory in a few seconds on first use. It bounds the
// optimal search where the edges' phase-1 lookups are weak.
#include <cstdint>
#include <vector>

#include "solvers/fast/Tables.h"

namespace optimal {

class CornerTable {
 public:
  // Built from the engine's move and symmetry tables on `threads` threads.
  CornerTable(const fast::TableView& tables, int threads);

  int Distance(int cornerPerm, int twist) const { return *EntryOf(cornerPerm, twist); }
  // Where that distance lies, for prefetching.
  const std::uint8_t* EntryOf(int cornerPerm, int twist) const {
    return depth_.data() + static_cast<std::size_t>(t_.cornerClass[cornerPerm]) * fast::kTwists +
           t_.twistConj[twist * fast::kSyms + t_.cornerSym[cornerPerm]];
  }

  // The largest distance in the table (the corners' God's number, 11).
  int Deepest() const;

  // The table for these engine tables, built once per process (thread-safe).
  static const CornerTable& For(const fast::TableView& tables);

 private:
  const fast::TableView& t_;
  std::vector<std::uint8_t> depth_;
};

}  // namespace optimal
