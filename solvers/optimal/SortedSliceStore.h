#pragma once
// The optimal search's large table (SortedSliceTable.h) for this process: a
// file "optimal-table.bin" in the fast engine's table folders, mapped
// read-only, built there only when asked (about 1.8 GB, several minutes on
// every core).
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "solvers/fast/Tables.h"
#include "solvers/optimal/SortedSliceTable.h"

namespace optimal {

constexpr const char* kSortedSliceFileName = "optimal-table.bin";
// The build's wall time on two otherwise idle cores, rounded up, for the
// question asked before it.
constexpr int kSortedSliceBuildMinutes = 5;

// Bytes of the file, and of memory while it is built.
std::uint64_t SortedSliceFileBytes();

// The table once loaded or built in this process, else null.
const SortedSliceView* ReadySortedSlice();

// Maps the first valid file in the folders; when there is none and build is
// set, builds it (every core, progress 0..1) and writes it into the first
// folder that takes it. Empty on success, else a sentence for the user. The
// fast engine's tables must be ready; the file is tied to their contents.
std::string PrepareSortedSlice(const std::vector<std::string>& folders, const fast::TableView& tables,
                               const fast::Progress& progress, bool build,
                               const std::atomic<bool>* abandon = nullptr);

// A file with a valid header is in one of the folders (cheap; the table may
// still fail its checks when loaded).
bool SortedSliceFilePresent(const std::vector<std::string>& folders, const fast::TableView& tables);

// Empty when a build could go ahead, else why not, with the sizes needed.
std::string SortedSliceBuildProblem(const std::vector<std::string>& folders, const fast::TableView& tables);

}  // namespace optimal
