/*
 * Compares whole menus as lists of short lines, so that the order, the presence and the graying of
 * the entries are checked together.
 */
#include "host/desktop/egg_menu.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

// An item as "id text grayed" for comparing whole menus.
std::vector<std::string> describe(const std::vector<MenuItem>& items) {
  std::vector<std::string> lines;
  for (const MenuItem& item : items) {
    // The line holds only the command's number and the gray mark; the labels are compared
    // separately at the end of the test.
    lines.push_back(std::to_string(static_cast<int32_t>(item.id)) + (item.grayed ? " grayed" : ""));
  }
  return lines;
}

TEST(EggMenu, Composition) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(describe(eggMenuItems(false, false, true)), Lines{"101"}) << "no pending give";
  EXPECT_EQ(describe(eggMenuItems(false, false, false)), Lines{"101 grayed"});
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(describe(eggMenuItems(false, true, true)), (Lines{"102", "101"}));
  EXPECT_EQ(describe(eggMenuItems(false, true, false)), (Lines{"102", "101 grayed"}));
  EXPECT_EQ(describe(eggMenuItems(true, true, true)), (Lines{"102 grayed", "101 grayed"}))
      << "read-only";
  EXPECT_EQ(describe(eggMenuItems(true, false, true)), Lines{"101 grayed"});
  const std::vector<MenuItem> both = eggMenuItems(false, true, true);
  EXPECT_EQ(both[0].text, u"恢复上次赠送(&R)…");
  EXPECT_EQ(both[1].text, u"赠送龙蛋(&G)…");
}

}  // namespace
}  // namespace brisvale
