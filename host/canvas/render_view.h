#pragma once

#include <cstdint>

#include "host/canvas/core_bridge.h"
#include "host/canvas/pixel_surface.h"

namespace brisvale {

// Renders one layer of the core (0 scene, 1 profile card, 2 guide card) into a
// surface that the caller has sized and cleared, at `scale` device pixels a
// unit (positive and finite). A hero mask target receives the hero's hit mask
// from the hero layer; an egg mask target receives the egg's hit mask after a
// scene render while the egg can be picked up. Each target is marked not
// valid unless a fresh mask was written.
void renderView(CoreBridge& bridge, PixelSurface& surface, double scale, int32_t layer,
                int32_t flags, PixelSurface* heroMask, PixelSurface* eggMask);

}  // namespace brisvale
