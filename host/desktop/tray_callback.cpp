#include "host/desktop/tray_callback.h"

namespace brisvale {

namespace {

// The shell's event codes.
constexpr uint32_t kUser = 0x0400;  // WM_USER
constexpr uint32_t kSelect = kUser;
constexpr uint32_t kKeySelect = kUser + 1;
constexpr uint32_t kContextMenu = 0x007B;
constexpr uint32_t kLeftButtonUp = 0x0202;
constexpr uint32_t kRightButtonUp = 0x0205;

}  // namespace

TrayClick decodeTrayCallback(bool version4, uint64_t wParam, int64_t lParam) {
  const uint32_t event =
      version4 ? static_cast<uint32_t>(lParam & 0xFFFF) : static_cast<uint32_t>(lParam);
  TrayClick click;
  click.acts = event == kSelect || event == kKeySelect || event == kContextMenu ||
               (!version4 && (event == kLeftButtonUp || event == kRightButtonUp));
  const uint16_t low = static_cast<uint16_t>(wParam & 0xFFFF);
  const uint16_t high = static_cast<uint16_t>((wParam >> 16) & 0xFFFF);
  click.atCursor = !version4 || (low == 0xFFFF && high == 0xFFFF);
  if (!click.atCursor) {
    click.x = static_cast<int16_t>(low);
    click.y = static_cast<int16_t>(high);
  }
  return click;
}

}  // namespace brisvale
