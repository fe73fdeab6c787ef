#include "model/ScrambleNotation.h"

#include "model/StandardNotation.h"

namespace model {

namespace {

struct LayerRun {
  int axis;
  int layer;
  int quarters;  // +90° turns about the axis, 0..3
};

}  // namespace

std::string ScrambleStandardText(int order, const std::vector<scramble::ScrambleTurn>& turns) {
  // A run that comes to nothing is dropped, so the runs on either side of it
  // may join in turn: a stack keeps that simple.
  std::vector<LayerRun> runs;
  for (const scramble::ScrambleTurn& t : turns) {
    const int quarter = t.dir == 1 ? 1 : 3;
    if (!runs.empty() && runs.back().axis == t.axis && runs.back().layer == t.layer) {
      runs.back().quarters = (runs.back().quarters + quarter) % 4;
      if (runs.back().quarters == 0) runs.pop_back();
    } else {
      runs.push_back({t.axis, t.layer, quarter});
    }
  }
  std::string text;
  for (const LayerRun& run : runs) {
    const LayerBlock block{run.axis, run.layer, 1, run.quarters == 1 ? 1 : 0, run.quarters == 2 ? 2 : 1};
    for (const std::string& token : StandardTokensOf(order, block)) {
      if (!text.empty()) text += ' ';
      text += token;
    }
  }
  return text;
}

}  // namespace model
