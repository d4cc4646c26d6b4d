#include "host/store/gift_path.h"

namespace brisvale {

namespace {

char16_t lowerAscii(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit + 32 : unit; }

}  // namespace

bool isGiftPath(std::u16string_view path) {
  constexpr std::u16string_view extension = u".brisvale";
  if (path.size() <= extension.size()) return false;
  std::u16string_view tail = path.substr(path.size() - extension.size());
  for (size_t i = 0; i < extension.size(); ++i) {
    if (lowerAscii(tail[i]) != extension[i]) return false;
  }
  // A drive letter's colon at index 1 is the only one allowed: no stream names.
  if (path.find(u':', 2) != std::u16string_view::npos) return false;
  return !path.starts_with(u"\\\\.\\");
}

}  // namespace brisvale
