/*
 * Turns ledges into images and keeps each one by ledge id until its inputs change. drawLedge gets
 * the image from tile and places it at tileRect. tile first tries the stored image through
 * matches; on a miss it collects new inputs with inputsOf, paints a PixelBuffer and stores image
 * and inputs together. inputsOf and matches must round in the same way, or tiles would be
 * repainted on every call or kept when outdated.
 */
#include "core/scene/landscape.h"

#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#include "core/draw/pixel_buffer.h"
#include "core/scene/rock_strip.h"
#include "core/scene/sod_strip.h"
#include "core/scene/terrain_noise.h"
#include "core/support/checked.h"

namespace brisvale {
namespace {

// Rows 0 to 8 lie above the surface line, nine in all. The remaining rows, 12 of 21 for the ground
// and 20 of 29 for other ledges, lie below it.
constexpr int32_t tileBaseline = 8;

bool isGround(const Ledge& ledge) { return ledge.id == 0; }

Landscape::TileInputs inputsOf(const Ledge& ledge, double now) {
  Landscape::TileInputs inputs;
  inputs.span = ledge.end - ledge.x;
  inputs.rock = ledge.rock;
  inputs.ground = isGround(ledge);
  // Rock leaves the clock and cell fields at their defaults; matches stops at the same point, so
  // time never outdates a rock tile.
  if (ledge.rock) return inputs;
  // Dropping the fraction makes the steps: 1.3 gives 3.9 and so 3, while 1.34 gives 4.02 and so 4.
  inputs.clockThirds = toInt32(3 * now);
  inputs.growthTenths.reserve(ledge.growth.size());
  for (double value : ledge.growth) inputs.growthTenths.push_back(toInt32(10 * value));
  inputs.healthTenths.reserve(ledge.health.size());
  for (double value : ledge.health) inputs.healthTenths.push_back(toInt32(10 * value));
  return inputs;
}

// Whether a stored tile's inputs still hold for the ledge at `now`, compared
// in place so a reused tile costs no allocation. Spans compare by their bits,
// so equal inputs are equal even for NaN.
bool matches(const Landscape::TileInputs& stored, const Ledge& ledge, double now) {
  if (std::bit_cast<uint64_t>(stored.span) != std::bit_cast<uint64_t>(ledge.end - ledge.x) ||
      stored.rock != ledge.rock || stored.ground != isGround(ledge))
    return false;
  if (ledge.rock) return true;
  if (stored.clockThirds != toInt32(3 * now)) return false;
  const auto sameTenths = [](const std::vector<int32_t>& tenths,
                             const std::vector<double>& values) {
    // Equal sizes must be settled first, because the loop indexes tenths by the length of values.
    if (tenths.size() != values.size()) return false;
    for (size_t i = 0; i < values.size(); ++i)
      if (tenths[i] != toInt32(10 * values[i])) return false;
    return true;
  };
  return sameTenths(stored.growthTenths, ledge.growth) &&
         sameTenths(stored.healthTenths, ledge.health);
}

}  // namespace

int32_t Landscape::tileWidth(const Ledge& ledge) {
  return toInt32(std::ceil((ledge.end - ledge.x) / 2));
}

int32_t Landscape::tileHeight(const Ledge& ledge) { return isGround(ledge) ? 21 : 29; }

CGRect Landscape::tileRect(const Ledge& ledge) {
  // Two points for each row below the surface, 12 * 2 or 20 * 2; the 18 added to the height is the
  // nine rows above it. A change to tileBaseline or tileHeight has to be matched here.
  const double below = isGround(ledge) ? 24 : 40;
  return {ledge.x, ledge.y - below, ledge.end - ledge.x, below + 18};
}

std::optional<CGImage> Landscape::tile(const Ledge& ledge, double now) {
  const auto stored = tiles_.find(ledge.id);
  if (stored != tiles_.end() && matches(stored->second.inputs, ledge, now))
    return stored->second.image;

  // Built before any early return so an unrepresentable clock or cell stays
  // fatal whether or not the tile is then painted.
  TileInputs inputs = inputsOf(ledge, now);

  // This runs only on a miss, so reuse never wipes anything. The test comes before the insert, so
  // 65 tiles can be stored at once. Clearing invalidates the iterator stored, which is why the id
  // is looked up again below.
  if (tiles_.size() > maxTiles) tiles_.clear();
  const double span = inputs.span;
  // A span of zero, below zero, NaN or infinity cannot size a buffer. The ledge's last tile stands
  // in, unless the wipe above has just removed it.
  if (!(std::isfinite(span) && span > 0)) {
    const auto left = tiles_.find(ledge.id);
    if (left == tiles_.end()) return std::nullopt;
    return left->second.image;
  }

  PixelBuffer buffer(tileWidth(ledge), tileHeight(ledge), tileBaseline);
  const uint64_t seed = TerrainArt::artSeed(ledge.id);
  if (ledge.rock) {
    TerrainArt::paintRockStrip(buffer, seed, inputs.ground);
  } else {
    // Growth and health go to the painter unrounded, but the clock goes in quarter seconds: 7.6
    // gives floor(30.4) / 4 = 7.5.
    const double clock = std::floor(4 * now) / 4;
    TerrainArt::paintSod(buffer, seed, inputs.ground, ledge.growth, ledge.health, clock);
  }
  CGImage image = CGImage::fromPixels(buffer.width, buffer.height, buffer.pixels);
  // inputs is moved only here, after the painters have read inputs.ground. An outdated tile under
  // the same id is replaced, so a ledge never has two.
  tiles_.insert_or_assign(ledge.id, Tile{std::move(inputs), image});
  return image;
}

void Landscape::drawLedge(CGContext& context, const Ledge& ledge, double now) {
  const std::optional<CGImage> image = tile(ledge, now);
  if (!image) return;
  context.saveGState();
  context.drawImage(*image, tileRect(ledge));
  context.restoreGState();
}

}  // namespace brisvale
