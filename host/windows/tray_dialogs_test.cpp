#include <windows.h>
// After windows.h, which they need.
#include <gtest/gtest.h>
#include <shellapi.h>
#include <shlobj.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "host/desktop/card_placement.h"
#include "host/desktop/core_codes.h"
#include "host/desktop/host_command.h"
#include "host/windows/app_host.h"
#include "host/windows/box_watchdog.h"
#include "host/windows/message_pump.h"
#include "host/windows/program_probes.h"
#include "host/windows/resource_ids.h"

// The tray icon, the rename dialog, dropped files and waiting gift paths on
// the running host in this process.

namespace brisvale {
namespace {

std::wstring textOf(HWND window) {
  wchar_t buffer[512] = {};
  GetWindowTextW(window, buffer, 512);
  return buffer;
}

// A drop of these files as the shell hands it over; freed by DragFinish.
HDROP makeDrop(const std::vector<std::wstring>& names) {
  std::wstring list;
  for (const std::wstring& name : names) list += name + L'\0';
  list += L'\0';
  const size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GHND, bytes);
  auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
  files->pFiles = sizeof(DROPFILES);
  files->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), list.data(),
              list.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

class RunningHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh writable world: a save left behind could make the store read-only.
    DeleteFileW(host.saveStore.savePath().c_str());
    ASSERT_TRUE(host.createWindows());
    pumpMessages();
  }
  void TearDown() override { host.shutdown(); }

  BoxWatchdog watchdog;
  AppHost host{GetModuleHandleW(nullptr)};
};

TEST_F(RunningHost, TheTrayIconIsAddedAndTogglesTheProfileCard) {
  // Wine's tray may come up after the program; the retry timer keeps trying.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!host.hostFlags.trayIconAdded && std::chrono::steady_clock::now() < end) {
    pumpMessages();
    Sleep(50);
  }
  ASSERT_TRUE(host.hostFlags.trayIconAdded);
  const NOTIFYICONDATAW& icon = host.trayIconData;
  EXPECT_EQ(icon.cbSize, 976u);
  EXPECT_EQ(icon.hWnd, host.controllerWindow);
  EXPECT_EQ(icon.uID, 1u);
  EXPECT_EQ(icon.uCallbackMessage, WM_APP_TRAY);
  EXPECT_EQ(icon.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP));
  EXPECT_NE(icon.hIcon, nullptr);
  EXPECT_STREQ(icon.szTip, L"Brisvale · Vellacre");

  // The shell restarted: the icon is added again.
  SendMessageW(host.controllerWindow, host.taskbarCreatedMessage, 0, 0);
  EXPECT_TRUE(host.hostFlags.trayIconAdded);

  // A click hides a visible card; not while a dialog is open.
  const LPARAM click = NIN_SELECT;
  host.showCard(host.profileCard, POINT{host.workArea.right, host.workArea.bottom}, nullptr);
  ASSERT_TRUE(host.profileCard.visible());
  host.setModal(true);
  SendMessageW(host.controllerWindow, WM_APP_TRAY, 0, click);
  EXPECT_TRUE(host.profileCard.visible()) << "ignored while modal";
  host.setModal(false);
  SendMessageW(host.controllerWindow, WM_APP_TRAY, 0, WM_MOUSEMOVE);
  EXPECT_TRUE(host.profileCard.visible()) << "a mouse move does not act";
  SendMessageW(host.controllerWindow, WM_APP_TRAY, 0, click);
  EXPECT_FALSE(host.profileCard.visible());
  // Hidden, a click brings the grassland back and shows the card at once.
  host.setHidden(true);
  SendMessageW(host.controllerWindow, WM_APP_TRAY, 0, click);
  EXPECT_FALSE(host.hostFlags.hidden);
  EXPECT_TRUE(host.profileCard.visible());
  host.hideCard(host.profileCard);
}

