#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace brisvale {

// One piece of a glyph outline in user units, y down from the baseline, with
// quadratic segments already raised to cubics.
struct GlyphSegment {
  enum class Kind { move, line, cubic, close };
  Kind kind = Kind::move;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, y = 0;  // controls, then the end point
};

// A font face parsed once from its file bytes (TrueType or CFF outlines).
class UiFont {
 public:
  // The face at `faceIndex` of a font file or collection; null when the bytes
  // do not hold such a face.
  static std::unique_ptr<UiFont> load(std::vector<uint8_t> bytes, int faceIndex = 0);
  ~UiFont();
  UiFont(const UiFont&) = delete;
  UiFont& operator=(const UiFont&) = delete;

  // True when the face maps the code point to a glyph.
  bool hasGlyph(uint32_t codePoint) const;
  // The advance width of UTF-8 text at `size` (em-size scale, no kerning);
  // malformed bytes count as nothing.
  double advance(std::string_view utf8, double size) const;
  // The outline of the text at `size` with its pen starting at (0, 0), y down;
  // `advance`, when given, receives the pen's final position, equal to advance().
  std::vector<GlyphSegment> outline(std::string_view utf8, double size,
                                    double* advance = nullptr) const;

 private:
  UiFont();
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace brisvale
