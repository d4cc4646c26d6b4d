// Natively the system font is the full Noto Sans CJK SC face, drawn through
// the same path as the embedded fonts, so that tools and tests show every text.
#include "core/support/utf8.h"
#include "host/canvas/font_file.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/text_fallback.h"
#include "host/canvas/ui_font.h"

namespace brisvale {
namespace {

constexpr int kSimplifiedChineseFace = 2;

const UiFont* systemFace(bool bold) {
  static const std::unique_ptr<UiFont> regular =
      UiFont::load(readFontFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"),
                   kSimplifiedChineseFace);
  static const std::unique_ptr<UiFont> heavy = UiFont::load(
      readFontFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"), kSimplifiedChineseFace);
  return bold ? heavy.get() : regular.get();
}

}  // namespace

double drawFallbackText(FrameRenderer& renderer, std::string_view utf8, double x, double y,
                        double size, uint32_t colour, bool bold, int32_t alignment,
                        double maxWidth) {
  const UiFont* face = systemFace(bold);
  if (face == nullptr || utf8.empty() || !forEachCodePoint(utf8, [](uint32_t) {})) return 0;
  return renderer.drawTextWithFace(*face, utf8, x, y, size, colour, alignment, maxWidth);
}

}  // namespace brisvale
