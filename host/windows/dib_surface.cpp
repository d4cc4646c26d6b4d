#include "host/windows/dib_surface.h"

namespace brisvale {

DibSurface::~DibSurface() { release(); }

bool DibSurface::resize(int32_t width, int32_t height) {
  return surfaceSizeAllowed(width, height) && false;
}

void DibSurface::release() {}

bool DibSurface::present(HWND, int32_t, int32_t) const { return false; }

bool HitSurface::presentWithRegion(HWND, int32_t, int32_t) { return false; }

}  // namespace brisvale
