#pragma once

#include <cstdint>
#include <vector>

#include "core/art/figure.h"
#include "core/testing/matrix_tracker.h"
#include "core/testing/recording_host.h"

namespace brisvale::FaunaArt {

// A recording context and a plain figure record for the art's tests.
struct FigureFixture {
  RecordingHost host;
  CGContext ctx{host, 400, 300};

  // A calm adult of the species with its palette and full wings, at clock 0.
  Figure figure(Species species = Species::dragon) {
    return Figure{.ctx = ctx, .species = species, .wing = 1, .palette = speciesPalette(species)};
  }

  MatrixTracker tracker() const { return MatrixTracker(host.calls); }

  // The shapes painted in `colour` (fills and strokes).
  std::vector<MatrixTracker::Shape> painted(uint32_t colour) const {
    std::vector<MatrixTracker::Shape> found;
    const MatrixTracker all = tracker();
    for (const MatrixTracker::Shape& shape : all.shapes())
      if (shape.code != 22 && shape.colour == colour) found.push_back(shape);
    return found;
  }

  // The first colour of every gradient, in order.
  std::vector<uint32_t> gradientTops() const {
    std::vector<uint32_t> tops;
    for (const RecordingHost::Call& call : host.calls)
      if (call.name == "gradient")
        tops.push_back(hexColour(call.stops[1], call.stops[2], call.stops[3]));
    return tops;
  }

  size_t drawOps(int32_t code) const {
    size_t n = 0;
    for (const RecordingHost::Call& call : host.calls)
      n += call.name == "drawOp" && call.code == code;
    return n;
  }
};

}  // namespace brisvale::FaunaArt
