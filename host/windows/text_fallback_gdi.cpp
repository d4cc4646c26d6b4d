// Text that the embedded faces do not cover is drawn by GDI with the system
// font into a bitmap, which is then drawn like an image.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/canvas/frame_renderer.h"
#include "host/canvas/text_fallback.h"
#include "host/windows/text_conversion.h"

namespace brisvale {
namespace {

constexpr int32_t kMeasureOnly = 25;
constexpr int32_t kCentre = 26;
constexpr int32_t kRight = 28;

// A white-on-black rendering surface for one fallback draw.
class TextBitmap {
 public:
  TextBitmap(HDC screen, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(screen);
    if (dc_ == nullptr) return;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_ == nullptr || bits == nullptr) return;
    old_ = SelectObject(dc_, bitmap_);
    pixels_ = static_cast<uint32_t*>(bits);
    width_ = width;
    height_ = height;
    std::fill_n(pixels_, static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
  }
  ~TextBitmap() { release(); }
  TextBitmap(const TextBitmap&) = delete;
  TextBitmap& operator=(const TextBitmap&) = delete;

  // Puts back the previously selected object, deletes the bitmap and the DC.
  void release() {
    if (old_ != nullptr) SelectObject(dc_, old_);
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    if (dc_ != nullptr) DeleteDC(dc_);
    old_ = nullptr;
    bitmap_ = nullptr;
    dc_ = nullptr;
    pixels_ = nullptr;
  }

  HDC dc() const { return dc_; }
  uint32_t* pixels() const { return pixels_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  uint32_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

struct FontOwner {
  HFONT font = nullptr;
  ~FontOwner() {
    if (font != nullptr) DeleteObject(font);
  }
};

struct ScreenDc {
  HDC dc = GetDC(nullptr);
  ~ScreenDc() {
    if (dc != nullptr) ReleaseDC(nullptr, dc);
  }
};

}  // namespace

// The system font's rendering of the text, with the embedded path's contract.
double drawFallbackText(FrameRenderer& renderer, std::string_view utf8, double x, double y,
                        double size, uint32_t colour, bool bold, int32_t alignment,
                        double maxWidth) {
  const std::wstring wide = utf8ToWide(utf8);
  if (wide.empty() || wide.size() > 0x7FFFFFFF) return 0;
  const double s = std::clamp<double>(renderer.verticalScale(), 1.0, 5.0);
  const double pixelSize = std::round(size * s);
  if (!std::isfinite(pixelSize) || std::abs(pixelSize) > 100000) return 0;

  FontOwner font;
  font.font = CreateFontW(-static_cast<int>(pixelSize), 0, 0, 0, bold ? 600 : 400, FALSE, FALSE,
                          FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Microsoft YaHei UI");
  if (font.font == nullptr) return 0;

  ScreenDc screen;
  SIZE extent{};
  {
    HDC measure = CreateCompatibleDC(screen.dc);
    if (measure == nullptr) return 0;
    HGDIOBJ old = SelectObject(measure, font.font);
    GetTextExtentPoint32W(measure, wide.data(), static_cast<int>(wide.size()), &extent);
    SelectObject(measure, old);
    DeleteDC(measure);
  }
  const double width = extent.cx / s;
  if (alignment == kMeasureOnly || extent.cx < 1) return width;

  TextBitmap bitmap(screen.dc, extent.cx + 4, extent.cy + 4);
  if (bitmap.pixels() == nullptr) return width;
  HGDIOBJ oldFont = SelectObject(bitmap.dc(), font.font);
  SetTextColor(bitmap.dc(), RGB(255, 255, 255));
  SetBkColor(bitmap.dc(), RGB(0, 0, 0));
  TextOutW(bitmap.dc(), 2, 2, wide.data(), static_cast<int>(wide.size()));
  GdiFlush();
  SelectObject(bitmap.dc(), oldFont);

  // White on black becomes the colour at the rendered coverage, premultiplied.
  const uint32_t red = (colour >> 16) & 255, green = (colour >> 8) & 255, blue = colour & 255;
  const size_t count = static_cast<size_t>(bitmap.width()) * static_cast<size_t>(bitmap.height());
  std::vector<uint8_t> pixels(count * 4);
  for (size_t i = 0; i < count; ++i) {
    const uint32_t a = bitmap.pixels()[i] & 255;
    pixels[i * 4 + 0] = static_cast<uint8_t>((blue * a * 32897) >> 23);
    pixels[i * 4 + 1] = static_cast<uint8_t>((green * a * 32897) >> 23);
    pixels[i * 4 + 2] = static_cast<uint8_t>((red * a * 32897) >> 23);
    pixels[i * 4 + 3] = static_cast<uint8_t>(a);
  }
  const double drawn = maxWidth > 0 && maxWidth < width ? maxWidth : width;
  const double left = x - (alignment == kCentre ? drawn / 2 : alignment == kRight ? drawn : 0);
  const double h = bitmap.height();
  renderer.drawImage(pixels, bitmap.width(), bitmap.height(), false, left - 2 / s, y - h / (2 * s),
                     drawn + 4 / s, h / s);
  return width;
}

}  // namespace brisvale
