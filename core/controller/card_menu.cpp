/*
 * Builds the row table on the first call and returns that same array afterwards.
 */
#include "core/controller/card_menu.h"

namespace brisvale {

const std::array<CardMenuRow, 2>& cardMenuRows() {
  static const std::array<CardMenuRow, 2> rows = {{
      {4, "玩法说明", {6, 36, 306, 28}},
      {6, "退出 Brisvale", {6, 6, 306, 28}},
  }};
  return rows;
}

}  // namespace brisvale
