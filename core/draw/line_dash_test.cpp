/*
 * Runs setLineDash against a recording host and compares the single operation it sends.
 */
#include "core/draw/line_dash.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

TEST(LineDash, SendsPhaseFirstAndLastLength) {
  struct Case {
    std::vector<double> lengths;
    double phase;
    // All six recorded operands: phase, dash and gap, then three unused zeros.
    std::vector<double> args;
  };
  const std::vector<Case> cases = {
      {{5, 5}, 0, {0, 5, 5, 0, 0, 0}},
      {{6, 1, 3}, 2, {2, 6, 3, 0, 0, 0}},
      {{4}, 1, {1, 4, 4, 0, 0, 0}},
      {{}, 3, {3, 0, 0, 0, 0, 0}},  // solid
  };
  for (const Case& c : cases) {
    // A fresh host per case keeps the call count at one.
    RecordingHost host;
    CGContext context(host, 10, 10);
    setLineDash(context, c.phase, c.lengths);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].code, 9);
    EXPECT_EQ(host.calls[0].args, c.args);
  }
}

}  // namespace
}  // namespace brisvale
