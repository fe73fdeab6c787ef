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
// A piece the brackets leave apart is paired by a wing 3-cycle afterwards, at
// several times that price.
constexpr int kQuartersPerLeftPiece = 40;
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
  // A line is weighed by its block turns plus what its pieces still apart
  // will cost the wing 3-cycles that finish after it.
  const auto weigh = [&](const Partial& p) { return 4 * p.cost + kQuartersPerLeftPiece * p.apart; };
  const int pieces = EdgePieces(g);
  // The greedy line is the yardstick, and the answer where the beam finds nothing better.
  Partial best{s, moves, 0, 0, 0};
  PairEdgesBySlices(g, best.stickers, scheme, best.moves);
  best.cost = BlockTurnCount(g.n, best.moves);
  best.apart = pieces - AgreeingEdgePieces(g, best.stickers);
  int bestWeight = weigh(best);
  // A line that can pair nothing more ends here; even orders then mend the 3×3×3 view's parity.
  const auto offer = [&](Partial p) {
    SwapEdgesForEvenParity(g, p.stickers, scheme, p.moves);
    p.cost = BlockTurnCount(g.n, p.moves);
    if (weigh(p) < bestWeight) {
      bestWeight = weigh(p);
      best = std::move(p);
    }
  };

  std::vector<Partial> layer(1);
  layer[0].stickers = s;
  layer[0].moves = moves;
  layer[0].cost = BlockTurnCount(g.n, moves);
  layer[0].apart = pieces - AgreeingEdgePieces(g, s);
  for (int step = 0; step < kMostSteps && !layer.empty(); ++step) {
    std::vector<Partial> next;
    for (const Partial& p : layer) {
      const std::vector<PairingStep> steps = PairingSteps(g, p.stickers, beam.branch);
      if (steps.empty()) offer(p);
      for (const PairingStep& st : steps) {
        Partial c{p.stickers, p.moves, 0, 0, 0};
        for (MoveCode m : st.moves) ApplyTurn(g, c.stickers, AxisOf(m), LayerOf(m), AmountOf(m));
        c.moves.insert(c.moves.end(), st.moves.begin(), st.moves.end());
        c.cost = BlockTurnCount(g.n, c.moves);
        if (4 * c.cost >= bestWeight) continue;
        c.apart = pieces - AgreeingEdgePieces(g, c.stickers);
        if (c.apart == 0) {
          offer(std::move(c));
          continue;
        }
        c.priority = 4 * c.cost + kQuartersPerPiece * c.apart;
        next.push_back(std::move(c));
      }
    }
    std::stable_sort(next.begin(), next.end(),
                     [](const Partial& a, const Partial& b) { return a.priority < b.priority; });
    // The same cube reached by two lines: the cheaper (first) goes on.
    std::unordered_set<std::string_view> seen;
    layer.clear();
    for (Partial& c : next) {
      if (layer.size() >= beam.width) break;
      if (4 * c.cost >= bestWeight) continue;
      const std::string_view key(reinterpret_cast<const char*>(c.stickers.data()), c.stickers.size());
      if (!seen.insert(key).second) continue;
      layer.push_back(std::move(c));
    }
  }
  s = std::move(best.stickers);
  moves = std::move(best.moves);
}

}  // namespace nxn
