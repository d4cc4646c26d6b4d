/*
 * Keeps a layered window's pixels in a GDI bitmap and sends what changed to the screen. resize()
 * creates the device context and the DIB and hands the bits to the PixelSurface base, present()
 * compares them with the record of what the window last showed, and release() frees both and drops
 * that record. presentWithRegion() builds on present() and then cuts the window to the mask.
 */
#include "host/windows/dib_surface.h"

#include <limits>

namespace brisvale {

// presentWithRegion() reinterprets the region words as RGNDATA, so the constants they are built
// with must match the Win32 layout.
static_assert(kRegionRectangles == RDH_RECTANGLES);
static_assert(sizeof(RGNDATAHEADER) == kRegionHeaderBytes);
static_assert(sizeof(RECT) == kRegionRectBytes);

DibSurface::~DibSurface() { release(); }

bool DibSurface::resize(int32_t width, int32_t height) {
  if (!surfaceSizeAllowed(width, height)) return false;
  if (pixels() != nullptr && width == this->width() && height == this->height()) return true;
  release();

  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap =
      dc != nullptr ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  if (dc != nullptr && bitmap != nullptr && bits != nullptr) {
    HGDIOBJ old = SelectObject(dc, bitmap);
    if (old != nullptr && old != HGDI_ERROR) {
      dc_ = dc;
      bitmap_ = bitmap;
      oldObject_ = old;
      setBuffer(static_cast<uint32_t*>(bits), width, height);
      return true;
    }
  }
  // No member was set on this path, so the local handles are freed here; release() has already
  // left the surface empty.
  if (bitmap != nullptr) DeleteObject(bitmap);
  if (dc != nullptr) DeleteDC(dc);
  return false;
}

void DibSurface::release() {
  // GDI does not delete a bitmap that is still selected into a device context, so the old object
  // goes back first.
  if (dc_ != nullptr && oldObject_ != nullptr) SelectObject(dc_, oldObject_);
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  if (dc_ != nullptr) DeleteDC(dc_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  oldObject_ = nullptr;
  presented_.forget();
  // The base's pixel pointer led into the DIB just deleted, so it is cleared along with it.
  setBuffer(nullptr, 0, 0);
}

bool DibSurface::present(HWND window, int32_t x, int32_t y) {
  if (dc_ == nullptr) return false;
  const PresentedPixels::Target target{reinterpret_cast<uintptr_t>(window), x, y, width(),
                                       height()};
  // A hidden window need not have kept what it showed, and one moved or
  // resized by someone else must be put back.
  RECT placed{};
  if (!IsWindowVisible(window) || !GetWindowRect(window, &placed) || placed.left != x ||
      placed.top != y || placed.right - placed.left != width() ||
      placed.bottom - placed.top != height()) {
    presented_.forget();
  }
  const RunRect box = presented_.unshown(target, pixels());
  // Right and bottom are exclusive: a box around the single pixel (10, 4) is {10, 4, 11, 5}, and
  // equal edges mean that nothing changed.
  if (box.right <= box.left || box.bottom <= box.top) return true;
  const bool whole = box == RunRect{0, 0, width(), height()};
  POINT destination{x, y};
  SIZE size{width(), height()};
  POINT source{0, 0};
  // A constant alpha of 255 leaves the per-pixel alpha as it is; AC_SRC_ALPHA expects colours
  // already multiplied by their alpha.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  RECT dirty{box.left, box.top, box.right, box.bottom};
  UPDATELAYEREDWINDOWINFO info{};
  info.cbSize = sizeof info;
  info.pptDst = &destination;
  info.psize = &size;
  info.hdcSrc = dc_;
  info.pptSrc = &source;
  info.pblend = &blend;
  info.dwFlags = ULW_ALPHA;
  info.prcDirty = whole ? nullptr : &dirty;
  bool sent = UpdateLayeredWindowIndirect(window, &info) != FALSE;
  if (!sent && !whole) {
    // Refused in part (the window is not what was last presented): send it all.
    info.prcDirty = nullptr;
    sent = UpdateLayeredWindowIndirect(window, &info) != FALSE;
  }
  if (!sent) {
    presented_.forget();
    return false;
  }
  // Outside the box the window already showed these pixels, however much was sent.
  presented_.shown(target, pixels(), box);
  return true;
}

bool HitSurface::presentWithRegion(HWND window, int32_t originX, int32_t originY) {
  if (!valid) return false;
  // Added in 64 bits, since an origin of 2147483647 plus an offset of 1 would overflow int32_t;
  // here it gives 2147483648 and is refused below.
  const int64_t x = int64_t{originX} + offsetX, y = int64_t{originY} + offsetY;
  constexpr int64_t low = std::numeric_limits<int32_t>::min();
  constexpr int64_t high = std::numeric_limits<int32_t>::max();
  if (x < low || x > high || y < low || y > high) return false;
  if (!present(window, static_cast<int32_t>(x), static_cast<int32_t>(y))) return false;
  return updateMaskRegion(*this, region, [window](std::span<const uint32_t> data) {
    HRGN shape = ExtCreateRegion(nullptr, static_cast<DWORD>(data.size_bytes()),
                                 reinterpret_cast<const RGNDATA*>(data.data()));
    if (shape == nullptr) return false;
    // On success the window owns the region.
    if (SetWindowRgn(window, shape, FALSE) == 0) {
      DeleteObject(shape);
      return false;
    }
    return true;
  });
}

}  // namespace brisvale
