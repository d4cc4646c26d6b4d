/*
 * Builds the egg menu from three flags; read-only mode grays every entry, whatever the other two
 * say.
 */
#include "host/desktop/egg_menu.h"

namespace brisvale {

std::vector<MenuItem> eggMenuItems(bool readOnly, bool pendingGift, bool canGiveEgg) {
  std::vector<MenuItem> items;
  if (pendingGift) items.push_back({HostCommand::recoverGive, u"恢复上次赠送(&R)…", readOnly});
  items.push_back({HostCommand::giveEgg, u"赠送龙蛋(&G)…", readOnly || !canGiveEgg});
  return items;
}

}  // namespace brisvale
