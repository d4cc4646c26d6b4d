#include "host/canvas/ui_font.h"

#include <stb_truetype.h>

#include <mutex>
#include <unordered_map>

#include "core/support/utf8.h"

namespace brisvale {

struct UiFont::Face {
  // A glyph as the font gives it: outline in font units, y up, and advance.
  struct Glyph {
    std::vector<stbtt_vertex> vertices;
    int advanceWidth = 0;
  };

  std::vector<uint8_t> bytes;
  stbtt_fontinfo info{};
  // Glyphs by code point, read on first use. The interface faces hold a few
  // hundred, all kept; the cap bounds a full system face.
  static constexpr size_t kMaxCached = 4096;
  std::mutex mutex;
  std::unordered_map<uint32_t, Glyph> glyphs;

  Glyph read(uint32_t cp) const {
    Glyph glyph;
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&info, static_cast<int>(cp), &vertices);
    if (count > 0) glyph.vertices.assign(vertices, vertices + count);
    stbtt_FreeShape(&info, vertices);
    int leftBearing = 0;
    stbtt_GetCodepointHMetrics(&info, static_cast<int>(cp), &glyph.advanceWidth, &leftBearing);
    return glyph;
  }

  // The code point's glyph, cached while there is room, else read into
  // `spare`. The caller holds `mutex`.
  const Glyph& glyph(uint32_t cp, Glyph& spare) {
    if (const auto found = glyphs.find(cp); found != glyphs.end()) return found->second;
    if (glyphs.size() >= kMaxCached) return spare = read(cp);
    return glyphs.emplace(cp, read(cp)).first->second;
  }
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
  const std::lock_guard lock(face_->mutex);
  Face::Glyph spare;
  forEachCodePoint(utf8,
                   [&](uint32_t cp) { width += face_->glyph(cp, spare).advanceWidth * scale; });
  return width;
}

std::vector<GlyphSegment> UiFont::outline(std::string_view utf8, double size,
                                          double* advance) const {
  const double scale = stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(size));
  std::vector<GlyphSegment> path;
  double pen = 0;
  const std::lock_guard lock(face_->mutex);
  Face::Glyph spare;
  forEachCodePoint(utf8, [&](uint32_t cp) {
    const Face::Glyph& glyph = face_->glyph(cp, spare);
    // Font units are y up; the glyphs are laid out y down from the baseline.
    auto px = [&](double x) { return pen + x * scale; };
    auto py = [&](double y) { return -y * scale; };
    double lastX = 0, lastY = 0;
    bool open = false;
    for (const stbtt_vertex& v : glyph.vertices) {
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
          path.push_back(
              {GlyphSegment::Kind::cubic, px(v.cx), py(v.cy), px(v.cx1), py(v.cy1), x, y});
          break;
      }
      lastX = x;
      lastY = y;
    }
    if (open) path.push_back({GlyphSegment::Kind::close});
    pen += glyph.advanceWidth * scale;
  });
  if (advance != nullptr) *advance = pen;
  return path;
}

}  // namespace brisvale
