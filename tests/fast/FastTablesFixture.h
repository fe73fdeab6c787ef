#pragma once
// The fast engine's tables for a test program: loaded from the folder named by
// ROVAN_FAST_TABLES (CI builds them there once per run for every test), else
// from a folder under the temporary folder, built there the first time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "solvers/fast/TableStore.h"

namespace fasttest {

inline std::string Folder() {
  const std::string fallback =
      (std::filesystem::temp_directory_path() / ("rovan-fast-tables-" + std::to_string(::getuid()))).string();
  return fast::TableFolders({fallback}).front();
}

inline const fast::TableView& Tables() {
  static const fast::TableView* tables = [] {
    const std::string problem = fast::PrepareTables({Folder()}, nullptr);
    if (!problem.empty()) ADD_FAILURE() << problem;
    return fast::ReadyTables();
  }();
  if (!tables) std::abort();
  return *tables;
}

}  // namespace fasttest
