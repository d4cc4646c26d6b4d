#include "host/canvas/ui_font.h"

#include <stb_truetype.h>

#include "host/canvas/utf8.h"

namespace brisvale {

struct UiFont::Face {
  std::vector<uint8_t> bytes;
  stbtt_fontinfo info{};
};

UiFont::UiFont() : face_(std::make_unique<Face>()) {}
UiFont::~UiFont() = default;

std::unique_ptr<UiFont> UiFont::load(std::vector<uint8_t> bytes, int faceIndex) {
  if (bytes.empty() || faceIndex < 0) return nullptr;
  const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), faceIndex);
  if (offset < 0 || static_cast<size_t>(offset) >= bytes.size()) return nullptr;
  std::unique_ptr<UiFont> font(new UiFont());
  font->face_->bytes = std::move(bytes);
  if (stbtt_InitFont(&font->face_->info, font->face_->bytes.data(), offset) == 0) return nullptr;
  return font;
}

bool UiFont::hasGlyph(uint32_t codePoint) const {
  return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint)) != 0;
}

double UiFont::advance(std::string_view utf8, double size) const {
  const double scale = stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(size));
  double width = 0;
  forEachCodePoint(utf8, [&](uint32_t cp) {
    int advanceWidth = 0, leftBearing = 0;
    stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(cp), &advanceWidth, &leftBearing);
    width += advanceWidth * scale;
  });
  return width;
}

std::vector<GlyphSegment> UiFont::outline(std::string_view utf8, double size) const {
  const double scale = stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(size));
  std::vector<GlyphSegment> path;
  double pen = 0;
  forEachCodePoint(utf8, [&](uint32_t cp) {
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&face_->info, static_cast<int>(cp), &vertices);
    // Font units are y up; the glyphs are laid out y down from the baseline.
    auto px = [&](double x) { return pen + x * scale; };
    auto py = [&](double y) { return -y * scale; };
    double lastX = 0, lastY = 0;
    bool open = false;
    for (int i = 0; i < count; ++i) {
      const stbtt_vertex& v = vertices[i];
      const double x = px(v.x), y = py(v.y);
      switch (v.type) {
        case STBTT_vmove:
          if (open) path.push_back({GlyphSegment::Kind::close});
          path.push_back({GlyphSegment::Kind::move, 0, 0, 0, 0, x, y});
          open = true;
          break;
        case STBTT_vline:
          path.push_back({GlyphSegment::Kind::line, 0, 0, 0, 0, x, y});
          break;
        case STBTT_vcurve: {
          // A quadratic with control c is the cubic with controls 2/3 of the
          // way from each end point toward c.
          const double cx = px(v.cx), cy = py(v.cy);
          path.push_back({GlyphSegment::Kind::cubic, lastX + 2.0 / 3.0 * (cx - lastX),
                          lastY + 2.0 / 3.0 * (cy - lastY), x + 2.0 / 3.0 * (cx - x),
                          y + 2.0 / 3.0 * (cy - y), x, y});
          break;
        }
        case STBTT_vcubic:
          path.push_back({GlyphSegment::Kind::cubic, px(v.cx), py(v.cy), px(v.cx1), py(v.cy1), x, y});
          break;
      }
      lastX = x;
      lastY = y;
    }
    if (open) path.push_back({GlyphSegment::Kind::close});
    stbtt_FreeShape(&face_->info, vertices);
    int advanceWidth = 0, leftBearing = 0;
    stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(cp), &advanceWidth, &leftBearing);
    pen += advanceWidth * scale;
  });
  return path;
}

}  // namespace brisvale
