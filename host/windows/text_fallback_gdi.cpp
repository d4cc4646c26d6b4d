// Text that the embedded faces do not cover is drawn by GDI with the system
// font into a bitmap, which is then drawn like an image.
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "host/canvas/frame_renderer.h"
#include "host/canvas/text_fallback.h"
#include "host/windows/text_conversion.h"

namespace brisvale {
namespace {

// A memory DC with the font selected: the text is measured in it, then drawn
// white on black into a 32-bit DIB selected into it.
class TextDc {
 public:
  explicit TextDc(HFONT font) : dc_(CreateCompatibleDC(nullptr)) {
    if (dc_ != nullptr) oldFont_ = SelectObject(dc_, font);
  }
  ~TextDc() {
    if (oldBitmap_ != nullptr) SelectObject(dc_, oldBitmap_);
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    if (oldFont_ != nullptr) SelectObject(dc_, oldFont_);
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  TextDc(const TextDc&) = delete;
  TextDc& operator=(const TextDc&) = delete;

  HDC dc() const { return dc_; }

  // Selects a cleared top-down DIB of width x height; its pixels, or null
  // when GDI could not make it.
  uint32_t* selectBitmap(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_ == nullptr || bits == nullptr) return nullptr;
    oldBitmap_ = SelectObject(dc_, bitmap_);
    auto* pixels = static_cast<uint32_t*>(bits);
    std::fill_n(pixels, static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    return pixels;
  }

 private:
  HDC dc_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
};

struct FontOwner {
  HFONT font = nullptr;
  ~FontOwner() {
    if (font != nullptr) DeleteObject(font);
  }
};

}  // namespace

// The system font's rendering of the text, with the embedded path's contract.
double drawFallbackText(FrameRenderer& renderer, std::string_view utf8, double x, double y,
                        double size, uint32_t colour, bool bold, int32_t alignment,
                        double maxWidth) {
  const std::wstring wide = utf8ToWide(utf8);
  if (wide.empty()) return 0;
  const double s = std::clamp<double>(renderer.verticalScale(), 1.0, 5.0);
  const double pixelSize = std::round(size * s);
  if (!std::isfinite(pixelSize) || std::abs(pixelSize) > 100000) return 0;

  FontOwner font;
  font.font = CreateFontW(-static_cast<int>(pixelSize), 0, 0, 0, bold ? 600 : 400, FALSE, FALSE,
                          FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Microsoft YaHei UI");
  if (font.font == nullptr) return 0;

  TextDc text(font.font);
  if (text.dc() == nullptr) return 0;
  SIZE extent{};
  GetTextExtentPoint32W(text.dc(), wide.data(), static_cast<int>(wide.size()), &extent);
  const double width = extent.cx / s;
  if (alignment == kTextMeasureOnly || extent.cx < 1) return width;

  const int bitmapWidth = extent.cx + 4, bitmapHeight = extent.cy + 4;
  uint32_t* const pixels = text.selectBitmap(bitmapWidth, bitmapHeight);
  if (pixels == nullptr) return width;
  SetTextColor(text.dc(), RGB(255, 255, 255));
  SetBkColor(text.dc(), RGB(0, 0, 0));
  TextOutW(text.dc(), 2, 2, wide.data(), static_cast<int>(wide.size()));
  GdiFlush();

  // White on black becomes the colour at the rendered coverage, premultiplied,
  // in place: the DIB's words are already the BGRA the renderer takes.
  const uint32_t red = (colour >> 16) & 255, green = (colour >> 8) & 255, blue = colour & 255;
  const size_t count = static_cast<size_t>(bitmapWidth) * static_cast<size_t>(bitmapHeight);
  for (size_t i = 0; i < count; ++i) {
    const uint32_t a = pixels[i] & 255;
    pixels[i] = ((blue * a * 32897) >> 23) | ((green * a * 32897) >> 23) << 8 |
                ((red * a * 32897) >> 23) << 16 | a << 24;
  }
  const double drawn = maxWidth > 0 && maxWidth < width ? maxWidth : width;
  const double left = alignedLeft(x, drawn, alignment);
  const double h = bitmapHeight;
  renderer.drawImage({reinterpret_cast<const uint8_t*>(pixels), count * 4}, bitmapWidth,
                     bitmapHeight, false, left - 2 / s, y - h / (2 * s), drawn + 4 / s, h / s);
  return width;
}

}  // namespace brisvale
