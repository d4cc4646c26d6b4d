#include <windows.h>
// After windows.h, which they need.
#include <gtest/gtest.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/canvas/core_bridge.h"
#include "host/desktop/core_codes.h"
#include "host/store/gift_file.h"
#include "host/store/save_core.h"
#include "host/store/save_store.h"
#include "host/windows/app_host.h"
#include "host/windows/box_watchdog.h"
#include "host/windows/program_probes.h"
#include "host/windows/win32_file_system.h"

// The program under test, started as its own process the way a user starts it.

namespace brisvale {
namespace {

constexpr DWORD kPatience = 30000;
constexpr wchar_t kAlreadyRunning[] = L"游戏已打开。请在任务栏通知区找到小龙，关闭对话框后再试。";

std::wstring exePath() {
  std::wstring path = L"Z:";
  for (const char* c = BRISVALE_EXE_PATH; *c != '\0'; ++c) path.push_back(*c == '/' ? L'\\' : *c);
  return path;
}

std::wstring saveFolder() {
  PWSTR base = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &base))) {
    folder = std::wstring(base) + L"\\Brisvale";
  }
  CoTaskMemFree(base);
  return folder;
}

std::wstring saveFile() { return saveFolder() + L"\\Gorsel.json"; }

void writeFile(const std::wstring& path, const std::string& bytes) {
  CreateDirectoryW(saveFolder().c_str(), nullptr);
  std::ofstream(std::filesystem::path(path), std::ios::binary) << bytes;
}

// One run of the program; ended by force if the test leaves it running.
class Program {
 public:
  explicit Program(const std::wstring& arguments = L"") {
    std::wstring commandLine = L"\"" + exePath() + L"\"" + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &info_) != 0;
  }
  ~Program() {
    if (!started_) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(info_.hProcess, 99);
      WaitForSingleObject(info_.hProcess, kPatience);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return started_; }
  bool running() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }
  // The exit code once the process ended within the patience, else nothing.
  std::optional<DWORD> exitCode() {
    if (WaitForSingleObject(info_.hProcess, kPatience) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
  }
  // Closes the running program as the quit command does.
  std::optional<DWORD> close() {
    HWND controller = FindWindowW(kControllerClass, kControllerTitle);
    if (controller == nullptr) return std::nullopt;
    PostMessageW(controller, WM_CLOSE, 0, 0);
    return exitCode();
  }

 private:
  bool started_ = false;
  PROCESS_INFORMATION info_{};
};

// What a first instance looks like to a second start: the instance mutex and,
// from `appearAfter` on, a controller window that accepts the hand-off, or
// never answers when `hung`.
class FakeFirstInstance {
 public:
  FakeFirstInstance(std::optional<DWORD> appearAfter, bool hung) {
    mutex_ = CreateMutexW(nullptr, FALSE, kInstanceMutex);
    if (!appearAfter) return;
    thread_ = std::thread([this, delay = *appearAfter, hung] {
      Sleep(delay);
      WNDCLASSEXW windowClass{};
      windowClass.cbSize = sizeof windowClass;
      windowClass.lpfnWndProc = acceptHandoff;
      windowClass.hInstance = GetModuleHandleW(nullptr);
      windowClass.lpszClassName = kControllerClass;
      RegisterClassExW(&windowClass);
      HWND window = CreateWindowExW(0, kControllerClass, kControllerTitle, WS_POPUP, 0, 0, 1, 1,
                                    nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
      // A hung instance handles no message until the test lets it go.
      if (hung) {
        WaitForSingleObject(stop_, INFINITE);
      } else {
        while (MsgWaitForMultipleObjects(1, &stop_, FALSE, INFINITE, QS_ALLINPUT) !=
               WAIT_OBJECT_0) {
          MSG message{};
          while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        }
      }
      DestroyWindow(window);
      UnregisterClassW(kControllerClass, GetModuleHandleW(nullptr));
    });
  }
  ~FakeFirstInstance() {
    SetEvent(stop_);
    if (thread_.joinable()) thread_.join();
    CloseHandle(stop_);
    if (mutex_ != nullptr) CloseHandle(mutex_);
  }
  FakeFirstInstance(const FakeFirstInstance&) = delete;
  FakeFirstInstance& operator=(const FakeFirstInstance&) = delete;

  bool holdsTheMutex() const { return mutex_ != nullptr; }

 private:
  static LRESULT CALLBACK acceptHandoff(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) return 1;
    return DefWindowProcW(window, message, wParam, lParam);
  }

