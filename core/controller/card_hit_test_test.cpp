#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/controller/core_instance.h"
#include "core/controller/gorsel.h"
#include "core/testing/recording_host.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Which gestures the controller allows at the moment of the test.
enum class Allows { rename, transform, neither };

struct Cards {
  RecordingHost host;
  Gorsel g{host, bareWorld(1000, 600, 2)};
  explicit Cards(Allows allows) {
    g.w.spawn(allows == Allows::transform ? Species::rabbit : Species::dragon, 400, g.w.ground(),
              true);
    g.editing = allows == Allows::neither;
  }
};

TEST(CardHitTest, ProfileCardElements) {
  struct Case {
    double x, y;
    int32_t rename, transform, neither;  // the answer under each state
  };
  const std::vector<Case> cases = {
      {296, 161, 7, 7, 7},        // close
      {280, 145, 7, 7, 7},        // close, lower left corner inside
      {311.99, 176.99, 7, 7, 7},  // close, upper right still inside
      {312, 161, 0, 0, 0},        // right edge excluded
      {296, 177, 0, 0, 0},        // top edge excluded
      {277.99, 160, 2, 0, 0},     // the name's right end
      {278, 160, 0, 0, 0},        // between the name and the close button
      {150, 150, 2, 0, 0},        // name
      {120, 135, 2, 0, 0},        // name corner
      {119.99, 150, 0, 0, 0},     // left of the name
      {150, 134.99, 0, 0, 0},     // below the name
      {150, 175, 0, 0, 0},        // above the name
      {50, 100, 0, 1, 0},         // portrait
      {12, 77, 0, 1, 0},          // portrait corner
      {110, 100, 0, 0, 0},        // right of the portrait
      {50, 76.99, 0, 0, 0},       // below the portrait
      {100, 50, 4, 4, 4},         // guide row
      {6, 36, 4, 4, 4},           // guide row corner
      {100, 63.99, 4, 4, 4},      // guide row, top still inside
      {100, 64, 0, 0, 0},         // above the guide row
      {100, 20, 6, 6, 6},         // quit row
      {311.99, 6, 6, 6, 6},       // quit row corner
      {312, 20, 0, 0, 0},         // right of the rows
      {5.99, 20, 0, 0, 0},        // left of the rows
      {100, 34.5, 0, 0, 0},       // between the rows
      {100, 5.99, 0, 0, 0},       // below the rows
      {-1, -1, 0, 0, 0},          // the pointer left
      {nan, 20, 0, 0, 0},        {100, nan, 0, 0, 0}, {nan, nan, 0, 0, 0},
  };
  for (const Allows allows : {Allows::rename, Allows::transform, Allows::neither}) {
    Cards k(allows);
    EXPECT_EQ(k.g.query(5) > 0, allows == Allows::rename);
    EXPECT_EQ(k.g.query(6) > 0, allows == Allows::transform);
    for (const Case& c : cases) {
      const int32_t expected = allows == Allows::rename      ? c.rename
                               : allows == Allows::transform ? c.transform
                                                             : c.neither;
      k.g.guideHover = 11;
      EXPECT_EQ(k.g.hitTestCard(1, c.x, c.y), expected) << c.x << ", " << c.y;
      EXPECT_EQ(k.g.cardHover, expected) << c.x << ", " << c.y;
      EXPECT_EQ(k.g.guideHover, 11) << "the other card's hover stays";
    }
  }
}

TEST(CardHitTest, GuideCardElements) {
  struct Case {
    double x, y;
    int32_t id;
  };
  const std::vector<Case> cases = {
      {525, 503, 7},     {509, 487, 7},  {540.99, 518.99, 7}, {541, 503, 8},       {525, 519, 8},
      {525, 486.99, 8},  {525, 400, 8},  {-5, 500, 8},        {100, 392, 8},       {100, 9000, 8},
      {100, 360, 9},     {12, 348, 9},   {11.99, 360, 0},     {187.99, 391.99, 9}, {188, 360, 10},
      {363.99, 360, 10}, {364, 360, 11}, {539.9, 360, 11},    {540, 360, 0},       {100, 347.9, 0},
      {276, 200, 0},     {276, 20, 0},   {-1, -1, 0},         {nan, 500, 0},       {525, nan, 0},
      {nan, 360, 0},
  };
  for (const int32_t card : {2, 0, 3, -7}) {
    Cards k(Allows::rename);
    for (const Case& c : cases) {
      k.g.cardHover = 4;
      EXPECT_EQ(k.g.hitTestCard(card, c.x, c.y), c.id) << card << ": " << c.x << ", " << c.y;
      EXPECT_EQ(k.g.guideHover, c.id);
      EXPECT_EQ(k.g.cardHover, 4) << "the other card's hover stays";
    }
  }
}

TEST(CardHitTest, LeavingClearsOnlyThatCard) {
  Cards k(Allows::rename);
  EXPECT_EQ(k.g.hitTest(1, 150, 150), 2);
  EXPECT_EQ(k.g.hitTest(2, 100, 360), 9);
  EXPECT_EQ(k.g.hitTest(1, -1, -1), 0);
  EXPECT_EQ(k.g.cardHover, 0);
  EXPECT_EQ(k.g.guideHover, 9);
  EXPECT_EQ(k.g.hitTest(2, -1, -1), 0);
  EXPECT_EQ(k.g.guideHover, 0);
  EXPECT_TRUE(k.host.calls.empty());
}

TEST(CardHitTest, EntryPointAnswersZeroBeforeStart) {
  RecordingHost host;
  CoreInstance core(host);
  core.initialize();
  EXPECT_EQ(core.hitTest(1, 296, 161), 0);
  EXPECT_EQ(core.hitTest(2, 525, 503), 0);
  ASSERT_EQ(core.start(1000, 600, 5), 1);
  EXPECT_EQ(core.controller()->cardHover, 0);
  EXPECT_EQ(core.hitTest(1, 296, 161), 7);
  EXPECT_EQ(core.controller()->cardHover, 7);
}

}  // namespace
}  // namespace brisvale