TEST_F(RunningHost, TrayClicksShowTheCardAtTheirPointInBothConventions) {
  const POINT given{host.workArea.left + 300, host.workArea.top + 600};
  const POINT cursor{host.workArea.left + 900, host.workArea.top + 500};
  ASSERT_TRUE(SetCursorPos(cursor.x, cursor.y));
  // Version 4 packs the point into wParam and the event into lParam's low
  // word; the older convention has the icon's id in wParam and the mouse
  // message as lParam, and the point is the cursor's. (Each event's decoding
  // is tested natively; here the host puts the card at the decoded point.)
  const WPARAM packed = MAKEWPARAM(given.x, given.y);
  struct Case {
    const char* name;
    bool version4;
    WPARAM wParam;
    LPARAM lParam;
    bool acts;
    bool atCursor;
  };
  const Case cases[] = {
      {"click", true, packed, NIN_SELECT | (1 << 16), true, false},
      {"point unknown", true, 0xFFFFFFFF, NIN_SELECT, true, true},
      {"button up in version 4", true, packed, WM_LBUTTONUP, false, false},
      {"old left click", false, 1, WM_LBUTTONUP, true, true},
      {"old right click", false, 1, WM_RBUTTONUP, true, true},
      {"old move", false, 1, WM_MOUSEMOVE, false, true},
  };
  for (const Case& c : cases) {
    host.hideCard(host.profileCard);
    host.hostFlags.trayVersion4 = c.version4;
    SendMessageW(host.controllerWindow, WM_APP_TRAY, c.wParam, c.lParam);
    ASSERT_EQ(host.profileCard.visible(), c.acts) << c.name;
    if (!c.acts) continue;
    const POINT anchor = c.atCursor ? cursor : given;
    const double cardScale = cardScaleFor(CardKind::profile, host.workArea, host.scale);
    const PixelPoint expected = placeCard(CardKind::profile, host.workArea, cardScale,
                                          PixelPoint{anchor.x, anchor.y}, std::nullopt);
    RECT placed{};
    GetWindowRect(host.profileCard.window, &placed);
    EXPECT_EQ(placed.left, expected.x) << c.name;
    EXPECT_EQ(placed.top, expected.y) << c.name;
    // The same click again hides the card.
    SendMessageW(host.controllerWindow, WM_APP_TRAY, c.wParam, c.lParam);
    EXPECT_FALSE(host.profileCard.visible()) << c.name;
  }
}

// The egg menu's items ("text" or "text grayed") once it is on screen; then
// closes it with Esc, as a user who chooses nothing would.
std::vector<std::wstring> readAndCloseMenu() {
  std::vector<std::wstring> items;
  HWND menuWindow = waitForWindow(L"#32768", nullptr, 10000);
  if (menuWindow == nullptr) return items;
  auto* menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
  for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
    const bool grayed = (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
    items.push_back(std::wstring(text) + (grayed ? L" grayed" : L""));
  }
  PostMessageW(menuWindow, WM_KEYDOWN, VK_ESCAPE, 0);
  return items;
}

TEST_F(RunningHost, TheEggMenuClosedWithoutAChoiceRunsNothing) {
  host.showCard(host.profileCard, POINT{host.workArea.right, host.workArea.bottom}, nullptr);
  std::vector<std::wstring> items;
  std::thread reader([&] { items = readAndCloseMenu(); });
  host.showEggMenu(POINT{host.workArea.left + 100, host.workArea.bottom - 100});
  reader.join();
  EXPECT_FALSE(host.profileCard.visible()) << "the menu hides the card";
  EXPECT_FALSE(host.hostFlags.modal);
  // A fresh world has no pending give; whether the egg can be given depends
  // on the world.
  const std::wstring give =
      std::wstring(L"赠送龙蛋(&G)…") + (host.queryTrue(kQueryCanGiveEgg) ? L"" : L" grayed");
  EXPECT_EQ(items, std::vector<std::wstring>{give});
  pumpMessages();
  EXPECT_TRUE(watchdog.texts().empty()) << "no command ran";
}

