#pragma once
// Shared by the 3×3×3 benchmarks: uniformly random cube states (random corner
// and edge permutations of equal parity, random twist and flip; not
// scrambles), the fast engine's tables, the process's CPU clock, medians.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "solvers/fast/Cubie.h"
#include "solvers/fast/TableStore.h"

namespace bench {

// CPU time of the whole process (every thread), in milliseconds.
inline double CpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

inline int PermutationParity(const std::uint8_t* a, int n) {
  int p = 0;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) p ^= a[j] < a[i];
  return p;
}

inline fast::Cubie UniformCube(std::mt19937_64& rng) {
  fast::Cubie c;
  std::shuffle(c.cp.begin(), c.cp.end(), rng);
  do std::shuffle(c.ep.begin(), c.ep.end(), rng);
  while (PermutationParity(c.ep.data(), 12) != PermutationParity(c.cp.data(), 8));
  fast::SetTwist(c, static_cast<int>(rng() % fast::kTwists));
  fast::SetFlip(c, static_cast<int>(rng() % fast::kFlips));
  return c;
}

// The fast engine's tables (ROVAN_FAST_TABLES, else a folder under the
// temporary folder, built on first use); the benchmark is skipped without them.
inline const fast::TableView* Tables(benchmark::State& state) {
  const std::string fallback =
      (std::filesystem::temp_directory_path() / ("rovan-fast-tables-" + std::to_string(::getuid()))).string();
  const std::string problem = fast::PrepareTables(fast::TableFolders({fallback}), nullptr);
  if (!problem.empty()) state.SkipWithError(problem.c_str());
  return fast::ReadyTables();
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace bench
