// Natively the interface fonts are read from the build folder, where the build
// cuts them.
#include "host/canvas/font_file.h"
#include "host/canvas/ui_fonts.h"

namespace brisvale {

const UiFonts& uiFonts() {
  static const std::unique_ptr<UiFont> regular =
      UiFont::load(readFontFile(BRISVALE_FONT_DIR "/ui-regular.otf"));
  static const std::unique_ptr<UiFont> bold =
      UiFont::load(readFontFile(BRISVALE_FONT_DIR "/ui-bold.otf"));
  static const UiFonts fonts{regular.get(), bold.get()};
  return fonts;
}

}  // namespace brisvale
