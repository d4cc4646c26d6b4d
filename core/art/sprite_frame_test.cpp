/*
 * Checks which animation frame an animal shows and which cache key that frame gets. A table pins
 * exact selections for chosen clock values, gait phases and ids, and later tests sweep whole
 * ranges for properties that single rows can't show. The id enters twice, as a clock offset from
 * id mod 41 and as a colour variant from id mod 3, so several tests choose ids that separate the
 * two. The key test matters to the shared image cache, where two frames with one key would show
 * each other's picture.
 */
#include "core/art/sprite_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>

namespace brisvale {
namespace {

using FaunaArt::selectSpriteFrame;
using FaunaArt::spriteKey;
using FaunaArt::SpriteSelection;

// A time in the middle of the idle step h for an animal whose id adds no offset.
double idleStep(int32_t h) { return (h + 0.5) / 8; }

// Each row states the whole selection, so a wrong blink or variant fails as surely as a wrong
// frame. Phases sit 0.01 beside a frame border to catch rounding the wrong way. For the run row at
// -9 pi / 4 - 0.01, the phase in eighths of a cycle is just below -9, which floors to -10 and
// wraps to frame 6.
TEST(SpriteFrameTest, SelectionTable) {
  constexpr double pi = std::numbers::pi;
  struct Case {
    Pose pose;
    double time;
    double phase;
    int32_t id;
    SpriteSelection expected;
  };
  const Case cases[] = {
      // Idle: bit 0 breathes during the first 7 of 16 steps, bit 1 is the raised head.
      {Pose::idle, 1.1, 0, 0, {SpriteGroup::idle, 2, false, 0}},
      {Pose::idle, idleStep(0), 0, 0, {SpriteGroup::idle, 1, false, 0}},
      {Pose::idle, idleStep(5), 0, 0, {SpriteGroup::idle, 3, false, 0}},
      {Pose::idle, idleStep(7), 0, 0, {SpriteGroup::idle, 0, true, 0}},
      {Pose::idle, idleStep(16), 0, 0, {SpriteGroup::idle, 1, false, 0}},
      {Pose::idle, idleStep(23), 0, 0, {SpriteGroup::idle, 2, false, 0}},
      {Pose::idle, idleStep(24), 0, 0, {SpriteGroup::idle, 0, false, 0}},
      {Pose::idle, idleStep(32 + 6), 0, 0, {SpriteGroup::idle, 3, false, 0}},
      // The eye closes while int(10 e) mod 37 is 9.
      {Pose::idle, 0.95, 0, 0, {SpriteGroup::idle, 0, true, 0}},
      {Pose::idle, 3.75, 0, 0, {SpriteGroup::idle, 0, false, 0}},
      {Pose::idle, 4.65, 0, 0, {SpriteGroup::idle, 3, true, 0}},
      // Walk and run follow the gait phase, eight frames a cycle.
      {Pose::walk, 0.95, 0, 0, {SpriteGroup::walk, 0, false, 0}},
      {Pose::walk, 0, -0.1, 0, {SpriteGroup::walk, 7, false, 0}},
      {Pose::walk, 0, pi / 4 + 0.01, 4, {SpriteGroup::walk, 1, false, 1}},
      {Pose::run, 0, 2 * pi - 0.01, 0, {SpriteGroup::run, 7, false, 0}},
      {Pose::run, 0, 2 * pi + 0.01, 0, {SpriteGroup::run, 0, false, 0}},
      {Pose::run, 0, -9 * pi / 4 - 0.01, 0, {SpriteGroup::run, 6, false, 0}},
      {Pose::eat, 3.5 / 7, 0, 0, {SpriteGroup::eat, 3, false, 0}},
      {Pose::eat, 9.5 / 7, 0, 0, {SpriteGroup::eat, 1, false, 0}},
      {Pose::sleep, 1.0, 0, 0, {SpriteGroup::sleep, 1, false, 0}},
      {Pose::sleep, 1.7, 0, 0, {SpriteGroup::sleep, 0, false, 0}},
      {Pose::stun, 0.2, 0, 0, {SpriteGroup::stun, 1, false, 0}},
      {Pose::fly, 0.3, 0, 0, {SpriteGroup::airborne, 3, false, 0}},
      {Pose::drag, 0.5, 0, 0, {SpriteGroup::airborne, 1, false, 0}},
      // The id shifts the clock by (id mod 41) x 0.337 s.
      {Pose::fall, 7.5 / 11 - 2 * 0.337, 0, 2, {SpriteGroup::airborne, 3, false, 2}},
  };
  for (const Case& c : cases) {
    // The trace names the failing row, since every row fails at the same line below.
    SCOPED_TRACE(testing::Message() << "pose " << static_cast<int>(c.pose) << " time " << c.time
                                    << " phase " << c.phase << " id " << c.id);
    EXPECT_EQ(selectSpriteFrame(c.pose, c.time, c.phase, c.id), c.expected);
  }
}

// The idle rabbit keys count up from 384: frame 2 adds 4 and a blink adds 1, so the blink takes
// the lowest place and each frame spans two keys.
TEST(SpriteFrameTest, Keys) {
  EXPECT_EQ(spriteKey(SpriteGroup::idle, Species::rabbit, 0, 2, false), 388);
  EXPECT_EQ(spriteKey(SpriteGroup::airborne, Species::wolf, 2, 3, false), 2278);
  EXPECT_EQ(spriteKey(SpriteGroup::idle, Species::rabbit, 0, 0, true), 385);

  // Every frame that the selection can give has its own key, clear of the meat keys.
  const std::pair<SpriteGroup, int32_t> groups[] = {
      {SpriteGroup::idle, 4},    {SpriteGroup::walk, 8},  {SpriteGroup::run, 8},
      {SpriteGroup::eat, 8},     {SpriteGroup::sleep, 2}, {SpriteGroup::stun, 2},
      {SpriteGroup::airborne, 4}};
  std::set<int32_t> keys;
  // The species are casts of 1 to 5, so renumbering the enum changes which animals are covered
  // here.
  for (int32_t species = 1; species <= 5; ++species) {
    for (int32_t variant = 0; variant < 3; ++variant) {
      for (const auto& [group, frames] : groups) {
        for (int32_t frame = 0; frame < frames; ++frame) {
          for (bool blink : {false, true}) {
            // Only idle selections blink; the walk row at 0.95 s in the table above stays
            // open-eyed at a moment when idle blinks.
            if (blink && group != SpriteGroup::idle) continue;
            const int32_t key =
                spriteKey(group, static_cast<Species>(species), variant, frame, blink);
            EXPECT_GE(key, 384);
            keys.insert(key);
          }
        }
      }
    }
  }
  // The set drops duplicates, so any collision lowers the count. One species and variant has 4 x 2
  // idle keys and 8 + 8 + 8 + 2 + 2 + 4 others, 40 in all, and 40 x 3 variants x 5 species is 600.
  EXPECT_EQ(keys.size(), 600u);
}

// 123 is 41 x 3, the smallest step that leaves both id mod 41 and id mod 3 unchanged.
TEST(SpriteFrameTest, IdsAHundredAndTwentyThreeApartShareTheirFrames) {
  const Pose poses[] = {Pose::idle, Pose::walk, Pose::eat, Pose::sleep, Pose::stun, Pose::fly};
  for (Pose pose : poses) {
    // The time also serves as the gait phase, so the walk passes through more than one full cycle
    // of 2 pi before 8.
    for (double time = 0; time < 8; time += 0.173) {
      for (int32_t id : {0, 5, 77}) {
        EXPECT_EQ(selectSpriteFrame(pose, time, time, id),
                  selectSpriteFrame(pose, time, time, id + 123));
      }
      // 0 and 41 share the clock offset but not the colours.
      SpriteSelection zero = selectSpriteFrame(pose, time, time, 0);
      SpriteSelection other = selectSpriteFrame(pose, time, time, 41);
      EXPECT_EQ(zero.variant, 0);
      EXPECT_EQ(other.variant, 2);
      // With the variant levelled, the whole-struct comparison covers group, frame and blink. The
      // variant differs because 41 mod 3 is 2.
      other.variant = 0;
      EXPECT_EQ(zero, other);
    }
  }
}

TEST(SpriteFrameTest, ClockValuesOutsideTheIntegerRangeStillGiveFrames) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  EXPECT_EQ(FaunaArt::clockTicks(2147483647.5), 2147483647);
  // Truncation goes toward zero, where a floor would give -4.
  EXPECT_EQ(FaunaArt::clockTicks(-3.7), -3);
  EXPECT_EQ(FaunaArt::clockTicks(nan), 0);
  EXPECT_EQ(FaunaArt::clockTicks(inf), int64_t{1} << 62);
  EXPECT_EQ(FaunaArt::clockTicks(-inf), -(int64_t{1} << 62));
  const Pose poses[] = {Pose::idle, Pose::run, Pose::eat, Pose::sleep, Pose::stun, Pose::fall};
  for (Pose pose : poses) {
    // 1e9 is a valid 32-bit number by itself, but at eight idle steps a second it becomes 8e9,
    // past 2^31.
    for (double value : {1e9, 1e300, -1e300, inf, -inf, nan, -5.0}) {
      const SpriteSelection selection = selectSpriteFrame(pose, value, value, 7);
      EXPECT_GE(selection.frame, 0);
      // Keys are distinct only for frames 0 to 7, so a frame beyond this could fetch another
      // animal's image.
      EXPECT_LE(selection.frame, 7);
      const CGImage image = FaunaArt::spriteFrame(Species::fox, pose, value, value, 7);
      EXPECT_EQ(image.width, 40);
    }
  }
}

TEST(SpriteFrameDeathTest, NegativeIdIsFatal) {
  // The pattern must appear in the fatal message, so a crash for some other reason does not pass.
  EXPECT_DEATH(selectSpriteFrame(Pose::idle, 0, 0, -1), "negative");
}

}  // namespace
}  // namespace brisvale
