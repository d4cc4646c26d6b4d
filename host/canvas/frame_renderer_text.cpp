// FrameRenderer's text: the embedded faces' glyph outlines, or the platform's
// fallback for what they lack.
#include <cmath>
#include <vector>

#include "core/support/fatal.h"
#include "core/support/utf8.h"
#include "host/canvas/affine.h"
#include "host/canvas/font_coverage.h"
#include "host/canvas/frame_canvas.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/text_fallback.h"
#include "host/canvas/ui_fonts.h"

namespace brisvale {

double FrameRenderer::drawText(std::string_view utf8, double x, double y, double size,
                               uint32_t colour, bool bold, int32_t alignment, double maxWidth) {
  // Text is measured as it is drawn: a group holding text is drawn at once.
  releaseGroup();
  const UiFonts& fonts = uiFonts();
  const UiFont* face = bold ? fonts.bold : fonts.regular;
  bool covered = face != nullptr;
  if (covered && !forEachCodePoint(utf8, [&](uint32_t cp) { covered = covered && fontCovers(cp); }))
    covered = false;
  if (!covered) return drawFallbackText(*this, utf8, x, y, size, colour, bold, alignment, maxWidth);
  return drawTextWithFace(*face, utf8, x, y, size, colour, alignment, maxWidth);
}

float FrameRenderer::drawTextWithFace(const UiFont& face, std::string_view utf8, double x, double y,
                                      double size, uint32_t colour, int32_t alignment,
                                      double maxWidth) {
  releaseGroup();
  const float fontSize = toFloat(size);
  // Text paints its glyphs as a fill, which replaces the pending path; so
  // does measuring.
  if (canvas_ != nullptr) canvas_->path.clear();
  if (canvas_ == nullptr || alignment == kTextMeasureOnly)
    return toFloat(face.advance(utf8, fontSize));
  Canvas& canvas = *canvas_;
  double advance = 0;
  const std::vector<GlyphSegment> glyphs = face.outline(utf8, fontSize, &advance);
  const float width = toFloat(advance);
  if (!(width > 0)) return width;

  const float limit = toFloat(maxWidth);
  const float k = limit > 0 && limit < width ? limit / width : 1.f;
  const float drawn = width * k;
  const float left = alignedLeft(toFloat(x), drawn, alignment);
  const float baseline = toFloat(y) - 0.38f * fontSize;
  // Glyphs come y down from the baseline; the canvas is y up.
  auto px = [&](double gx) { return left + k * static_cast<float>(gx); };
  auto py = [&](double gy) { return baseline - static_cast<float>(gy); };
  for (const GlyphSegment& g : glyphs) {
    switch (g.kind) {
      case GlyphSegment::Kind::move:
        canvas.path.moveTo(px(g.x), py(g.y));
        break;
      case GlyphSegment::Kind::line:
        canvas.path.lineTo(px(g.x), py(g.y));
        break;
      case GlyphSegment::Kind::cubic:
        canvas.path.cubicTo(px(g.x1), py(g.y1), px(g.x2), py(g.y2), px(g.x), py(g.y));
        break;
      case GlyphSegment::Kind::close:
        canvas.path.close();
        break;
    }
  }
  drawOp(static_cast<int32_t>(DrawOp::fill), ((colour >> 16) & 255) / 255.0,
         ((colour >> 8) & 255) / 255.0, (colour & 255) / 255.0, 1.0, 0, 0);
  return width;
}

float FrameRenderer::verticalScale() const {
  require(!recording_, "the state is not current while a group is held back");
  if (canvas_ == nullptr) return 0.f;
  return std::abs(canvas_->state.matrix.d);
}

}  // namespace brisvale
