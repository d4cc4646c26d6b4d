#pragma once

#include <windows.h>

#include <cstdint>

#include "host/canvas/mask_region.h"
#include "host/canvas/pixel_surface.h"
#include "host/canvas/presented_pixels.h"

namespace brisvale {

// A top-down 32-bit DIB section selected into its own memory device context:
// the pixels that a layered window shows. The DIB's pixels are the
// PixelSurface's pixels, so the renderer draws straight into them.
class DibSurface : public PixelSurface {
 public:
  DibSurface() = default;
  ~DibSurface() override;
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;

  // Makes the surface exactly width x height; the same size keeps the DIB and
  // its pixels. False, with the surface unchanged, for a size outside
  // surfaceSizeAllowed; false, with the surface empty, when GDI fails.
  bool resize(int32_t width, int32_t height) override;
  // Frees the DIB and the device context; the offset and `valid` are kept.
  void release();
  // Shows the whole surface with per-pixel alpha in a layered window, its
  // top-left corner at screen point (x, y). False when the system refused.
  // A shown window keeps its pixels, so only the box that changed since the
  // last present to the same window, place and size is sent, and nothing
  // when no pixel changed. Present before showing a hidden window: a present
  // to a hidden window sends everything.
  bool present(HWND window, int32_t x, int32_t y);

  HDC dc() const { return dc_; }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldObject_ = nullptr;
  PresentedPixels presented_;
};

// A surface that holds a hit mask, shown with a window region cut to the
// mask's pixels so that the rest of the desktop stays reachable.
class HitSurface final : public DibSurface {
 public:
  // Shows the mask at (originX + offsetX, originY + offsetY), where the origin
  // is the scene's top-left corner on the screen, and gives the window the
  // region of the mask pixels (rebuilt only when the runs change). False when
  // the mask is not valid, is empty, or a system call failed: the caller then
  // hides the window.
  bool presentWithRegion(HWND window, int32_t originX, int32_t originY);

  MaskRegion region;
};

}  // namespace brisvale
