#include "host/desktop/tray_callback.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

TEST(TrayCallback, DecodesBothConventions) {
  struct Case {
    const char* name;
    bool version4;
    uint64_t wParam;
    int64_t lParam;
    TrayClick click;
  };
  // wParam of version 4 packs the point: x in the low word, y in the high.
  const uint64_t point = (uint64_t{0xFFF6} << 16) | 1200;  // (1200, -10)
  const Case cases[] = {
      {"v4 select", true, point, 0x0400 | (1 << 16), {true, false, 1200, -10}},
      {"v4 key select", true, point, 0x0401, {true, false, 1200, -10}},
      {"v4 context menu", true, point, 0x007B, {true, false, 1200, -10}},
      {"v4 point unknown", true, 0xFFFFFFFF, 0x0400, {true, true, 0, 0}},
      {"v4 only x unknown", true, 0xFFFF, 0x0400, {true, false, -1, 0}},
      {"v4 button up does not act", true, point, 0x0202, {false, false, 1200, -10}},
      {"v4 mouse move", true, point, 0x0200, {false, false, 1200, -10}},
      {"old left up", false, point, 0x0202, {true, true, 0, 0}},
      {"old right up", false, point, 0x0205, {true, true, 0, 0}},
      {"old select", false, 0, 0x0400, {true, true, 0, 0}},
      {"old mouse move", false, 0, 0x0200, {false, true, 0, 0}},
      // The old convention compares all of lParam, not its low word.
      {"old high bits", false, 0, 0x10202, {false, true, 0, 0}},
  };
  for (const Case& c : cases) {
    const TrayClick click = decodeTrayCallback(c.version4, c.wParam, c.lParam);
    EXPECT_EQ(click.acts, c.click.acts) << c.name;
    EXPECT_EQ(click.atCursor, c.click.atCursor) << c.name;
    if (!c.click.atCursor) {
      EXPECT_EQ(click.x, c.click.x) << c.name;
      EXPECT_EQ(click.y, c.click.y) << c.name;
    }
  }
}

}  // namespace
}  // namespace brisvale
