#pragma once
// Shared by the 3×3×3 benchmarks: uniformly random cube states (random corner
// and edge permutations of equal parity, random twist and flip; not
// scrambles) and the process's CPU clock.
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "solvers/fast/Cubie.h"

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

}  // namespace bench
