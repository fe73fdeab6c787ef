// libFuzzer target for every solving route: whatever colouring a route is
// given, it refuses, or its turns and moves solve the cube when played as the
// move log plays them. Input: a first byte whose higher bits pick the route
// (one route per input keeps each run short) and whose low bit picks
//   1: the rest taken as the facelet text, byte for byte;
//   0: order (2..7), defect kind, then up to 24 layer turns from solved (one
//      byte each; two on cubes of order 4 and up), then the bytes that pick
//      where the defect goes.
// A big cube (order 4 and up) far from solved takes a solver seconds, and
// tens under the sanitizers: one such input would hold up a bounded run and
// keep it from trying many others. So a big cube is only tried when few of
// its stickers differ from their face's most common colour; the route tests
// solve scrambled big cubes.
// tests/fuzz/corpus/routes/ holds seeds of both kinds for every route.
// ROVAN_FUZZ_TABLES names a two-phase table file; without it the two-phase
// search is left out. The other solvers' cached tables are read from (or
// written to) the same folder, so that a run does not first build them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "solvers/tablecache/TableCache.h"
#include "tests/fixtures/CubeOracle.h"
#include "tests/fixtures/DefectCubes.h"
#include "tests/fixtures/RouteCatalogue.h"

namespace {

const std::vector<routes_test::Route>& Routes() {
  static const std::vector<routes_test::Route> routes = [] {
    std::vector<std::string> tables;
    if (const char* path = std::getenv("ROVAN_FUZZ_TABLES"); path && *path) {
      tablecache::SetFoldersOf({path});
      if (twophase::PrepareTables({path}, nullptr)) tables.push_back(path);
    }
    return routes_test::AllRoutes(tables);
  }();
  return routes;
}

constexpr int kFirstBigOrder = 4;

std::string CubeFromBytes(const std::uint8_t* data, size_t size) {
  if (size < 3) return {};
  const int order = 2 + data[1] % 6;
  const auto defect = static_cast<defects::Defect>(data[2] % 5);
  const int turns = order >= kFirstBigOrder ? 2 : 24;
  size_t at = 3;
  oracle::StickerCube cube(order);
  for (int turn = 0; turn < turns && at < size; ++turn, ++at) {
    const int b = data[at];
    cube.Turn({b % 3, {(b / 3) % order}, (b / 3 / order) % 2});
  }
  std::seed_seq seed(data + at, data + size);
  std::mt19937 rng(seed);
  return defects::WithDefect(cube.Colours(), order, defect, rng);
}

// Stickers that differ from the most common colour of their face.
int StickersOffTheirFace(int order, const std::string& facelets) {
  const size_t area = static_cast<size_t>(order) * order;
  int off = 0;
  for (size_t face = 0; face < 6; ++face) {
    std::array<int, 256> count{};
    for (size_t i = face * area; i < (face + 1) * area; ++i) ++count[static_cast<unsigned char>(facelets[i])];
    off += static_cast<int>(area) - *std::max_element(count.begin(), count.end());
  }
  return off;
}

// Two inner-layer turns move 8·N stickers off their faces.
bool TooFarForABoundedRun(int order, const std::string& facelets) {
  return order >= kFirstBigOrder && StickersOffTheirFace(order, facelets) > 8 * order;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string facelets = (data[0] & 1) ? std::string(data + 1, data + size) : CubeFromBytes(data, size);
  const int order = orchestration::OrderOfFacelets(facelets);
  if (TooFarForABoundedRun(order, facelets)) return 0;
  const auto& route = Routes()[(data[0] >> 1) % Routes().size()];
  const routes_test::RouteAnswer answer = route.run(facelets);
  if (answer.refused) return 0;
  std::string tokens;
  for (const auto& t : answer.turns) tokens += t + " ";
  for (const auto& m : answer.moves) tokens += m + " ";
  if (order == 0 || !input::IsUniform(oracle::Apply(order, facelets, tokens))) std::abort();
  return 0;
}
