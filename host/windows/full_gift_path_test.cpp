/*
 * Runs fullGiftPath on a table of paths through the real system call, pairing each input with the
 * expanded name or with an empty string for a refusal. Relative names depend on the current
 * directory, so it is read first.
 */
#include "host/windows/full_gift_path.h"

#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>

namespace brisvale {
namespace {

TEST(FullGiftPath, ExpandsThenRefusesDevices) {
  wchar_t folder[MAX_PATH] = {};
  ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, folder), 0u);
  std::wstring here = folder;
  if (here.back() != L'\\') here += L'\\';
  struct Case {
    std::wstring path;
    std::wstring full;  // empty: refused
  };
  // The last path passes its length, 15, because a plain literal would end at the null.
  const Case cases[] = {
      {L"C:\\gifts\\egg.brisvale", L"C:\\gifts\\egg.brisvale"},
      {L"C:/gifts/egg.BRISVALE", L"C:\\gifts\\egg.BRISVALE"},
      {L"C:\\gifts\\..\\egg.brisvale", L"C:\\egg.brisvale"},
      {L"egg.brisvale", here + L"egg.brisvale"},
      {L"\\\\server\\share\\egg.brisvale", L"\\\\server\\share\\egg.brisvale"},
      {L"COM1.brisvale", L""},
      {L"C:\\gifts\\nul.brisvale", L""},
      {L"//./pipe/x.brisvale", L""},
      {L"\\\\?\\C:\\gifts\\egg.brisvale", L""},
      {L"\\\\?\\GLOBALROOT\\Device\\egg.brisvale", L""},
      {L"\\??\\C:\\egg.brisvale", L""},
      {L"C:\\gifts\\egg.brisvale:stream", L""},
      {L"C:\\gifts\\egg.txt", L""},
      {L"", L""},
      {std::wstring(L"C:\\a\0b.brisvale", 15), L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fullGiftPath(c.path), c.full) << std::string(c.path.begin(), c.path.end());
  }
}

}  // namespace
}  // namespace brisvale