  HANDLE mutex_ = nullptr;
  HANDLE stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread thread_;
};

// Waits until the watchdog has seen `count` boxes in all.
bool waitForBoxes(BoxWatchdog& watchdog, size_t count) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatience);
  while (watchdog.texts().size() < count) {
    if (std::chrono::steady_clock::now() >= end) return false;
    Sleep(20);
  }
  return true;
}

// The save of a program that stopped in the middle of a give: the egg has
// left the world, and the gift is not yet final.
void writeInterruptedGive() {
  CoreBridge bridge;
  BridgeSaveCore core{bridge};
  Win32FileSystem fileSystem;
  SaveStore store(core, fileSystem, saveFolderPath());
  ASSERT_TRUE(store.load(1000, 600, 0));
  const std::string friendsEgg = "0F8FAD5B-D9CB-469F-A165-70867728950E";
  ASSERT_EQ(store.claim(Bytes(friendsEgg.begin(), friendsEgg.end())), 1);
  for (int i = 0; i < 600 && bridge.core().query(kQueryCanGiveEgg) <= 0; ++i) {
    bridge.core().tick(1.0 / 30);
  }
  Bytes id;
  ASSERT_EQ(core.event(kEventGiftPrepare, {}, id), 1);
  Bytes output;
  ASSERT_EQ(core.event(kEventGiftGive, id, output), 1);
  ASSERT_TRUE(store.save());
  ASSERT_GT(bridge.core().query(kQueryPendingGift), 0);
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(saveFolder().empty());
    DeleteFileW(saveFile().c_str());
  }
  BoxWatchdog watchdog;
};

TEST_F(ProgramTest, StartsShowsItsSceneAndClosesWithExitCodeZero) {
  Program program;
  ASSERT_TRUE(program.started());
  ASSERT_NE(waitForWindow(kViewClass, kSceneTitle, kPatience), nullptr);
  EXPECT_TRUE(program.running());
  EXPECT_EQ(program.close(), 0u);
  EXPECT_TRUE(watchdog.texts().empty()) << "no notice on a clean first start";
}

TEST_F(ProgramTest, ASecondStartReadsTheSaveOfTheFirst) {
  {
    Program first;
    ASSERT_NE(waitForWindow(kViewClass, kSceneTitle, kPatience), nullptr);
    ASSERT_EQ(first.close(), 0u);
  }
  std::optional<std::string> saved = fileText(saveFile());
  if (!saved) GTEST_SKIP() << "the core writes no save text yet";
  Program second;
  ASSERT_NE(waitForWindow(kViewClass, kSceneTitle, kPatience), nullptr);
  EXPECT_EQ(second.close(), 0u);
  EXPECT_TRUE(watchdog.texts().empty()) << "the save was read back, not refused";
}

TEST_F(ProgramTest, ASecondStartHandsOverAndTheFirstKeepsRunning) {
  Program first;
  ASSERT_NE(waitForWindow(kViewClass, kSceneTitle, kPatience), nullptr);
  {
    Program second;
    ASSERT_TRUE(second.started());
    EXPECT_EQ(second.exitCode(), 0u);
  }
  {
    // Any other argument hands over an empty path too.
    Program second(L" notes.txt extra");
    EXPECT_EQ(second.exitCode(), 0u);
  }
  EXPECT_TRUE(first.running());
  EXPECT_TRUE(watchdog.texts().empty());
  EXPECT_EQ(first.close(), 0u);
}