TEST_F(RunningHost, AnEggMenuItemChosenRunsItsCommand) {
  // An egg claimed from a friend, once it lies where it can be given.
  const std::string id = "0F8FAD5B-D9CB-469F-A165-70867728950E";
  ASSERT_EQ(host.saveStore.claim(Bytes(id.begin(), id.end())), 1);
  for (int i = 0; i < 600 && !host.queryTrue(kQueryCanGiveEgg); ++i) {
    host.bridge.core().tick(1.0 / 30);
  }
  ASSERT_TRUE(host.queryTrue(kQueryCanGiveEgg));
  std::thread user([] {
    HWND menuWindow = waitForWindow(L"#32768", nullptr, 10000);
    if (menuWindow == nullptr) return;
    PostMessageW(menuWindow, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menuWindow, WM_KEYDOWN, VK_RETURN, 0);
  });
  host.showEggMenu(POINT{host.workArea.left + 100, host.workArea.bottom - 100});
  user.join();
  // The give asks first; the watchdog answers No, and the egg stays.
  EXPECT_EQ(watchdog.texts().size(), 1u);
  EXPECT_TRUE(watchdog.waitForText(L"要把这枚龙蛋送给朋友吗？", 0));
  EXPECT_TRUE(host.queryTrue(kQueryCanGiveEgg));
  EXPECT_FALSE(host.hostFlags.modal);
}

// The save file's text as it is on disk now.
std::string savedText(AppHost& host) { return fileText(host.saveStore.savePath()).value_or(""); }

TEST_F(RunningHost, ANameAcceptedInTheRenameDialogIsSavedAtOnce) {
  ASSERT_TRUE(host.queryTrue(kQueryCanRename));
  ASSERT_EQ(savedText(host).find("\"小火\""), std::string::npos);
  std::thread user([this] {
    HWND dialog = waitForWindow(L"#32770", L"给小龙取名", 10000);
    if (dialog == nullptr) return;
    // While the dialog is open the host is modal: a tray click does nothing.
    SendMessageW(host.controllerWindow, WM_APP_TRAY, 0, NIN_SELECT);
    for (wchar_t typed : std::wstring(L"小火")) {
      PostMessageW(GetDlgItem(dialog, 111), WM_CHAR, typed, 1);
    }
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
  });
  host.runCommand(static_cast<int32_t>(HostCommand::rename),
                  POINT{host.workArea.right, host.workArea.bottom});
  user.join();
  EXPECT_FALSE(host.hostFlags.modal);
  EXPECT_GT(host.frameRate, 0) << "the frame timer runs again";
  EXPECT_FALSE(host.profileCard.visible()) << "the tray click during the dialog was ignored";
  EXPECT_NE(savedText(host).find("\"小火\""), std::string::npos);
  EXPECT_TRUE(watchdog.texts().empty());
}

TEST_F(RunningHost, ARenameDialogThatCannotOpenSaysSo) {
  // A module without the dialog's template: the dialog cannot be made.
  HMODULE other = GetModuleHandleW(L"kernel32.dll");
  ASSERT_EQ(FindResourceW(other, MAKEINTRESOURCEW(kRenameDialogResource), RT_DIALOG), nullptr);
  const HINSTANCE own = host.instanceHandle;
  host.instanceHandle = other;
  host.runCommand(static_cast<int32_t>(HostCommand::rename),
                  POINT{host.workArea.right, host.workArea.bottom});
  host.instanceHandle = own;
  EXPECT_EQ(watchdog.texts(), std::vector<std::wstring>{L"无法打开取名窗口。"});
  EXPECT_FALSE(host.hostFlags.modal);
  EXPECT_GT(host.frameRate, 0);
}

// The rename dialog's template, read back from the resource.
struct DialogItem {
  DWORD style;
  short x, y, cx, cy;
  DWORD id;
};

