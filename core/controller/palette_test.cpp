/*
 * Checks where the toolbar's panel lands for several world sizes and which slot a point falls in.
 * Both tests build a bare world, an editor on it and then the palette, in that order, because the
 * palette keeps a reference to the editor and must not outlive it.
 */
#include "core/controller/palette.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

TEST(Palette, PanelIsCentredNearTheTop) {
  struct Case {
    double width, height, x, y;
  };
  // Half the spare width gives x and the height less 91 gives y: (600 - 566) / 2 = 17 and 340 - 91
  // = 249.
  for (const Case& c : std::vector<Case>{{600, 340, 17, 249},  // round of 17
                                         {601, 340, 18, 249},  // round of 17.5
                                         {1920, 1040, 677, 949}}) {
    World w = bareWorld(c.width, c.height);
    Editor editor(w);
    const Palette p = Palette::init(editor, {3, 4});
    EXPECT_EQ(p.box, (CGRect{c.x, c.y, 566, 74})) << c.width;
    EXPECT_EQ(p.point, (CGPoint{3, 4}));
    EXPECT_EQ(p.ink, 0x224541u);
    EXPECT_EQ(&p.editor, &editor);
  }
}

TEST(Palette, HitFindsTheSlotUnderThePoint) {
  World w = bareWorld(1000, 600);
  Editor editor(w);
  const Palette p = Palette::init(editor, {});
  const double bx = p.box.x;
  const double by = p.box.y;
  struct Case {
    const char* name;
    double x, y;
    std::optional<int32_t> slot;
  };
  // Points are offsets from the panel's corner. The band reaches 3 past the 74 high panel at both
  // ends, so by - 3 is inside and by + 77 outside. A miss within the band gives -1, not an absent
  // value.
  const std::vector<Case> cases = {
      {"band's bottom edge, left edge: no slot", bx, by - 3, -1},
      {"just below the band", bx, by - 3.01, std::nullopt},
      {"band's top edge is outside", bx + 40, by + 77, std::nullopt},
      {"left of the band", bx - 0.01, by + 30, std::nullopt},
      {"band's right edge is outside", bx + 566, by + 30, std::nullopt},
      {"slot 0's left and bottom edges", bx + 10, by + 9, 0},
      {"slot 0's top edge is outside", bx + 40, by + 65, -1},
      {"just inside slot 0's right edge", bx + 70.9, by + 30, 0},
      {"slot 0's right edge", bx + 71, by + 30, -1},
      {"slot 1", bx + 74, by + 30, 1},
      {"slot 4", bx + 326.9, by + 30, 4},
      {"the gap around the separator", bx + 330, by + 30, -1},
      {"slot 5 after the separator", bx + 343, by + 30, 5},
      {"slot 6", bx + 437.5, by + 37, 6},
      {"slot 7's far corner", bx + 556.9, by + 64.9, 7},
      {"slot 7's right edge", bx + 557, by + 30, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(p.hit({c.x, c.y}), c.slot) << c.name;
}

}  // namespace
}  // namespace brisvale
