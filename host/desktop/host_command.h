#pragma once

#include <cstdint>

namespace brisvale {

// The elements of the two cards, as the core's card hit test answers them.
enum class CardElement : int32_t {
  none = 0,
  portrait = 1,
  name = 2,
  guideRow = 4,
  quitRow = 6,
  closeButton = 7,
  header = 8,  // the guide card's band that drags the card
  guidePage0 = 9,
  guidePage1 = 10,
  guidePage2 = 11,
};

// The host's commands: card elements, shortcuts, the tray icon and the egg
// menu all act through them. The card elements that act on release share
// their numbers with the commands they run.
enum class HostCommand : int32_t {
  rename = 2,
  claimGift = 3,
  showGuide = 4,
  quit = 6,
  guidePage0 = 9,
  guidePage1 = 10,
  guidePage2 = 11,
  showProfile = 100,
  giveEgg = 101,
  recoverGive = 102,
};

}  // namespace brisvale