TEST_F(ProgramTest, ASecondStartWithAGiftFileHandsItToTheFirst) {
  Program first;
  ASSERT_NE(waitForWindow(kViewClass, kSceneTitle, kPatience), nullptr);
  wchar_t folder[MAX_PATH] = {};
  ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, folder), 0u);
  const std::wstring gift = std::wstring(folder) + L"\\handed-over.brisvale";
  const std::string id = "0F8FAD5B-D9CB-469F-A165-70867728950E";
  const Bytes image = buildGiftBytes(Bytes(id.begin(), id.end()));
  writeFile(gift, std::string(image.begin(), image.end()));
  {
    Program second(L" \"" + gift + L"\"");
    EXPECT_EQ(second.exitCode(), 0u);
  }
  // The first asks; the watchdog answers No. A world that has an egg already
  // refuses before asking.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatience);
  bool asked = false, refused = false;
  while (!asked && !refused && std::chrono::steady_clock::now() < end) {
    asked = watchdog.waitForText(L"要把这枚龙蛋带回草原吗？", 100);
    refused = watchdog.waitForText(L"草原里已经有一枚蛋了。", 0);
  }
  EXPECT_TRUE(asked || refused);
  EXPECT_TRUE(first.running());
  EXPECT_EQ(first.close(), 0u);
  DeleteFileW(gift.c_str());
}

TEST_F(ProgramTest, ASecondStartIsRefusedWhileTheFirstShowsABox) {
  // The read-only notice keeps the first instance in a dialog.
  writeFile(saveFile(), "not a save");
  watchdog.hold(L"只读模式");
  Program first;
  ASSERT_NE(waitForWindow(kViewClass, kSceneTitle, kPatience), nullptr);
  ASSERT_TRUE(watchdog.waitForText(L"只读模式", kPatience));
  {
    Program second;
    EXPECT_EQ(second.exitCode(), 2u);
  }
  EXPECT_TRUE(watchdog.waitForText(L"游戏已打开。", 0)) << "the second start says why";
  watchdog.release();
  EXPECT_TRUE(first.running());
  EXPECT_EQ(first.close(), 0u);
}

TEST_F(ProgramTest, ARefusedSaveRunsReadOnlyAndKeepsTheFile) {
  const std::string foreign = "{\"not\": \"a save\"";
  writeFile(saveFile(), foreign);
  Program program;
  ASSERT_NE(waitForWindow(kViewClass, kSceneTitle, kPatience), nullptr);
  EXPECT_TRUE(watchdog.waitForText(L"只读模式", kPatience));
  EXPECT_EQ(program.close(), 0u);
  EXPECT_EQ(fileText(saveFile()), foreign);
}

TEST_F(ProgramTest, AnEndingSessionSavesBeforeItEndsAndExitsWithZero) {
  Program program;
  ASSERT_NE(waitForWindow(kViewClass, kSceneTitle, kPatience), nullptr);
  HWND controller = FindWindowW(kControllerClass, kControllerTitle);
  ASSERT_NE(controller, nullptr);
  ASSERT_FALSE(fileText(saveFile()));
  DWORD_PTR answer = 0;
  ASSERT_NE(SendMessageTimeoutW(controller, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK,
                                kPatience, &answer),
            0);
  EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));
  // The system may end the process as soon as the end is confirmed: the save
  // is on disk before that.
  const std::optional<std::string> saved = fileText(saveFile());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->rfind("{\"version\":", 0), 0u);
  EXPECT_TRUE(program.running());
  SendMessageTimeoutW(controller, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, kPatience,
                      &answer);
  EXPECT_EQ(program.exitCode(), 0u);
  EXPECT_TRUE(watchdog.texts().empty());
}

