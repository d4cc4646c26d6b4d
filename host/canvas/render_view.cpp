/*
 * Draws one layer of the core through a FrameRenderer that lives only for the call, then writes
 * the egg's hit mask when layer 0 was drawn and the egg can be taken. The bridge holds what
 * outlasts a call: the caches of each view and the egg's mask bytes.
 */
#include "host/canvas/render_view.h"

#include <cmath>

#include "core/support/fatal.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/hit_masks.h"

namespace brisvale {
namespace {

// Queries of the core that the egg mask needs.
constexpr int32_t kQueryEggX = 13;
constexpr int32_t kQueryEggY = 14;
constexpr int32_t kQueryEggTakeable = 23;
constexpr int32_t kQueryEggMask = 24;

}  // namespace

void renderView(CoreBridge& bridge, PixelSurface& surface, double scale, int32_t layer,
                int32_t flags, PixelSurface* heroMask, PixelSurface* eggMask) {
  require(std::isfinite(scale) && scale > 0, "render scale must be positive");
  CoreInstance& core = bridge.core();
  HostEnv& env = bridge.env();
  {
    ViewCaches& caches = bridge.viewCaches(layer);
    FrameRenderer renderer(surface, scale, heroMask, &caches.images, &caches.groups);
    env.renderer = &renderer;
    // The core is given its size in units: 900 pixels at scale 1.5 are 600 units.
    core.render(layer, surface.width() / scale, surface.height() / scale, flags);
    // The renderer is a local of this block, so the pointer must be cleared before it dangles.
    env.renderer = nullptr;
  }

  if (eggMask == nullptr) return;
  // Cleared first, so the early return below leaves the mask not valid.
  eggMask->valid = false;
  if (layer != 0 || !(core.query(kQueryEggTakeable) > 0)) return;
  Bytes& cache = bridge.eggMaskCache();
  // The egg's shape never changes, so the first mask the core gives is kept.
  if (cache.empty() && core.query(kQueryEggMask) > 0) cache = env.OUTPUT;
  writeEggMask(cache, scale, core.query(kQueryEggX), core.query(kQueryEggY), surface.height(),
               *eggMask);
}

}  // namespace brisvale
