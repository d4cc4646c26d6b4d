// On Windows the interface fonts are the program's own RCDATA resources.
#include <windows.h>

#include "host/canvas/ui_fonts.h"
#include "host/windows/resource_ids.h"

namespace brisvale {

// The face in resource `id`, or null when the resource is absent or unreadable.
std::unique_ptr<UiFont> loadFontResource(int id) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  if (found == nullptr) return nullptr;
  HGLOBAL loaded = LoadResource(module, found);
  const DWORD size = SizeofResource(module, found);
  const auto* data = static_cast<const uint8_t*>(loaded ? LockResource(loaded) : nullptr);
  if (data == nullptr || size == 0) return nullptr;
  return UiFont::load(std::vector<uint8_t>(data, data + size));
}

const UiFonts& uiFonts() {
  static const std::unique_ptr<UiFont> regular = loadFontResource(kFontRegularResource);
  static const std::unique_ptr<UiFont> bold = loadFontResource(kFontBoldResource);
  static const UiFonts fonts{regular.get(), bold.get()};
  return fonts;
}

}  // namespace brisvale
