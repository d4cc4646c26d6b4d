#include "host/store/gift_path.h"

#include <array>
#include <string>

namespace brisvale {

namespace {

char16_t lowerAscii(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit + 32 : unit; }

std::u16string lowerAscii(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& unit : lower) unit = lowerAscii(unit);
  return lower;
}

// The system opens these names as devices in any folder and with any
// extension.
bool isDeviceName(std::u16string_view name) {
  std::u16string stem = lowerAscii(name.substr(0, name.find(u'.')));
  while (!stem.empty() && stem.back() == u' ') stem.pop_back();
  constexpr std::array<std::u16string_view, 4> plain{u"con", u"prn", u"aux", u"nul"};
  for (std::u16string_view device : plain) {
    if (stem == device) return true;
  }
  if (stem.size() != 4 || !(stem.starts_with(u"com") || stem.starts_with(u"lpt"))) return false;
  // The superscript digits one to three count as digits here too.
  const char16_t digit = stem[3];
  return (digit >= u'0' && digit <= u'9') || digit == u'\u00b9' || digit == u'\u00b2' ||
         digit == u'\u00b3';
}

}  // namespace

bool isGiftPath(std::u16string_view original) {
  std::u16string path(original);
  for (char16_t& unit : path) {
    if (unit == u'/') unit = u'\\';
  }
  constexpr std::u16string_view extension = u".brisvale";
  if (path.size() <= extension.size()) return false;
  if (lowerAscii(std::u16string_view(path).substr(path.size() - extension.size())) != extension) {
    return false;
  }
  // A drive letter's colon at index 1 is the only one allowed: no stream names.
  if (path.find(u':', 2) != std::u16string::npos) return false;
  for (std::u16string_view device : {u"\\\\.\\", u"\\\\?\\", u"\\??\\"}) {
    if (path.starts_with(device)) return false;
  }
  const size_t slash = path.rfind(u'\\');
  return !isDeviceName(
      std::u16string_view(path).substr(slash == std::u16string::npos ? 0 : slash + 1));
}

}  // namespace brisvale
