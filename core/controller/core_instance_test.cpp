#include "core/controller/core_instance.h"

#include <gtest/gtest.h>

#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

TEST(CoreInstance, EveryEntryPointIsNeutralBeforeStart) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  for (int32_t code = -2; code <= 30; ++code) {
    EXPECT_EQ(core.event(code, 1.0, 2.0), 0) << code;
    EXPECT_EQ(core.query(code), 0.0) << code;
  }
  EXPECT_EQ(core.save(), 0);
  core.tick(0.05);
  for (int32_t layer = 0; layer <= 2; ++layer) core.render(layer, 600, 340, 0);
  EXPECT_EQ(core.hitTest(1, 10, 10), 0);
  EXPECT_EQ(core.hitTest(2, 10, 10), 0);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(host.OUTPUT.empty());
}

TEST(CoreInstanceDeathTest, SecondInitializeIsFatal) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  EXPECT_DEATH(core.initialize(), "initialize called twice");
}

}  // namespace
}  // namespace brisvale
