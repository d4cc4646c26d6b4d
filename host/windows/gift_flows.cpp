#include <windows.h>

#include "host/desktop/core_codes.h"
#include "host/windows/app_host.h"

// The gift flows. A waiting path is taken and an empty one shows the profile
// card; claiming and giving are not built yet.

namespace brisvale {

void AppHost::queueGiftPath(std::wstring path) {
  pendingGiftPath = std::move(path);
  PostMessageW(controllerWindow, WM_APP_GIFT_PATH, 0, 0);
}

void AppHost::onGiftPathMessage() {
  if (hostFlags.modal) return;
  std::wstring path = std::move(pendingGiftPath);
  pendingGiftPath.clear();
  if (queryTrue(kQueryEditing)) setEditorOpen(false, false);
  setHidden(false);
  if (path.empty()) {
    showCard(profileCard, POINT{workArea.right, workArea.bottom}, nullptr);
    return;
  }
  hideCard(profileCard);
  claimGift(std::move(path));
}

void AppHost::onDropFiles(HDROP drop) { DragFinish(drop); }

void AppHost::claimGift(std::wstring) {}

void AppHost::giveEgg(bool) {}

}  // namespace brisvale
