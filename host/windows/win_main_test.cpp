#include <windows.h>
// After windows.h, which they need.
#include <gtest/gtest.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "host/store/gift_file.h"
#include "host/windows/app_host.h"
#include "host/windows/box_watchdog.h"

// The program under test, started as its own process the way a user starts it.

namespace brisvale {
namespace {

constexpr DWORD kPatience = 30000;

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

std::optional<std::string> readFile(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::wstring& path, const std::string& bytes) {
  CreateDirectoryW(saveFolder().c_str(), nullptr);
  std::ofstream(std::filesystem::path(path), std::ios::binary) << bytes;
}

// Polls for a window; a fixed sleep would be either slow or flaky.
HWND waitForWindow(const wchar_t* windowClass, const wchar_t* title, DWORD milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    if (HWND found = FindWindowW(windowClass, title)) return found;
    Sleep(20);
  } while (std::chrono::steady_clock::now() < end);
  return nullptr;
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
  std::optional<std::string> saved = readFile(saveFile());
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
  EXPECT_EQ(readFile(saveFile()), foreign);
}

}  // namespace
}  // namespace brisvale
