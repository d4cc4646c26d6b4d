#pragma once

#include <windows.h>

#include <cmath>
#include <cstdint>

#include "host/windows/app_host.h"

namespace brisvale {

// For tests of the running host in this process: where the hero is on the
// screen, and a drag of it as the pointer makes one.

constexpr int32_t kQueryHeroX = 11;
constexpr int32_t kQueryHeroY = 12;

// The screen point of a logical point of the world (y up from the work area's bottom).
inline POINT worldScreenPoint(const AppHost& host, double x, double y) {
  return POINT{host.workArea.left + static_cast<LONG>(std::lround(x * host.scale)),
               host.workArea.bottom - static_cast<LONG>(std::lround(y * host.scale))};
}

// The screen point `above` logical units over the hero's feet.
inline POINT heroScreenPoint(AppHost& host, double above) {
  return worldScreenPoint(host, host.query(kQueryHeroX), host.query(kQueryHeroY) + above);
}

// Presses on the hero and moves the pointer by (dx, dy) logical units, up
// positive: far enough for the press to become a drag that takes the hero up.
inline void takeUpHero(AppHost& host, double dx, double dy) {
  const POINT press = heroScreenPoint(host, 12);
  host.onWorldMouse(host.heroWindow, WM_LBUTTONDOWN, press);
  host.onWorldMouse(host.heroWindow, WM_MOUSEMOVE,
                    POINT{press.x + static_cast<LONG>(std::lround(dx * host.scale)),
                          press.y - static_cast<LONG>(std::lround(dy * host.scale))});
}

}  // namespace brisvale
