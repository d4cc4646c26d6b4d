#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace brisvale {

// The egg menu's commands.
constexpr int32_t kCommandGiveEgg = 101;
constexpr int32_t kCommandRecoverGift = 102;

struct MenuItem {
  int32_t id = 0;
  std::u16string_view text;
  bool grayed = false;
};

// The egg menu, top to bottom: the recovery only while a give is pending.
std::vector<MenuItem> eggMenuItems(bool readOnly, bool pendingGift, bool canGiveEgg);

}  // namespace brisvale
