#include "solvers/nxn/EdgePairing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "solvers/nxn/NxNLibrary.h"

namespace nxn {

namespace {

// An edge piece's two stickers, ordered by the faces of its slot.
struct Member {
  int first, second;
};

// Where a piece of an edge slot comes from when a bracket is done.
struct PieceMove {
  std::uint8_t slot, member, fromSlot, fromMember;
  bool flipped;  // its first sticker comes from the source's second
};

struct Bracket {
  MoveList moves;
  int sliceTurns = 0;  // moves of S at the start (0 for a wing 3-cycle)
  int cost = 0;
  std::vector<std::array<int, 2>> transfers;  // edge sticker ← sticker its content comes from
  std::vector<int> slots;                     // slots whose pieces change
  std::vector<PieceMove> pieces;              // the pieces that move, by slot
};

struct Pairing {
  std::vector<std::vector<Member>> slots;  // the pieces of each of the 12 edge slots
  std::vector<Bracket> brackets;
  std::vector<Bracket> innerBrackets;  // S of inner layers only: tried without setup turns
  std::vector<Bracket> cycles;  // wing 3-cycles: tried without setup turns
  std::vector<MoveCode> setups;  // outer turns
};

int SlotKey(int fa, int fb) { return std::min(fa, fb) * 6 + std::max(fa, fb); }

std::unique_ptr<Pairing> Build(int order) {
  const Geometry& g = GeometryOf(order);
  auto p = std::make_unique<Pairing>();
  std::vector<int> slotOfKey(36, -1), slotOfSticker(g.count, -1);
  auto add = [&](const std::array<int, 2>& st) {
    const int key = SlotKey(g.face[st[0]], g.face[st[1]]);
    if (slotOfKey[key] < 0) {
      slotOfKey[key] = static_cast<int>(p->slots.size());
      p->slots.emplace_back();
    }
    const int slot = slotOfKey[key];
    const bool inOrder = g.face[st[0]] < g.face[st[1]];
    p->slots[slot].push_back({inOrder ? st[0] : st[1], inOrder ? st[1] : st[0]});
    slotOfSticker[st[0]] = slotOfSticker[st[1]] = slot;
  };
  for (const auto& w : g.wings) add(w);
  for (const auto& e : g.middleEdges) add(e);

  const int n = g.n;
  // S: a face with the layers next to it (one block turn), or a run of inner
  // layers alone (two), which can pick out one wing orbit.
  std::vector<std::pair<MoveList, bool>> slices;  // (S, inner layers only)
  for (int axis = 0; axis < 3; ++axis)
    for (int amount = 1; amount <= 3; ++amount)
      for (int from = 0; from < n; ++from)
        for (int to = from; to < n; ++to) {
          const bool inner = from > 0 && to < n - 1;
          const bool block = (from == 0) != (to == n - 1) && from != to;
          if (inner || block) slices.push_back({LayerRange(axis, from, to, amount), inner});
        }
  for (const auto& [slice, inner] : slices) {
    const int axis = AxisOf(slice[0]);
    for (int xAxis = 0; xAxis < 3; ++xAxis) {
      if (xAxis == axis) continue;
      for (int xLayer : {0, n - 1})
        for (int xAmount = 1; xAmount <= 3; ++xAmount)
          for (int yLayer : {0, n - 1})
            for (int yAmount = 1; yAmount <= 3; ++yAmount) {
              Bracket b;
              b.moves = slice;
              b.sliceTurns = static_cast<int>(slice.size());
              const MoveCode x = MakeMove(xAxis, xLayer, xAmount);
              b.moves.push_back(x);
              b.moves.push_back(MakeMove(axis, yLayer, yAmount));
              b.moves.push_back(Inverse(x));
              for (MoveCode m : slice) b.moves.push_back(Inverse(m));
              b.cost = BlockTurnCount(n, b.moves);
              std::vector<std::uint16_t> from(g.count);
              for (int i = 0; i < g.count; ++i) from[i] = static_cast<std::uint16_t>(i);
              for (MoveCode m : b.moves) ApplyTurn(g, from, AxisOf(m), LayerOf(m), AmountOf(m));
              for (int i = 0; i < g.count; ++i) {
                if (from[i] == i || slotOfSticker[i] < 0) continue;
                b.transfers.push_back({i, from[i]});
                b.slots.push_back(slotOfSticker[i]);
              }
              std::sort(b.slots.begin(), b.slots.end());
              b.slots.erase(std::unique(b.slots.begin(), b.slots.end()), b.slots.end());
              (inner ? p->innerBrackets : p->brackets).push_back(std::move(b));
            }
    }
  }
  // The wing 3-cycles, for the pairs that no single bracket makes.
  for (const LibraryItem& item : LibraryOf(order).wingItems) {
    Bracket b;
    b.moves = item.moves;
    b.cost = item.cost;
    for (const Transfer& t : item.transfers)
      for (int i = 0; i < 2; ++i) {
        b.transfers.push_back({g.wings[t.to][i], g.wings[t.from][i]});
        b.slots.push_back(slotOfSticker[g.wings[t.to][i]]);
      }
    std::sort(b.slots.begin(), b.slots.end());
    b.slots.erase(std::unique(b.slots.begin(), b.slots.end()), b.slots.end());
    p->cycles.push_back(std::move(b));
  }
  for (int axis = 0; axis < 3; ++axis)
    for (int layer : {0, n - 1})
      for (int amount = 1; amount <= 3; ++amount) p->setups.push_back(MakeMove(axis, layer, amount));
  // The same transfers piece by piece, which is how candidates are weighed.
  std::vector<int> memberOf(g.count, -1);  // slot * 8 + member, + 128 for a second sticker
  for (size_t k = 0; k < p->slots.size(); ++k)
    for (size_t j = 0; j < p->slots[k].size(); ++j) {
      memberOf[p->slots[k][j].first] = static_cast<int>(k * 8 + j);
      memberOf[p->slots[k][j].second] = static_cast<int>(k * 8 + j + 128);
    }
  std::vector<int> from(g.count);
  for (auto* list : {&p->brackets, &p->innerBrackets, &p->cycles})
    for (Bracket& b : *list) {
      for (int i = 0; i < g.count; ++i) from[i] = i;
      for (const auto& x : b.transfers) from[x[0]] = x[1];
      for (int k : b.slots)
        for (size_t j = 0; j < p->slots[k].size(); ++j) {
          const int first = p->slots[k][j].first;
          if (from[first] == first) continue;
          const int src = memberOf[from[first]];
          b.pieces.push_back({static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(j),
                              static_cast<std::uint8_t>((src & 127) / 8), static_cast<std::uint8_t>(src % 8),
                              src >= 128});
        }
    }
  return p;
}

const Pairing& PairingOf(int order) {
  static std::array<std::unique_ptr<Pairing>, 8> built;
  static std::array<std::once_flag, 8> once;
  std::call_once(once[order], [order] { built[order] = Build(order); });
  return *built[order];
}

// How many of a slot's `k` pieces, given as colour codes, agree: at odd
// orders those equal to the middle edge (the last), else the most alike.
int Agreement(const int* pair, int k, bool middleLast) {
  int best = 0;
  for (int i = middleLast ? k - 1 : 0; i < k; ++i) {
    int same = 0;
    for (int j = 0; j < k; ++j) same += pair[j] == pair[i];
    best = std::max(best, same);
  }
  return best;
}

// How many pieces of a slot already agree: at odd orders those that show the
// middle edge's colours (the last member), else the most that show one pair.
// `colour` reads a sticker.
template <class Colour>
int SlotScore(const std::vector<Member>& members, bool middleLast, const Colour& colour) {
  std::array<int, 8> pair{};
  const int k = static_cast<int>(members.size());
  for (int i = 0; i < k; ++i) pair[i] = colour(members[i].first) * 16 + colour(members[i].second);
  return Agreement(pair.data(), k, middleLast);
}

// Even orders: swaps two paired edges (the 3×3×3 view's permutation parity
// changes), keeping the centres: r2 U2 r2 Uw2 r2 Uw2 with r every inner layer
// on the R half and Uw the U half.
MoveList SwapTwoEdges(int n) {
  MoveList out;
  auto innerR = [&] {
    for (int layer = (n + 1) / 2; layer <= n - 2; ++layer) out.push_back(MakeMove(0, layer, 2));
  };
  auto upperHalf = [&] {
    for (int layer = 0; layer < n / 2; ++layer) out.push_back(MakeMove(1, layer, 2));
  };
  innerR();
  out.push_back(MakeMove(1, 0, 2));
  innerR();
  upperHalf();
  innerR();
  upperHalf();
  return out;
}

int UnpairedEdgesOf(const Pairing& p, const Geometry& g, const Stickers& s) {
  int unpaired = 0;
  for (const auto& members : p.slots)
    unpaired += SlotScore(members, g.n % 2 == 1, [&](int i) { return s[i]; }) != static_cast<int>(members.size());
  return unpaired;
}

int TotalScore(const Pairing& p, bool odd, const Stickers& s) {
  int total = 0;
  for (const auto& members : p.slots) total += SlotScore(members, odd, [&](int i) { return s[i]; });
  return total;
}

// While S is still turned, more X Y X⁻¹ moves may pair further edges before
// S is undone: adds them one at a time while that pairs more per block turn.
// `step` is [setup] S X Y X⁻¹ S⁻¹ with S of `sliceTurns` moves, gaining `gain`.
MoveList Extend(const Geometry& g, const Pairing& p, const Stickers& s, MoveList step, int sliceTurns, int gain) {
  constexpr int kMostMoves = 4;  // X Y X⁻¹ moves inside one bracket
  const bool odd = g.n % 2 == 1;
  const int before = TotalScore(p, odd, s);
  const int axis = AxisOf(step[step.size() - 1]);
  int cost = BlockTurnCount(g.n, step);
  for (int added = 1; added < kMostMoves; ++added) {
    const MoveList open(step.begin(), step.end() - sliceTurns);
    const MoveList close(step.end() - sliceTurns, step.end());
    MoveList best;
    int bestGain = gain, bestCost = cost;
    for (MoveCode x : p.setups) {
      if (AxisOf(x) == axis) continue;
      for (MoveCode y : p.setups) {
        if (AxisOf(y) != axis) continue;
        MoveList trial = open;
        trial.insert(trial.end(), {x, y, Inverse(x)});
        trial.insert(trial.end(), close.begin(), close.end());
        Stickers t = s;
        for (MoveCode m : trial) ApplyTurn(g, t, AxisOf(m), LayerOf(m), AmountOf(m));
        const int trialGain = TotalScore(p, odd, t) - before;
        const int trialCost = BlockTurnCount(g.n, trial);
        if (trialGain * bestCost > bestGain * trialCost) {
          best = trial;
          bestGain = trialGain;
          bestCost = trialCost;
        }
      }
    }
    if (best.empty()) break;
    step = best;
    gain = bestGain;
    cost = bestCost;
  }
  return step;
}

// One candidate step: an optional setup turn (index into `setups`) and a
// bracket or wing 3-cycle, with the pieces it pairs and its block turns.
struct Step {
  int setup = -1;
  const Bracket* bracket = nullptr;
  int gain = 0;
  int cost = 1;
};

// The `keep` steps that pair the most pieces per block turn, best first; on
// equal rates the one met first stays ahead.
std::vector<Step> BestSteps(const Geometry& g, const Pairing& p, const Stickers& s, size_t keep) {
  std::vector<Step> best;
  const bool odd = g.n % 2 == 1;
  const size_t slotCount = p.slots.size();
  auto better = [](const Step& a, const Step& b) { return a.gain * b.cost > b.gain * a.cost; };
  // Each piece as its two colours, first sticker in the high byte.
  std::vector<std::array<int, 8>> code(slotCount);
  std::vector<int> score(slotCount);
  for (int setup = -2; setup < static_cast<int>(p.setups.size()); ++setup) {
    Stickers t = s;
    if (setup >= 0) ApplyTurn(g, t, AxisOf(p.setups[setup]), LayerOf(p.setups[setup]), AmountOf(p.setups[setup]));
    for (size_t k = 0; k < slotCount; ++k) {
      for (size_t j = 0; j < p.slots[k].size(); ++j) code[k][j] = t[p.slots[k][j].first] * 256 + t[p.slots[k][j].second];
      score[k] = Agreement(code[k].data(), static_cast<int>(p.slots[k].size()), odd);
    }
    auto weigh = [&](const std::vector<Bracket>& candidates) {
      for (const Bracket& b : candidates) {
        // Only a slot that is not yet paired can gain.
        if (std::all_of(b.slots.begin(), b.slots.end(),
                        [&](int k) { return score[k] == static_cast<int>(p.slots[k].size()); }))
          continue;
        int gain = 0;
        for (size_t i = 0; i < b.pieces.size();) {
          const int k = b.pieces[i].slot;
          std::array<int, 8> after = code[k];
          for (; i < b.pieces.size() && b.pieces[i].slot == k; ++i) {
            const PieceMove& m = b.pieces[i];
            const int c = code[m.fromSlot][m.fromMember];
            after[m.member] = m.flipped ? (c & 255) * 256 + (c >> 8) : c;
          }
          gain += Agreement(after.data(), static_cast<int>(p.slots[k].size()), odd) - score[k];
        }
        if (gain <= 0) continue;
        const Step step{setup < 0 ? -1 : setup, &b, gain, b.cost + (setup >= 0 ? 1 : 0)};
        if (best.size() == keep && !better(step, best.back())) continue;
        auto at = std::upper_bound(best.begin(), best.end(), step, better);
        best.insert(at, step);
        if (best.size() > keep) best.pop_back();
      }
    };
    weigh(setup == -2 ? p.cycles : p.brackets);
    if (setup == -1) weigh(p.innerBrackets);
  }
  return best;
}

// The moves of a step, its bracket extended while that pays.
MoveList StepMoves(const Geometry& g, const Pairing& p, const Stickers& s, const Step& chosen) {
  MoveList step;
  if (chosen.setup >= 0) step.push_back(p.setups[chosen.setup]);
  step.insert(step.end(), chosen.bracket->moves.begin(), chosen.bracket->moves.end());
  if (chosen.bracket->sliceTurns > 0) step = Extend(g, p, s, step, chosen.bracket->sliceTurns, chosen.gain);
  return step;
}

// Even orders: a fully paired cube whose 3×3×3 view has odd permutation
// parity gets two edges swapped.
}  // namespace

void SwapEdgesForEvenParity(const Geometry& g, Stickers& s, const Scheme& scheme, MoveList& moves) {
  if (g.n % 2 == 0 && UnpairedEdgesOf(PairingOf(g.n), g, s) == 0 && (OuterParity(g, s, scheme) & 1)) {
    const MoveList swap = SwapTwoEdges(g.n);
    for (MoveCode m : swap) ApplyTurn(g, s, AxisOf(m), LayerOf(m), AmountOf(m));
    moves.insert(moves.end(), swap.begin(), swap.end());
  }
}

int UnpairedEdges(const Geometry& g, const Stickers& s) { return UnpairedEdgesOf(PairingOf(g.n), g, s); }

int AgreeingEdgePieces(const Geometry& g, const Stickers& s) { return TotalScore(PairingOf(g.n), g.n % 2 == 1, s); }

int EdgePieces(const Geometry& g) {
  int pieces = 0;
  for (const auto& members : PairingOf(g.n).slots) pieces += static_cast<int>(members.size());
  return pieces;
}

std::vector<PairingStep> PairingSteps(const Geometry& g, const Stickers& s, size_t most) {
  const Pairing& p = PairingOf(g.n);
  std::vector<PairingStep> out;
  for (const Step& step : BestSteps(g, p, s, most)) out.push_back({StepMoves(g, p, s, step)});
  return out;
}

void PairEdgesBySlices(const Geometry& g, Stickers& s, const Scheme& scheme, MoveList& moves) {
  const Pairing& p = PairingOf(g.n);
  for (;;) {
    const std::vector<Step> steps = BestSteps(g, p, s, 1);
    if (steps.empty()) break;
    const MoveList step = StepMoves(g, p, s, steps[0]);
    for (MoveCode m : step) ApplyTurn(g, s, AxisOf(m), LayerOf(m), AmountOf(m));
    moves.insert(moves.end(), step.begin(), step.end());
  }
  SwapEdgesForEvenParity(g, s, scheme, moves);
}

}  // namespace nxn
