/*
 * Judges a path by its expanded form, so the name that passes the check is the very one returned.
 * Refusals come back as an empty string.
 */
#include "host/windows/full_gift_path.h"

#include <windows.h>

#include "host/desktop/handoff.h"
#include "host/store/gift_path.h"

namespace brisvale {

namespace {

constexpr DWORD kFullPathUnits = 32768;

std::u16string_view asUtf16(std::wstring_view text) {
  return std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

}  // namespace

std::wstring fullGiftPath(std::wstring_view path) {
  std::wstring written(path);
  for (wchar_t& unit : written) {
    if (unit == L'/') unit = L'\\';
  }
  // GetFullPathNameW stops at the first null, so text behind one would drop out of the name
  // unnoticed.
  if (written.empty() || written.find(L'\0') != std::wstring::npos) return {};
  std::wstring full(kFullPathUnits, L'\0');
  const DWORD length = GetFullPathNameW(written.c_str(), kFullPathUnits, full.data(), nullptr);
  if (!fullPathUsable(length)) return {};
  full.resize(length);
  if (!isGiftPath(asUtf16(full))) return {};
  return full;
}

}  // namespace brisvale
