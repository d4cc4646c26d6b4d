/*
 * Handles the host's dealings with the shell and the common dialogs. Tray clicks are decoded and
 * either hide the profile card or run the command that shows it; the egg menu returns a chosen id
 * that goes through the same runCommand. Menu, notice and rename dialog run their own message
 * loops, so they are bracketed with setModal, and the tray and menu handlers return early while
 * that flag, suspension or the lock is set.
 */
#include <windows.h>
// After windows.h, which they need.
#include <commdlg.h>
#include <shellapi.h>

#include <string>

#include "host/desktop/core_codes.h"
#include "host/desktop/egg_menu.h"
#include "host/desktop/host_command.h"
#include "host/desktop/rename_flow.h"
#include "host/desktop/tray_callback.h"
#include "host/windows/app_host.h"
#include "host/windows/resource_ids.h"
#include "host/windows/text_conversion.h"

// The tray icon, the egg menu, the notice box, the rename dialog and the file
// dialogs of the gift flows.

namespace brisvale {

// The size goes into cbSize, by which the shell tells which version of the record it was given. A
// build with other settings or packing stops here instead of failing at run time.
static_assert(sizeof(NOTIFYICONDATAW) == 976, "the shell's current tray icon record");
static_assert(sizeof(OPENFILENAMEW) == 152, "the file dialogs' current record");

namespace {

constexpr UINT kTrayIconId = 1;
constexpr UINT kTrayRetryMs = 4000;
constexpr wchar_t kTrayTip[] = L"Brisvale · Vellacre";
constexpr wchar_t kRenameFailed[] = L"无法打开取名窗口。";
constexpr wchar_t kFileDialogFailed[] = L"无法打开文件选择窗口，请稍后重试。";
constexpr int kRenameEdit = 111;
constexpr int kRenameHintText = 112;
// Counted in UTF-16 units, like the edit control's own limit, so a character outside the basic
// plane takes two.
constexpr int kNameUnits = 120;
constexpr DWORD kFileUnits = 32768;
// Each filter string ends with a NUL, and one more NUL ends the list.
constexpr wchar_t kGiftFilter[] = L"Brisvale 龙蛋 (*.brisvale)\0*.brisvale\0";
constexpr wchar_t kGiftDefaultName[] = L"龙蛋礼物.brisvale";

// wchar_t is 16 bits on Windows, so units copy one to one and surrogate pairs stay intact.
std::wstring asWide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

// Gets its RenameRecord through lParam and keeps the pointer in DWLP_USER for later messages. The
// record lives on renameDragon's stack, which is sound because DialogBoxParamW does not return
// until the dialog has ended.
INT_PTR CALLBACK renameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      auto* record = reinterpret_cast<RenameRecord*>(lParam);
      HostEnv& env = record->host->bridge.env();
      // The query's answer is read back from OUTPUT, so what an earlier call left there must go
      // first.
      env.OUTPUT.clear();
      record->host->query(kQueryLineageName);
      const std::string name(env.OUTPUT.begin(), env.OUTPUT.end());
      SendDlgItemMessageW(dialog, kRenameEdit, EM_LIMITTEXT, kNameUnits, 0);
      SetDlgItemTextW(dialog, kRenameEdit, utf8ToWide(name).c_str());
      SendDlgItemMessageW(dialog, kRenameEdit, EM_SETSEL, 0, -1);
      SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        auto* record = reinterpret_cast<RenameRecord*>(GetWindowLongPtrW(dialog, DWLP_USER));
        // The slot is zero until WM_INITDIALOG has stored the record, and a command may arrive
        // before that.
        if (record == nullptr) return TRUE;
        wchar_t buffer[kNameUnits + 1] = {};
        const int length = GetDlgItemTextW(dialog, kRenameEdit, buffer, kNameUnits + 1);
        const std::wstring text(buffer, length > 0 ? static_cast<size_t>(length) : 0);
        const std::string utf8 = wideToUtf8(text);
        const std::u16string units(text.begin(), text.end());
        // The typed text is handed over both as UTF-16 units and as UTF-8, the latter empty if it
        // held an unpaired surrogate. The callback sends the name to the core as a rename event
        // for the hero noted when the dialog opened.
        const RenameAnswer answer = submitRename(units, utf8, [&](std::string_view name) {
          const auto* bytes = reinterpret_cast<const uint8_t*>(name.data());
          return callEvent(record->host->bridge, kEventRename, record->heroId, 0,
                           std::span<const uint8_t>(bytes, name.size()));
        });
        if (answer == RenameAnswer::done) {
          EndDialog(dialog, IDOK);
        } else {
          // Any answer but done keeps the dialog open with the hint shown and the focus back in
          // the field, so the user can correct the name.
          SetDlgItemTextW(dialog, kRenameHintText, asWide(kRenameHint).c_str());
          SetFocus(GetDlgItem(dialog, kRenameEdit));
        }
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// Builds the whole record afresh and registers it with the shell. If that fails, a timer is set
// for another attempt in four seconds.
void AppHost::addTrayIcon() {
  trayIconData = NOTIFYICONDATAW{};
  trayIconData.cbSize = sizeof trayIconData;
  trayIconData.hWnd = controllerWindow;
  trayIconData.uID = kTrayIconId;
  trayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP;
  trayIconData.uCallbackMessage = WM_APP_TRAY;
  // With LR_SHARED the system owns the icon, so it must not be destroyed here.
  trayIconData.hIcon = static_cast<HICON>(
      LoadImageW(instanceHandle, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  if (trayIconData.hIcon == nullptr) trayIconData.hIcon = largeIcon;
  lstrcpynW(trayIconData.szTip, kTrayTip, ARRAYSIZE(trayIconData.szTip));
  // An icon that is still there (a "TaskbarCreated" from a shell that did not
  // restart) refuses the add; it is updated in place instead, so that the host
  // neither retries forever nor leaves it behind at shutdown.
  hostFlags.trayIconAdded = Shell_NotifyIconW(NIM_ADD, &trayIconData) != FALSE ||
                            Shell_NotifyIconW(NIM_MODIFY, &trayIconData) != FALSE;
  if (hostFlags.trayIconAdded) {
    KillTimer(controllerWindow, kTrayTimer);
    // The version can be set only once the icon exists. It changes how wParam and lParam of the
    // callback are packed, so the outcome is kept for decodeTrayCallback.
    trayIconData.uVersion = NOTIFYICON_VERSION_4;
    hostFlags.trayVersion4 = Shell_NotifyIconW(NIM_SETVERSION, &trayIconData) != FALSE;
  } else {
    hostFlags.trayVersion4 = false;
    SetTimer(controllerWindow, kTrayTimer, kTrayRetryMs, nullptr);
  }
}

void AppHost::onTrayCallback(WPARAM wParam, LPARAM lParam) {
  if (hostFlags.modal || hostFlags.suspended || hostFlags.locked) return;
  const TrayClick click = decodeTrayCallback(hostFlags.trayVersion4, static_cast<uint64_t>(wParam),
                                             static_cast<int64_t>(lParam));
  if (!click.acts) return;
  POINT point{click.x, click.y};
  if (click.atCursor) GetCursorPos(&point);
  // A click on the tray icon also brings a hidden host back, before the card is toggled.
  if (hostFlags.hidden) setHidden(false);
  if (profileCard.visible()) {
    hideCard(profileCard);
  } else {
    runCommand(static_cast<int32_t>(HostCommand::showProfile), point);
  }
}

// Shows the menu at the point and runs the choice once the menu is gone. If the menu cannot be
// created, chosen stays 0 and nothing runs.
void AppHost::showEggMenu(POINT point) {
  if (hostFlags.modal || hostFlags.suspended || hostFlags.locked) return;
  hideCard(profileCard);
  setModal(true);
  UINT chosen = 0;
  if (HMENU menu = CreatePopupMenu()) {
    for (const MenuItem& item : eggMenuItems(saveStore.readOnly(), queryTrue(kQueryPendingGift),
                                             queryTrue(kQueryCanGiveEgg))) {
      AppendMenuW(menu, MF_STRING | (item.grayed ? MF_GRAYED : 0),
                  static_cast<UINT_PTR>(static_cast<int32_t>(item.id)), asWide(item.text).c_str());
    }
    // A popup menu closes on a click elsewhere only if its owner is the foreground window.
    SetForegroundWindow(controllerWindow);
    // TPM_RETURNCMD makes the call return the chosen id instead of posting a command; 0 means the
    // menu was dismissed.
    chosen =
        static_cast<UINT>(TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                           point.x, point.y, controllerWindow, nullptr));
    // Without this the menu does not close when the user clicks elsewhere.
    PostMessageW(controllerWindow, WM_NULL, 0, 0);
    DestroyMenu(menu);
  }
  // Cleared before the command runs, since a command such as renaming sets and clears the modal
  // state itself.
  setModal(false);
  if (chosen != 0) runCommand(static_cast<int32_t>(chosen), point);
}

void AppHost::warn(const std::wstring& text, UINT icon) {
  // Callers may already be modal, as renameDragon is when its dialog fails. Then the flag is left
  // alone, so that closing the notice does not end the caller's modal state early.
  const bool bracket = !hostFlags.modal;
  if (bracket) setModal(true);
  MessageBoxW(controllerWindow, text.c_str(), kControllerTitle,
              icon | MB_TOPMOST | MB_SETFOREGROUND);
  if (bracket) setModal(false);
}

void AppHost::renameDragon() {
  if (!queryTrue(kQueryCanRename)) return;
  setModal(true);
  RenameRecord record{static_cast<int32_t>(query(kQueryHeroId)), this};
  const INT_PTR result =
      DialogBoxParamW(instanceHandle, MAKEINTRESOURCEW(kRenameDialogResource), controllerWindow,
                      renameDialogProc, reinterpret_cast<LPARAM>(&record));
  // -1 means the dialog could not be created. IDOK comes back only after the rename was accepted,
  // so that is when the game is saved; cancelling changes nothing.
  if (result == -1) {
    warn(kRenameFailed, MB_ICONWARNING);
  } else if (result == IDOK) {
    saveNow(false);
  }
  setModal(false);
}

// Returns the chosen path, or an empty string when the user cancelled or the dialog failed.
std::wstring AppHost::pickGiftFile(bool save) {
  // Serves as both input and output: the dialog starts from the name in it and writes the path
  // over it. The replace below swaps equal lengths, so the size stays at the kFileUnits promised
  // in nMaxFile.
  std::wstring buffer(kFileUnits, L'\0');
  if (save) buffer.replace(0, wcslen(kGiftDefaultName), kGiftDefaultName);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = controllerWindow;
  dialog.lpstrFilter = kGiftFilter;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = kFileUnits;
  dialog.lpstrDefExt = L"brisvale";
  const DWORD common =
      OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_DONTADDTORECENT;
  BOOL chosen = FALSE;
  if (save) {
    dialog.lpstrTitle = L"保存龙蛋礼物（请使用新文件名）";
    // No overwrite prompt: the give flow refuses an existing file itself.
    dialog.Flags = common | OFN_NOREADONLYRETURN;
    chosen = GetSaveFileNameW(&dialog);
  } else {
    dialog.lpstrTitle = L"领取朋友的龙蛋";
    dialog.Flags = common | OFN_FILEMUSTEXIST;
    chosen = GetOpenFileNameW(&dialog);
  }
  if (!chosen) {
    // The dialog returns FALSE for a cancel as well as for an error; the extended error is zero
    // after a cancel, which needs no notice.
    if (CommDlgExtendedError() != 0) warn(kFileDialogFailed, MB_ICONWARNING);
    return {};
  }
  // Cuts the string at the first NUL, so the unused rest of the buffer does not become part of the
  // path.
  buffer.resize(wcsnlen(buffer.c_str(), kFileUnits));
  return buffer;
}

}  // namespace brisvale
