#include <windows.h>

#include "host/windows/app_host.h"

// The tray icon, the egg menu and the dialogs. The notice box is complete;
// the tray icon and the dialogs are not built yet, so start-up shows the
// profile card to keep the program reachable.

namespace brisvale {

void AppHost::addTrayIcon() {
  hostFlags.trayIconAdded = false;
  hostFlags.trayVersion4 = false;
}

void AppHost::onTrayCallback(WPARAM, LPARAM) {}

void AppHost::showEggMenu(POINT) {}

void AppHost::warn(const std::wstring& text, UINT icon) {
  const bool bracket = !hostFlags.modal;
  if (bracket) setModal(true);
  MessageBoxW(controllerWindow, text.c_str(), kControllerTitle,
              icon | MB_TOPMOST | MB_SETFOREGROUND);
  if (bracket) setModal(false);
}

void AppHost::renameDragon() {}

std::wstring AppHost::pickGiftFile(bool) { return {}; }

}  // namespace brisvale