TEST_F(ProgramTest, ASecondStartThatCannotHandOverSaysSoAndExitsWithTwo) {
  struct Case {
    const char* firstInstance;
    std::optional<DWORD> appearAfter;
    bool hung;
    DWORD exitCode;
    DWORD boxAfterMs;
  };
  const Case cases[] = {
      // About 2 s of looking for a window that never comes.
      {"without a window", std::nullopt, false, 2, 1900},
      {"still starting", 1000, false, 0, 0},
      // The send gives up after 3 s.
      {"not answering", 0, true, 2, 2900},
  };
  size_t boxes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstInstance);
    FakeFirstInstance first(c.appearAfter, c.hung);
    ASSERT_TRUE(first.holdsTheMutex());
    const auto start = std::chrono::steady_clock::now();
    Program second;
    ASSERT_TRUE(second.started());
    if (c.exitCode == 2) {
      // Timed to the box, not to the exit: a box takes a while to go under Wine.
      ASSERT_TRUE(waitForBoxes(watchdog, ++boxes));
      const auto took = std::chrono::steady_clock::now() - start;
      EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), c.boxAfterMs);
    }
    EXPECT_EQ(second.exitCode(), c.exitCode);
    EXPECT_EQ(watchdog.texts(), std::vector<std::wstring>(boxes, kAlreadyRunning));
  }
}

TEST_F(ProgramTest, AStartThatCannotMakeItsWindowsSaysSoAndExitsWithOne) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  // The view class's name is taken in this process, so the host cannot
  // register its own.
  WNDCLASSEXW taken{};
  taken.cbSize = sizeof taken;
  taken.lpfnWndProc = DefWindowProcW;
  taken.hInstance = instance;
  taken.lpszClassName = kViewClass;
  ASSERT_NE(RegisterClassExW(&taken), 0);
  {
    AppHost host(instance);
    EXPECT_EQ(host.run(L""), 1);
    EXPECT_FALSE(host.hostFlags.initialised);
  }
  UnregisterClassW(kViewClass, instance);
  WNDCLASSEXW left{};
  left.cbSize = sizeof left;
  EXPECT_FALSE(GetClassInfoExW(instance, kControllerClass, &left)) << "the start was undone";
  EXPECT_EQ(watchdog.texts(),
            std::vector<std::wstring>{L"无法创建透明桌面窗口。请确认桌面可用，关闭游戏后重试。"});
  EXPECT_FALSE(fileText(saveFile())) << "nothing was saved";
}

TEST_F(ProgramTest, AnInterruptedGiveIsOfferedAtAWritableStartOnly) {
  const std::wstring recover = L"上次赠送已经从草原扣除了龙蛋，保存过程可能被中断。";
  const std::wstring readOnly = L"本次以只读模式运行";
  struct Case {
    const char* save;
    bool locked;  // another program holds the file and lets nobody read it
    const std::wstring& notice;
  };
  const Case cases[] = {
      {"writable", false, recover},
      {"unreadable", true, readOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    DeleteFileW(saveFile().c_str());
    writeInterruptedGive();
    const std::optional<std::string> written = fileText(saveFile());
    ASSERT_TRUE(written);
    const size_t before = watchdog.texts().size();
    HANDLE lock = c.locked ? CreateFileW(saveFile().c_str(), GENERIC_READ, 0, nullptr,
                                         OPEN_EXISTING, 0, nullptr)
                           : INVALID_HANDLE_VALUE;
    ASSERT_EQ(lock != INVALID_HANDLE_VALUE, c.locked);
    {
      Program program;
      ASSERT_NE(waitForWindow(kViewClass, kSceneTitle, kPatience), nullptr);
      // The watchdog answers the offer with No.
      EXPECT_TRUE(watchdog.waitForText(c.notice, kPatience));
      EXPECT_EQ(program.close(), 0u);
    }
    if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
    const std::vector<std::wstring> texts = watchdog.texts();
    ASSERT_EQ(texts.size(), before + 1) << "one notice, and only that one";
    EXPECT_NE(texts.back().find(c.notice), std::wstring::npos);
    // Declined or never seen, the give still waits in the file.
    const std::optional<std::string> kept = fileText(saveFile());
    ASSERT_TRUE(kept);
    EXPECT_NE(kept->find("\"outgoing\":"), std::string::npos);
    if (c.locked) {
      EXPECT_EQ(kept, written);
    }
  }
}

}  // namespace
}  // namespace brisvale
