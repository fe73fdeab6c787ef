#pragma once
// Sets of up to 24 piece slots of one orbit as bit masks, and breadth-first
// distance tables indexed by the mask itself (2^24 entries): the reduction's
// phase searches follow which slots hold pieces of some colours, and a move
// only permutes the slots.
//
// A move's effect on a mask is three lookups, one per byte, so a table of
// several hundred thousand reachable masks builds in a fraction of a second.
#include <array>
#include <cstdint>
#include <vector>

#include "solvers/nxn/NxNGeometry.h"
#include "solvers/nxn/NxNMoves.h"

namespace nxn {

using SlotMask = std::uint32_t;
constexpr int kMaskSlots = 24;
constexpr std::uint8_t kUnreached = 0xFF;

// One block turn of the phase searches: its layer codes and where it sends
// each slot of the orbit.
struct BlockMove {
  int axis = 0;
  int block = 0;  // which run of layers on the axis; same-axis moves keep an order by it
  int amount = 0;
  MoveList codes;
  std::array<std::uint8_t, kMaskSlots> to{};  // slot s goes to slot to[s]
  std::array<std::array<SlotMask, 256>, 3> byByte{};

  SlotMask Apply(SlotMask m) const {
    return byByte[0][m & 0xFF] | byByte[1][(m >> 8) & 0xFF] | byByte[2][(m >> 16) & 0xFF];
  }
};

// The block turn of layers from..to on one axis, acting on the orbit whose
// stickers are `slots` (slot i = sticker slots[i]).
BlockMove MakeBlockMove(const Geometry& g, const std::vector<int>& slots, int axis, int block, int from, int to,
                        int amount);

// Mask of the slots whose sticker lies on one of the faces in `faces` (bit per face).
SlotMask FaceSlots(const Geometry& g, const std::vector<int>& slots, int faces);

// Mask of the slots whose sticker shows one of the colours in `colours` (bit per colour value < 32).
SlotMask ColourSlots(const std::vector<int>& slots, const Stickers& s, std::uint32_t colours);

// Distance (in moves of `moves`) of every mask from the nearest goal; kUnreached
// where none leads. The moves must include each one's inverse.
std::vector<std::uint8_t> BuildDistances(const std::vector<BlockMove>& moves, const std::vector<SlotMask>& goals);

// True when a move of (axis, block) may follow one of (lastAxis, lastBlock):
// turns on one axis commute, so they come in one order, each block once.
inline bool MayFollow(int lastAxis, int lastBlock, int axis, int block) {
  return lastAxis != axis || block > lastBlock;
}

}  // namespace nxn
