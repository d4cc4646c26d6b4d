/*
 * Converts between UTF-8 and UTF-16 in two passes: the first validates the input and measures the
 * output, the second fills a string of exactly that size.
 */
#include "host/windows/text_conversion.h"

#include <windows.h>

#include <limits>

namespace brisvale {

std::wstring utf8ToWide(std::string_view utf8) {
  // The system calls take int lengths, so longer input also gives an empty result. Empty input
  // returns here because they treat a zero length as an error.
  if (utf8.empty() || utf8.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return {};
  const int length = static_cast<int>(utf8.size());
  const int needed =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
  if (needed <= 0) return {};
  // The length was passed explicitly, so the count includes no terminating NUL.
  std::wstring wide(static_cast<size_t>(needed), L'\0');
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(),
                          needed) != needed)
    return {};
  return wide;
}

std::string wideToUtf8(std::wstring_view wide) {
  if (wide.empty() || wide.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return {};
  const int length = static_cast<int>(wide.size());
  const int needed = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length,
                                         nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return {};
  std::string utf8(static_cast<size_t>(needed), '\0');
  if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length, utf8.data(), needed,
                          nullptr, nullptr) != needed)
    return {};
  return utf8;
}

}  // namespace brisvale
