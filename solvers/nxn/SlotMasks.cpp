/*
 * Turns block moves into permutations of one orbit's slots, builds slot masks from faces or
 * colours, and fills breadth-first distance tables over those masks. MakeBlockMove runs the move's
 * layer codes on an identity labelling of the stickers, maps the result onto slot numbers, then
 * precomputes per byte of a mask where its bits land. BuildDistances seeds every goal at 0 and
 * expands one move at a time, so each mask gets its shortest distance.
 */
#include "solvers/nxn/SlotMasks.h"

#include <numeric>

namespace nxn {

BlockMove MakeBlockMove(const Geometry& g, const std::vector<int>& slots, int axis, int block, int from, int to,
                        int amount) {
  BlockMove m;
  m.axis = axis;
  m.block = block;
  m.amount = amount;
  m.codes = LayerRange(axis, from, to, amount);
  std::vector<int> where(g.count);
  std::iota(where.begin(), where.end(), 0);
  // After the turns, where[dst] names the sticker that the move carries to position dst.
  for (MoveCode c : m.codes) ApplyTurn(g, where, AxisOf(c), LayerOf(c), AmountOf(c));
  std::vector<int> slotOf(g.count, -1);
  for (size_t i = 0; i < slots.size(); ++i) slotOf[slots[i]] = static_cast<int>(i);
  // Only stickers that are slots of this orbit are recorded. A slot's image is again a slot,
  // because moves keep an orbit within itself.
  for (int dst = 0; dst < g.count; ++dst)
    if (slotOf[where[dst]] >= 0) m.to[slotOf[where[dst]]] = static_cast<std::uint8_t>(slotOf[dst]);
  for (int k = 0; k < 3; ++k)
    for (int v = 0; v < 256; ++v) {
      SlotMask out = 0;
      for (int b = 0; b < 8; ++b)
        if (v >> b & 1) out |= SlotMask{1} << m.to[8 * k + b];
      m.byByte[k][v] = out;
    }
  return m;
}

SlotMask FaceSlots(const Geometry& g, const std::vector<int>& slots, int faces) {
  SlotMask m = 0;
  for (size_t i = 0; i < slots.size(); ++i)
    if (faces >> g.face[slots[i]] & 1) m |= SlotMask{1} << i;
  return m;
}

SlotMask ColourSlots(const std::vector<int>& slots, const Stickers& s, std::uint32_t colours) {
  SlotMask m = 0;
  for (size_t i = 0; i < slots.size(); ++i)
    if (colours >> s[slots[i]] & 1) m |= SlotMask{1} << i;
  return m;
}

std::vector<std::uint8_t> BuildDistances(const std::vector<BlockMove>& moves, const std::vector<SlotMask>& goals) {
  // The table is indexed by the whole 24-bit mask, so it holds 2^24 bytes whatever the number of
  // reachable masks.
  std::vector<std::uint8_t> dist(std::size_t{1} << kMaskSlots, kUnreached);
  std::vector<SlotMask> frontier, next;
  for (SlotMask goal : goals) {
    // A goal listed twice enters the frontier once.
    if (dist[goal] == kUnreached) frontier.push_back(goal);
    dist[goal] = 0;
  }
  // Depth stops below kUnreached, so no real distance equals the marker. A mask needing 255 or
  // more moves stays unreached.
  for (std::uint8_t depth = 1; !frontier.empty() && depth < kUnreached; ++depth) {
    next.clear();
    for (SlotMask at : frontier)
      for (const BlockMove& m : moves) {
        const SlotMask to = m.Apply(at);
        // Levels expand in order, so the first visit to a mask is already its shortest distance.
        if (dist[to] != kUnreached) continue;
        dist[to] = depth;
        next.push_back(to);
      }
    frontier.swap(next);
  }
  return dist;
}

}  // namespace nxn
