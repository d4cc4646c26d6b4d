#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/draw/context.h"
#include "core/testing/matrix_tracker.h"
#include "core/testing/recording_host.h"

namespace brisvale {

// A recording host with one drawing context over a 1920 x 1040 render.
struct SceneRecorder {
  RecordingHost host;
  CGContext ctx{host, 1920, 1040};

  const std::vector<RecordingHost::Call>& calls() const { return host.calls; }
  // Indices of the canvas operations with the code, in order.
  std::vector<size_t> ops(int32_t code) const {
    std::vector<size_t> found;
    for (size_t i = 0; i < host.calls.size(); ++i)
      if (host.calls[i].name == "drawOp" && host.calls[i].code == code) found.push_back(i);
    return found;
  }
  // The first fill or stroke (code 19 or 20) in the colour from `from` on.
  std::optional<size_t> paint(uint32_t colour, int32_t code = 19, size_t from = 0) const {
    for (size_t i = from; i < host.calls.size(); ++i) {
      const RecordingHost::Call& c = host.calls[i];
      if (c.name == "drawOp" && c.code == code &&
          hexColour(c.args[0], c.args[1], c.args[2]) == colour)
        return i;
    }
    return std::nullopt;
  }
  // Saves minus restores over the whole record.
  int32_t depth() const {
    return static_cast<int32_t>(ops(0).size()) - static_cast<int32_t>(ops(1).size());
  }
};

// Whether the call at `index` is a canvas operation of the code with these
// leading operands.
inline bool isOp(const RecordingHost::Call& call, int32_t code, std::vector<double> leading,
                 double tolerance = 1e-9) {
  if (call.name != "drawOp" || call.code != code) return false;
  for (size_t k = 0; k < leading.size(); ++k)
    if (!(std::abs(call.args[k] - leading[k]) <= tolerance)) return false;
  return true;
}

// The first call at or after `from` that is the canvas operation with these
// leading operands.
inline std::optional<size_t> findOp(const SceneRecorder& r, int32_t code,
                                    std::vector<double> leading, size_t from = 0) {
  for (size_t i = from; i < r.calls().size(); ++i)
    if (isOp(r.calls()[i], code, leading)) return i;
  return std::nullopt;
}

}  // namespace brisvale