TEST_F(RunningHost, TheRenameDialogOpensFromItsResource) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(kRenameDialogResource), RT_DIALOG);
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(nullptr, found)));
  ASSERT_NE(bytes, nullptr);
  auto word = [&](size_t at) { return *reinterpret_cast<const uint16_t*>(bytes + at); };
  auto dword = [&](size_t at) { return *reinterpret_cast<const uint32_t*>(bytes + at); };
  EXPECT_EQ(word(0), 1);  // an extended template
  EXPECT_EQ(word(2), 0xFFFF);
  EXPECT_EQ(dword(8), 0u);  // no extended style
  EXPECT_EQ(dword(12), static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                                          DS_CENTER | DS_SETFONT));
  EXPECT_EQ(word(16), 4);
  EXPECT_EQ(word(22), 236);
  EXPECT_EQ(word(24), 88);

  RenameRecord record{static_cast<int32_t>(host.query(kQueryHeroId)), &host};
  HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr),
                                   MAKEINTRESOURCEW(kRenameDialogResource), host.controllerWindow,
                                   renameDialogProc, reinterpret_cast<LPARAM>(&record));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(textOf(dialog), L"给小龙取名");
  const std::wstring hint = L"最多十个字，名字会代代相传。留空恢复“小龙”。";
  EXPECT_EQ(textOf(GetDlgItem(dialog, 112)), hint);
  EXPECT_EQ(textOf(GetDlgItem(dialog, IDOK)), L"保存");
  EXPECT_EQ(textOf(GetDlgItem(dialog, IDCANCEL)), L"取消");
  EXPECT_EQ(SendDlgItemMessageW(dialog, 111, EM_GETLIMITTEXT, 0, 0), 120);
  EXPECT_NE(GetWindowLongW(GetDlgItem(dialog, 111), GWL_STYLE) & ES_AUTOHSCROLL, 0);
  EXPECT_NE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  // Geometry in dialog units, converted as the dialog does.
  RECT edit{10, 28, 10 + 216, 28 + 16};
  MapDialogRect(dialog, &edit);
  RECT placed{};
  GetWindowRect(GetDlgItem(dialog, 111), &placed);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed.right - placed.left, edit.right - edit.left);
  EXPECT_EQ(placed.bottom - placed.top, edit.bottom - edit.top);

  // A name the core refuses, and one that is not valid UTF-16: the hint, and
  // the dialog stays.
  const std::wstring refused = L"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
  for (const std::wstring& name : {refused, std::wstring(1, wchar_t{0xD800})}) {
    SetDlgItemTextW(dialog, 112, hint.c_str());
    SetDlgItemTextW(dialog, 111, name.c_str());
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_EQ(textOf(GetDlgItem(dialog, 112)), L"请填写十个字以内的单行名字。");
  }
  DestroyWindow(dialog);
}

TEST_F(RunningHost, APathThatArrivesDuringADialogIsHandledAfterIt) {
  host.setModal(true);
  host.queueGiftPath(L"C:\\nowhere\\egg.brisvale");
  pumpMessages();
  EXPECT_EQ(host.pendingGiftPath, L"C:\\nowhere\\egg.brisvale") << "waits while modal";
  host.setModal(false);
  pumpMessages();
  EXPECT_TRUE(host.pendingGiftPath.empty());
  // The missing file is claimed and refused with its notice.
  EXPECT_TRUE(watchdog.waitForText(L"龙蛋文件无法读取或校验失败", 10000));
  EXPECT_FALSE(host.hostFlags.modal);
}

TEST_F(RunningHost, OnlyADropOfOneGiftFileCounts) {
  wchar_t folder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, folder);
  const std::wstring gift = std::wstring(folder) + L"\\egg.brisvale";
  struct Case {
    std::vector<std::wstring> names;
    bool modal;
    bool counts;
  };
  const Case cases[] = {
      {{gift}, false, true},
      {{gift, gift}, false, false},
      {{std::wstring(folder) + L"\\egg.txt"}, false, false},
      {{gift}, true, false},
  };
  for (const Case& c : cases) {
    host.pendingGiftPath.clear();
    pumpMessages();
    host.hostFlags.modal = c.modal;
    SendMessageW(host.profileCard.window, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop(c.names)),
                 0);
    host.hostFlags.modal = false;
    EXPECT_EQ(host.pendingGiftPath, c.counts ? gift : L"") << c.names.size();
    EXPECT_EQ(takeMessage(host.controllerWindow, WM_APP_GIFT_PATH), c.counts) << c.names.size();
  }
  host.pendingGiftPath.clear();
}

}  // namespace
}  // namespace brisvale
