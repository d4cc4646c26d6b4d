#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/desktop/host_command.h"

namespace brisvale {

struct MenuItem {
  HostCommand id = HostCommand::giveEgg;
  std::u16string_view text;
  bool grayed = false;
};

// The egg menu, top to bottom: the recovery only while a give is pending.
std::vector<MenuItem> eggMenuItems(bool readOnly, bool pendingGift, bool canGiveEgg);

}  // namespace brisvale
