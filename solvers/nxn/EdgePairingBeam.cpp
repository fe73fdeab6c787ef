#include "solvers/nxn/EdgePairingBeam.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "solvers/nxn/EdgePairing.h"

namespace nxn {

namespace {

// Block turns a piece still apart is expected to cost, in quarters: a bracket
// of about five block turns brings two pieces together.
constexpr int kQuartersPerPiece = 10;
constexpr int kMostSteps = 60;  // far above any pairing; guards against a stuck beam

struct Partial {
  Stickers stickers;
  MoveList moves;
  int cost = 0;      // block turns of `moves`
  int apart = 0;     // edge pieces not yet agreeing with their slot
  int priority = 0;  // in quarter block turns: cost plus the estimate for `apart`
};

}  // namespace

void PairEdgesByBeam(const Geometry& g, Stickers& s, const Scheme& scheme, MoveList& moves, const PairingBeam& beam) {
  // Even orders end the pairing by swapping two edges where the 3×3×3 view
  // needs it, which only the greedy pairing does.
  if (g.n % 2 == 0) {
    PairEdgesBySlices(g, s, scheme, moves);
    return;
  }
  // The greedy line is the yardstick, and the answer where the beam finds nothing shorter.
  Stickers greedy = s;
  MoveList greedyMoves = moves;
  PairEdgesBySlices(g, greedy, scheme, greedyMoves);
  const bool greedyDone = UnpairedEdges(g, greedy) == 0;
  int bestCost = greedyDone ? BlockTurnCount(g.n, greedyMoves) : 1 << 30;

  const int pieces = EdgePieces(g);
  std::vector<Partial> layer(1);
  layer[0].stickers = s;
  layer[0].moves = moves;
  layer[0].cost = BlockTurnCount(g.n, moves);
  layer[0].apart = pieces - AgreeingEdgePieces(g, s);
  bool found = false;
  Partial finished;
  for (int step = 0; step < kMostSteps && !layer.empty(); ++step) {
    std::vector<Partial> next;
    for (const Partial& p : layer)
      for (const PairingStep& st : PairingSteps(g, p.stickers, beam.branch)) {
        Partial c{p.stickers, p.moves, 0, 0, 0};
        for (MoveCode m : st.moves) ApplyTurn(g, c.stickers, AxisOf(m), LayerOf(m), AmountOf(m));
        c.moves.insert(c.moves.end(), st.moves.begin(), st.moves.end());
        c.cost = BlockTurnCount(g.n, c.moves);
        if (c.cost >= bestCost) continue;
        c.apart = pieces - AgreeingEdgePieces(g, c.stickers);
        if (c.apart == 0) {
          bestCost = c.cost;
          finished = std::move(c);
          found = true;
          continue;
        }
        c.priority = 4 * c.cost + kQuartersPerPiece * c.apart;
        next.push_back(std::move(c));
      }
    std::stable_sort(next.begin(), next.end(),
                     [](const Partial& a, const Partial& b) { return a.priority < b.priority; });
    // The same cube reached by two lines: the cheaper (first) goes on.
    std::unordered_set<std::string_view> seen;
    layer.clear();
    for (Partial& c : next) {
      if (layer.size() >= beam.width) break;
      if (c.cost >= bestCost) continue;
      const std::string_view key(reinterpret_cast<const char*>(c.stickers.data()), c.stickers.size());
      if (!seen.insert(key).second) continue;
      layer.push_back(std::move(c));
    }
  }
  if (found) {
    s = std::move(finished.stickers);
    moves = std::move(finished.moves);
  } else {
    s = std::move(greedy);
    moves = std::move(greedyMoves);
  }
}

}  // namespace nxn
