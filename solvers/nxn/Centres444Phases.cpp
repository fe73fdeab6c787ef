#include "solvers/nxn/Centres444Phases.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>

#include "solvers/nxn/NxNReduce.h"
#include "solvers/nxn/SlotMasks.h"

namespace nxn {

namespace {

constexpr int kOrder = 4;
constexpr int kFlipCost = 15;  // block turns of the edge-flip algorithm a wrong wing parity costs later
// How far past the shortest each phase looks, and how many solutions it keeps.
constexpr int kSlack1 = 1, kSlack2 = 1, kMoreSlack2 = 3;
constexpr size_t kKeep1 = 10, kEnumerate1 = 60, kEnumerate2 = 150;

struct Tables {
  std::vector<int> slots;  // centre stickers
  std::vector<BlockMove> moves;
  std::vector<int> all, keepUD, keepAll;  // move indexes of the three phases
  SlotMask ud = 0, lr = 0;
  std::vector<std::uint8_t> dist1, dist2, dist3;
};

// Blocks of one axis: the outer layer at each end and the wide pair there.
struct Block {
  int from, to;
  bool wide;
};
constexpr Block kBlocks[4] = {{0, 0, false}, {0, 1, true}, {2, 3, true}, {3, 3, false}};

std::unique_ptr<Tables> Build() {
  const Geometry& g = GeometryOf(kOrder);
  auto t = std::make_unique<Tables>();
  t->slots = g.centres;
  for (int axis = 0; axis < 3; ++axis)
    for (int b = 0; b < 4; ++b)
      for (int amount = 1; amount <= 3; ++amount) {
        const int index = static_cast<int>(t->moves.size());
        t->moves.push_back(MakeBlockMove(g, t->slots, axis, b, kBlocks[b].from, kBlocks[b].to, amount));
        t->all.push_back(index);
        const bool half = amount == 2;
        if (!kBlocks[b].wide || half) t->keepAll.push_back(index);
        if (!kBlocks[b].wide || half || axis == 1) t->keepUD.push_back(index);
      }
  auto movesOf = [&](const std::vector<int>& list) {
    std::vector<BlockMove> out;
    for (int i : list) out.push_back(t->moves[i]);
    return out;
  };
  auto faces = [&](int bits) { return FaceSlots(g, t->slots, bits); };
  constexpr int L = 1 << kFaceL, R = 1 << kFaceR, U = 1 << kFaceU, D = 1 << kFaceD, F = 1 << kFaceF,
                B = 1 << kFaceB;
  t->ud = faces(U | D);
  t->lr = faces(L | R);
  t->dist1 = BuildDistances(movesOf(t->all), {t->ud});
  t->dist2 = BuildDistances(movesOf(t->keepUD), {t->lr});
  // Phase 3 follows the slots holding the first colour of each pair; it is
  // done when the faces are whole in the colours of any rotation that keeps
  // each pair on its axis.
  t->dist3 = BuildDistances(movesOf(t->keepAll), {faces(U | L | F), faces(U | R | B), faces(L | D | B),
                                                  faces(F | D | R)});
  return t;
}

std::once_flag gOnce;
std::unique_ptr<Tables> gTables;

const Tables* TablesOrNull() {
  std::call_once(gOnce, [] {
    try {
      gTables = Build();
    } catch (const std::bad_alloc&) {
      gTables.reset();
    }
  });
  return gTables.get();
}

using Path = std::vector<std::uint8_t>;  // move indexes

// Every path of exactly `budget` moves from `mask` into the table's goal,
// moves from `allowed`, up to `cap` paths. `accept` sees each path's end.
template <class Accept>
void Enumerate(const Tables& t, const std::vector<int>& allowed, const std::vector<std::uint8_t>& dist, SlotMask mask,
               int budget, size_t cap, Path& path, std::vector<Path>& out, const Accept& accept, int lastAxis = -1,
               int lastBlock = -1) {
  if (out.size() >= cap) return;
  if (budget == 0) {
    if (dist[mask] == 0 && accept(path)) out.push_back(path);
    return;
  }
  for (int i : allowed) {
    const BlockMove& m = t.moves[i];
    if (!MayFollow(lastAxis, lastBlock, m.axis, m.block)) continue;
    const SlotMask next = m.Apply(mask);
    if (dist[next] >= budget) continue;  // also skips kUnreached
    path.push_back(static_cast<std::uint8_t>(i));
    Enumerate(t, allowed, dist, next, budget - 1, cap, path, out, accept, m.axis, m.block);
    path.pop_back();
    if (out.size() >= cap) return;
  }
}

using SlotColours = std::vector<std::uint8_t>;

void Follow(const Tables& t, const Path& path, SlotColours& c) {
  SlotColours next(c.size());
  for (std::uint8_t i : path) {
    const auto& to = t.moves[i].to;
    for (size_t s = 0; s < c.size(); ++s) next[to[s]] = c[s];
    c.swap(next);
  }
}

SlotMask MaskOf(const SlotColours& c, std::uint32_t colours) {
  SlotMask m = 0;
  for (size_t s = 0; s < c.size(); ++s)
    if (colours >> c[s] & 1) m |= SlotMask{1} << s;
  return m;
}

int WideQuarterTurns(const Tables& t, const Path& path) {
  int n = 0;
  for (std::uint8_t i : path) n += kBlocks[t.moves[i].block].wide && t.moves[i].amount != 2;
  return n;
}

void Append(const Tables& t, const Path& path, MoveList& moves) {
  for (std::uint8_t i : path) moves.insert(moves.end(), t.moves[i].codes.begin(), t.moves[i].codes.end());
}

std::uint32_t PairColours(const Scheme& scheme, int pair) {
  return 1u << scheme[2 * pair] | 1u << scheme[2 * pair + 1];
}

// A legal colour scheme (a whole-cube turn of `scheme`) with pair p on U/D and pair q on L/R.
Scheme TargetFor(const Geometry& g, const Scheme& scheme, int p, int q) {
  const int area = g.n * g.n;
  for (int o = 0; o < 24; ++o) {
    Scheme target{};
    for (int f = 0; f < 6; ++f) target[g.face[g.rotation[o][f * area]]] = scheme[f];
    const std::uint32_t ud = 1u << target[kFaceU] | 1u << target[kFaceD];
    const std::uint32_t lr = 1u << target[kFaceL] | 1u << target[kFaceR];
    if (ud == PairColours(scheme, p) && lr == PairColours(scheme, q)) return target;
  }
  return scheme;  // not reached: every pair placement is some whole-cube turn
}

struct Partial {
  Path path1;
  SlotColours colours;  // after phase 1
  int pair = 0;         // on U/D
  int score = 0;
};

}  // namespace

bool CentrePhaseTables444Ready() { return TablesOrNull() != nullptr; }

std::vector<CentreSolution444> SolveCentresByPhases444(const Geometry& g, const Stickers& s, const Scheme& scheme,
                                                       size_t count) {
  const Tables* tp = TablesOrNull();
  if (tp == nullptr || g.n != kOrder) return {};
  const Tables& t = *tp;
  SlotColours start;
  for (int st : t.slots) start.push_back(s[st]);
  // The wing orbit's parity: every wide quarter turn changes it.
  const int wingParity0 = WingParityOf(g, s, scheme);

  // Phase 1: each colour pair onto U/D; partial solutions scored by their
  // length plus the shortest phase 2 after them.
  std::vector<Partial> partials;
  for (int p = 0; p < 3; ++p) {
    const SlotMask m = MaskOf(start, PairColours(scheme, p));
    const int d = t.dist1[m];
    for (int budget = d; budget <= d + kSlack1; ++budget) {
      std::vector<Path> paths;
      Path path;
      Enumerate(t, t.all, t.dist1, m, budget, kEnumerate1, path, paths, [](const Path&) { return true; });
      for (auto& p1 : paths) {
        Partial c{p1, start, p, 0};
        Follow(t, p1, c.colours);
        int best2 = kUnreached;
        for (int q = 0; q < 3; ++q)
          if (q != p) best2 = std::min<int>(best2, t.dist2[MaskOf(c.colours, PairColours(scheme, q))]);
        c.score = budget + best2;
        partials.push_back(std::move(c));
      }
    }
  }
  std::stable_sort(partials.begin(), partials.end(),
                   [](const Partial& a, const Partial& b) { return a.score < b.score; });
  if (partials.size() > kKeep1) partials.resize(kKeep1);

  // Phases 2 and 3 for each: phase 2 ends only where phase 3's table reaches.
  std::vector<CentreSolution444> out;
  for (const Partial& c : partials) {
    for (int q = 0; q < 3; ++q) {
      if (q == c.pair) continue;
      const Scheme target = TargetFor(g, scheme, c.pair, q);
      const std::uint32_t first = 1u << target[kFaceL] | 1u << target[kFaceU] | 1u << target[kFaceF];
      const SlotMask m2 = MaskOf(c.colours, PairColours(scheme, q));
      const SlotMask m3 = MaskOf(c.colours, first);
      const int d2 = t.dist2[m2];
      if (d2 == kUnreached) continue;
      std::vector<Path> paths2;
      for (int budget = d2; budget <= d2 + kMoreSlack2; ++budget) {
        if (budget > d2 + kSlack2 && !paths2.empty()) break;
        Path path;
        auto reachesPhase3 = [&](const Path& p2) {
          SlotMask x = m3;
          for (std::uint8_t i : p2) x = t.moves[i].Apply(x);
          return t.dist3[x] != kUnreached;
        };
        Enumerate(t, t.keepUD, t.dist2, m2, budget, kEnumerate2, path, paths2, reachesPhase3);
      }
      for (const Path& p2 : paths2) {
        SlotMask x = m3;
        for (std::uint8_t i : p2) x = t.moves[i].Apply(x);
        // Phase 3: straight down its table (from a reached mask some move
        // always leads one step nearer).
        Path p3;
        while (t.dist3[x] != 0) {
          for (int i : t.keepAll) {
            const SlotMask next = t.moves[i].Apply(x);
            if (t.dist3[next] >= t.dist3[x]) continue;
            p3.push_back(static_cast<std::uint8_t>(i));
            x = next;
            break;
          }
        }
        CentreSolution444 sol;
        const Path* parts[3] = {&c.path1, &p2, &p3};
        int wide = 0;
        for (int k = 0; k < 3; ++k) {
          MoveList part;
          Append(t, *parts[k], part);
          sol.phaseTurns[k] = BlockTurnCount(kOrder, part);
          sol.moves.insert(sol.moves.end(), part.begin(), part.end());
          wide += WideQuarterTurns(t, *parts[k]);
        }
        Simplify(sol.moves);
        sol.blockTurns = BlockTurnCount(kOrder, sol.moves);
        sol.wingParity = (wingParity0 + wide) & 1;
        SlotColours end = c.colours;
        Follow(t, p2, end);
        Follow(t, p3, end);
        for (size_t k = 0; k < t.slots.size(); ++k) sol.target[g.face[t.slots[k]]] = end[k];
        out.push_back(std::move(sol));
      }
    }
  }
  auto cost = [](const CentreSolution444& a) { return a.blockTurns + kFlipCost * a.wingParity; };
  std::stable_sort(out.begin(), out.end(),
                   [&](const CentreSolution444& a, const CentreSolution444& b) { return cost(a) < cost(b); });
  if (out.size() > count) out.resize(count);
  return out;
}

}  // namespace nxn
