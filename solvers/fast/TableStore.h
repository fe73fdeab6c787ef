#pragma once
// The fast engine's tables for this process: loaded from a file in the
// per-machine cache folders (mapped read-only, so later processes share the
// page cache and start at once) or built once and written there.
//
// File "fast-tables.bin": magic "RVFAST01", key (changes with the layout),
// block length, checksum of the block, zeros up to 4096 bytes, then the block
// (see Tables.h). A file is used only when all of these match and every entry
// is in its range. It is written whole (a temporary file renamed into place),
// only where no file or one of ours is; another file of that name is left
// alone. A lock file beside it keeps two processes from building at once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solvers/fast/Tables.h"

namespace fast {

constexpr const char* kTableFileName = "fast-tables.bin";
constexpr const char* kTableFolderVariable = "ROVAN_FAST_TABLES";

// Folders to look in and build into, most preferred first: the folder named by
// ROVAN_FAST_TABLES when it is set, else the program's cache folders.
std::vector<std::string> TableFolders(const std::vector<std::string>& cacheFolders);

// The tables once ready in this process, else null. Never unloaded.
const TableView* ReadyTables();

// Bytes the tables take (in memory, and on disk with the 4 KiB header).
std::uint64_t TableBytes();

// Loads the first valid table file in the folders; when there is none and
// build is set, builds the tables (every core; progress 0..1) and writes them
// into the first folder that takes them. Empty on success, else a sentence for
// the user (too little memory or disk, with how much is needed, or no table
// file when build is false). Safe to call from several threads. A build
// gives up when *abandon becomes true (the program is closing).
std::string PrepareTables(const std::vector<std::string>& folders, const Progress& progress, bool build = true,
                          const std::atomic<bool>* abandon = nullptr);

// The folders for the program: ROVAN_FAST_TABLES when set, else the folders
// of the two-phase table file's places with the per-user cache folder first,
// so one copy serves every build and install of the program.
std::vector<std::string> ProgramTableFolders(const std::vector<std::string>& twoPhaseTableFiles);

// Whether a valid-looking table file is in one of the folders (its header and
// length only: cheap).
bool TableFilePresent(const std::vector<std::string>& folders);

// Whether the file at path is a table file this process would use (header,
// length, checksum and ranges all right). Maps it for the check only.
bool TableFileValid(const std::string& path);

// The 64-bit checksum of the table files. With orOut, also the bitwise OR of
// the 8-byte words from orFrom (a multiple of 32) on, for checking ranges in
// the same pass; with wideOut, the words from wideFrom (likewise) on go there
// instead, for a table of wider entries.
std::uint64_t BlockChecksum(const std::uint8_t* data, std::size_t size, std::size_t orFrom = 0,
                            std::uint64_t* orOut = nullptr, std::size_t wideFrom = 0,
                            std::uint64_t* wideOut = nullptr);

}  // namespace fast
