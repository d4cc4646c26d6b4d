/*
 * Turns a layer name into the number the renderer takes, renders that layer into an offscreen heap
 * surface and saves it as a PNG through Cairo. writeLayerPng picks a size in units, scales it to
 * pixels, has renderView fill the surface and passes it to writeSurfacePng.
 */
#include "tools/layer_png.h"

#include <cairo.h>

#include <cmath>

#include "core/support/checked.h"
#include "host/canvas/heap_surface.h"
#include "host/canvas/render_view.h"

namespace brisvale {

std::optional<int32_t> layerNamed(std::string_view name) {
  if (name == "scene") return 0;
  if (name == "profile") return 1;
  if (name == "guide") return 2;
  return std::nullopt;
}

bool writeSurfacePng(const PixelSurface& surface, const std::string& path) {
  if (surface.pixels() == nullptr) return false;
  // Cairo borrows these pixels without copying them, so the surface must outlive the image;
  // destroying the image leaves the pixel memory alone. Rows are taken as tightly packed, 4 bytes
  // a pixel.
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(surface.pixels()), CAIRO_FORMAT_ARGB32, surface.width(),
      surface.height(), surface.width() * 4);
  const bool written = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(image);
  return written;
}

std::string writeLayerPng(CoreBridge& bridge, int32_t layer, double scale, double worldWidth,
                          double worldHeight, const std::string& path, int32_t flags) {
  constexpr int32_t kQuerySceneHeight = 3;
  double width = 318, height = 184;
  if (layer == 0) {
    const double wanted = bridge.core().query(kQuerySceneHeight);
    width = worldWidth;
    height = wanted > 0 ? wanted : worldHeight;
  } else if (layer == 2) {
    width = 552;
    height = 530;
  }
  // The negated comparison also turns away NaN, which a plain scale <= 0 would let through.
  if (!(scale > 0) || !std::isfinite(scale)) return "the scale must be positive";
  const double pixelsWide = std::round(width * scale), pixelsHigh = std::round(height * scale);
  HeapSurface surface;
  // The range is checked on the doubles before they are narrowed to int32_t; 32767 is also the
  // widest image Cairo accepts.
  if (!(pixelsWide >= 1 && pixelsWide <= 32767 && pixelsHigh >= 1 && pixelsHigh <= 32767) ||
      !surface.resize(toInt32(pixelsWide), toInt32(pixelsHigh)))
    return "a layer of that size cannot be made";
  renderView(bridge, surface, scale, layer, flags, nullptr, nullptr);
  if (!writeSurfacePng(surface, path)) return "cannot write " + path;
  return {};
}

}  // namespace brisvale
