/*
 * Exercises HostEnv's input, output and drawing calls on their own, then a CoreBridge driven
 * through callEvent, callSave and callStart. The bridge tests look at the shared buffers after a
 * call: INPUT must be empty however the core answered, and OUTPUT must not keep bytes from before
 * a refused save. Every test builds its own HostEnv or CoreBridge, so no state passes between
 * them.
 */
#include "host/canvas/core_bridge.h"

#include <gtest/gtest.h>

#include <array>

namespace brisvale {
namespace {

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(HostEnv, ReadInputCopiesOnlyIntoALargeEnoughDestination) {
  HostEnv env;
  EXPECT_EQ(env.readInput({}), 0u);

  env.INPUT = bytesOf("0123456789");
  std::array<uint8_t, 10> buffer{};
  EXPECT_EQ(env.readInput({}), 10u);
  // One byte short: the answer is still the 10 bytes needed, and not even a part is copied.
  EXPECT_EQ(env.readInput(std::span<uint8_t>(buffer.data(), 9)), 10u);
  EXPECT_EQ(buffer, (std::array<uint8_t, 10>{}));
  EXPECT_EQ(env.readInput(buffer), 10u);
  EXPECT_EQ(Bytes(buffer.begin(), buffer.end()), env.INPUT);
  EXPECT_EQ(env.INPUT, bytesOf("0123456789"));  // reading leaves INPUT alone
}

TEST(HostEnv, WriteOutputReplacesTheWholeBuffer) {
  HostEnv env;
  env.OUTPUT = bytesOf("old text");
  const Bytes fresh = bytesOf("new");
  env.writeOutput(fresh);
  EXPECT_EQ(env.OUTPUT, fresh);
  env.writeOutput({});
  EXPECT_TRUE(env.OUTPUT.empty());
}

TEST(HostEnv, DrawingOutsideARenderDoesNothing) {
  HostEnv env;
  env.drawOp(16, 0, 0, 10, 10, 0, 0);
  const double stops[10] = {0, 1, 0, 0, 1, 1, 0, 0, 1, 1};
  EXPECT_EQ(env.gradient(stops, 2, 0, 0, 1, 1, 0), 0.0);
  EXPECT_EQ(env.gradient(stops, 1, 0, 0, 1, 1, 0), -8.0);
  // 9 - 9 is 0, the same answer as for a drawn gradient, so the result alone cannot tell a count
  // of 9 from success.
  EXPECT_EQ(env.gradient({}, 9, 0, 0, 1, 1, 0), 0.0);
  EXPECT_EQ(env.text("abc", 0, 0, 12, 0, false, 27, 0), 0.0);
}

TEST(CoreBridge, BindsAndInitialisesTheCore) {
  CoreBridge bridge;
  EXPECT_EQ(bridge.env().backPointer, &bridge.core());
  EXPECT_EQ(bridge.env().renderer, nullptr);
  EXPECT_TRUE(bridge.env().INPUT.empty());
  EXPECT_TRUE(bridge.env().OUTPUT.empty());
  EXPECT_TRUE(bridge.eggMaskCache().empty());
}

TEST(CoreBridge, EventEmptiesInputEvenWhenRefused) {
  CoreBridge bridge;
  const Bytes name = bytesOf("小龙");
  EXPECT_EQ(callEvent(bridge, 15, 1, 0, name), 0);
  EXPECT_TRUE(bridge.env().INPUT.empty());
  EXPECT_EQ(callEvent(bridge, 99, 0, 0), 0);
  EXPECT_TRUE(bridge.env().INPUT.empty());
}

TEST(CoreBridge, RefusedSaveGivesEmptyBytesAndEmptiesOutput) {
  CoreBridge bridge;
  // Seeded so that an empty OUTPUT afterwards shows that the call cleared it.
  bridge.env().OUTPUT = bytesOf("stale save");
  EXPECT_TRUE(callSave(bridge).empty());
  EXPECT_TRUE(bridge.env().OUTPUT.empty());
}

TEST(CoreBridge, StartEmptiesInputWhateverTheAnswer) {
  CoreBridge bridge;
  const Bytes text = bytesOf("{\"version\":3}");
  callStart(bridge, 1920, 1040, text, 0);
  EXPECT_TRUE(bridge.env().INPUT.empty());
}

}  // namespace
}  // namespace brisvale
