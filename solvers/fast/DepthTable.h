#pragma once
// Breadth-first filling of a distance table over (symmetry class × raw
// coordinate), one byte an entry, on several threads. The caller describes
// the space through a Space type:
//
//   std::size_t Size() const;                     classes × raws
//   int Moves() const;                            number of moves
//   std::size_t Neighbour(std::size_t index, int move) const;
//       the entry of the state reached by the move, already brought into its
//       class representative's frame;
//   template <class F> void ForEachTwin(std::size_t index, F f) const;
//       calls f with every entry that is the same state seen through a
//       symmetry fixing the representative (the index itself included).
//
// Shallow layers grow outwards from the entries of the last layer; once the
// table is mostly filled the empty entries look for a neighbour in the last
// layer instead, which touches far fewer entries. Entries are written with
// relaxed atomic stores: two threads may write the same depth to one entry.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace fast {

// Returns false, the table unfinished, when *abandon becomes true.
template <class Space>
bool FillDepths(const Space& space, std::uint8_t* table, const std::vector<std::size_t>& goals, int threads,
                const std::function<void(int depth, std::size_t filled)>& onLayer,
                const std::atomic<bool>* abandon = nullptr) {
  const std::size_t size = space.Size();
  std::fill(table, table + size, std::uint8_t{0xFF});
  auto store = [table](std::size_t i, std::uint8_t v) { std::atomic_ref<std::uint8_t>(table[i]).store(v, std::memory_order_relaxed); };
  auto load = [table](std::size_t i) { return std::atomic_ref<std::uint8_t>(table[i]).load(std::memory_order_relaxed); };
  std::size_t filled = 0;
  for (std::size_t g : goals)
    space.ForEachTwin(g, [&](std::size_t t) { store(t, 0); });
  for (std::size_t i = 0; i < size; ++i) filled += table[i] == 0;
  if (threads < 1) threads = 1;
  for (int depth = 0; depth < 254; ++depth) {
    const bool backwards = filled > size / 3;
    const auto d = static_cast<std::uint8_t>(depth);
    const auto next = static_cast<std::uint8_t>(depth + 1);
    auto given_up = [abandon] { return abandon && abandon->load(std::memory_order_relaxed); };
    auto work = [&](std::size_t from, std::size_t to) {
      if (!backwards) {
        for (std::size_t i = from; i < to; ++i) {
          if ((i & 0xFFFF) == 0 && given_up()) return;
          if (load(i) != d) continue;
          for (int m = 0; m < space.Moves(); ++m) {
            const std::size_t n = space.Neighbour(i, m);
            if (load(n) != 0xFF) continue;
            space.ForEachTwin(n, [&](std::size_t t) {
              if (load(t) == 0xFF) store(t, next);
            });
          }
        }
      } else {
        for (std::size_t i = from; i < to; ++i) {
          if ((i & 0xFFFF) == 0 && given_up()) return;
          if (load(i) != 0xFF) continue;
          for (int m = 0; m < space.Moves(); ++m)
            if (load(space.Neighbour(i, m)) == d) {
              store(i, next);
              break;
            }
        }
      }
    };
    std::vector<std::thread> pool;
    const std::size_t chunk = (size + threads - 1) / threads;
    for (int t = 1; t < threads; ++t)
      pool.emplace_back(work, std::min(size, t * chunk), std::min(size, (t + 1) * chunk));
    work(0, std::min(size, chunk));
    for (auto& th : pool) th.join();
    if (given_up()) return false;
    std::size_t now = 0;
    for (std::size_t i = 0; i < size; ++i) now += table[i] != 0xFF;
    if (now == filled) break;
    filled = now;
    if (onLayer) onLayer(depth + 1, filled);
  }
  return true;
}

}  // namespace fast
