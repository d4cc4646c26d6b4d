#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/canvas/core_bridge.h"
#include "host/canvas/pixel_surface.h"

namespace brisvale {

// The layer called "scene" (0), "profile" (1) or "guide" (2).
std::optional<int32_t> layerNamed(std::string_view name);

// Writes the surface to a PNG file; false when Cairo could not write it.
bool writeSurfacePng(const PixelSurface& surface, const std::string& path);

// Renders one layer of the running game through the canvas renderer at
// `scale` pixels a unit and writes it to a PNG file. The scene is the world's
// width by the height the core asks for (the whole world before a game runs);
// the cards have their own sizes; `flags` go to the render unchanged (1 is the
// dark card theme). Returns an error text, empty on success.
std::string writeLayerPng(CoreBridge& bridge, int32_t layer, double scale, double worldWidth,
                          double worldHeight, const std::string& path, int32_t flags = 0);

}  // namespace brisvale
