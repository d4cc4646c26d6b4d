#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/draw/context.h"
#include "core/draw/geometry.h"
#include "core/draw/image.h"
#include "core/world/ledge.h"

namespace brisvale {

// Keeps one painted tile per ledge and repaints it only when what it shows has
// changed: a rock tile only with its size, a grass tile also with every third
// of a second of the clock and whenever a cell's growth or health crosses a
// tenth.
class Landscape {
 public:
  // What a tile shows, quantised: a stored tile is reused only while these
  // still hold for its ledge.
  struct TileInputs {
    double span = 0;  // end - x
    bool rock = false;
    bool ground = false;
    int32_t clockThirds = 0;            // grass only
    std::vector<int32_t> growthTenths;  // grass only
    std::vector<int32_t> healthTenths;  // grass only
  };

  struct Tile {
    TileInputs inputs;
    CGImage image;
  };

  // More stored tiles than this are all dropped before the next repaint, so
  // tiles of removed ledges do not pile up.
  static constexpr size_t maxTiles = 64;

  // The ledge's tile for the world clock `now`, painted when the stored one
  // is missing or outdated; absent when the ledge has no positive finite span
  // and nothing is stored for it.
  std::optional<CGImage> tile(const Ledge& ledge, double now);
  // Draws the ledge's tile over its rectangle; nothing when there is none.
  void drawLedge(CGContext& context, const Ledge& ledge, double now);

  // The tile's pixel size for a ledge: half its span (rounded up) wide, 21 rows
  // for the ground and 29 for any other ledge (room for hanging vines).
  static int32_t tileWidth(const Ledge& ledge);
  static int32_t tileHeight(const Ledge& ledge);
  // Where the tile is drawn: two points a pixel, the surface line exactly
  // between pixel rows 0 and -1.
  static CGRect tileRect(const Ledge& ledge);

  const std::unordered_map<int32_t, Tile>& tiles() const { return tiles_; }

 private:
  std::unordered_map<int32_t, Tile> tiles_;
};

}  // namespace brisvale
