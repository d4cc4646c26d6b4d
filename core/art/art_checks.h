#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/testing/matrix_tracker.h"
#include "core/testing/recording_host.h"

namespace brisvale::FaunaArt {

// Two drawings that sent the host the same calls with the same numbers.
inline bool sameCalls(const std::vector<RecordingHost::Call>& a,
                      const std::vector<RecordingHost::Call>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].name != b[i].name || a[i].code != b[i].code || a[i].args != b[i].args ||
        a[i].stops != b[i].stops)
      return false;
  return true;
}

// What every art routine owes its caller: saves and restores that balance,
// finite numbers only, and every point inside the hero's layer around the
// figure's origin (x -100 to 100, y -36 to 134).
inline testing::AssertionResult drawnInsideHeroLayer(const RecordingHost& host) {
  size_t saves = 0;
  size_t restores = 0;
  for (const RecordingHost::Call& call : host.calls) {
    if (call.name == "drawOp") {
      saves += call.code == 0;
      restores += call.code == 1;
    }
    for (const double v : call.args)
      if (!std::isfinite(v)) return testing::AssertionFailure() << "non-finite " << call.name;
    for (const double v : call.stops)
      if (!std::isfinite(v)) return testing::AssertionFailure() << "non-finite gradient stop";
  }
  if (saves != restores)
    return testing::AssertionFailure() << saves << " saves against " << restores << " restores";
  const MatrixTracker tracker(host.calls);
  if (!tracker.balanced()) return testing::AssertionFailure() << "a restore found nothing saved";
  for (const CGPoint& p : tracker.points())
    if (p.x < -100 || p.x > 100 || p.y < -36 || p.y > 134)
      return testing::AssertionFailure() << "point (" << p.x << ", " << p.y << ") outside";
  return testing::AssertionSuccess();
}

}  // namespace brisvale::FaunaArt
