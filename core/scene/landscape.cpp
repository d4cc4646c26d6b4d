#include "core/scene/landscape.h"

#include <bit>
#include <cmath>
#include <utility>

#include "core/scene/pixel_buffer.h"
#include "core/scene/rock_strip.h"
#include "core/scene/sod_strip.h"
#include "core/scene/terrain_noise.h"
#include "core/support/checked.h"

namespace brisvale {
namespace {

constexpr int32_t tileBaseline = 8;

bool isGround(const Ledge& ledge) { return ledge.id == 0; }

Landscape::TileInputs inputsOf(const Ledge& ledge, double now) {
  Landscape::TileInputs inputs;
  inputs.span = ledge.end - ledge.x;
  inputs.rock = ledge.rock;
  inputs.ground = isGround(ledge);
  if (ledge.rock) return inputs;
  inputs.clockThirds = toInt32(3 * now);
  inputs.growthTenths.reserve(ledge.growth.size());
  for (double value : ledge.growth) inputs.growthTenths.push_back(toInt32(10 * value));
  inputs.healthTenths.reserve(ledge.health.size());
  for (double value : ledge.health) inputs.healthTenths.push_back(toInt32(10 * value));
  return inputs;
}

// The SplitMix64 finaliser folded over the inputs in order.
class Digest {
 public:
  void add(uint64_t value) {
    uint64_t h = state_ + value + 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    state_ = h ^ (h >> 31);
  }
  uint64_t value() const { return state_; }

 private:
  uint64_t state_ = 0;
};

uint64_t digestOf(const Landscape::TileInputs& inputs) {
  Digest digest;
  digest.add(std::bit_cast<uint64_t>(inputs.span));
  digest.add(inputs.rock);
  digest.add(inputs.ground);
  if (inputs.rock) return digest.value();
  digest.add(static_cast<uint32_t>(inputs.clockThirds));
  for (int32_t tenths : inputs.growthTenths) digest.add(static_cast<uint32_t>(tenths));
  for (int32_t tenths : inputs.healthTenths) digest.add(static_cast<uint32_t>(tenths));
  return digest.value();
}

}  // namespace

bool Landscape::TileInputs::operator==(const TileInputs& other) const {
  return std::bit_cast<uint64_t>(span) == std::bit_cast<uint64_t>(other.span) &&
         rock == other.rock && ground == other.ground && clockThirds == other.clockThirds &&
         growthTenths == other.growthTenths && healthTenths == other.healthTenths;
}

int32_t Landscape::tileWidth(const Ledge& ledge) {
  return toInt32(std::ceil((ledge.end - ledge.x) / 2));
}

int32_t Landscape::tileHeight(const Ledge& ledge) { return isGround(ledge) ? 21 : 29; }

CGRect Landscape::tileRect(const Ledge& ledge) {
  const double below = isGround(ledge) ? 24 : 40;
  return {ledge.x, ledge.y - below, ledge.end - ledge.x, below + 18};
}

std::optional<CGImage> Landscape::tile(const Ledge& ledge, double now) {
  TileInputs inputs = inputsOf(ledge, now);
  const uint64_t digest = digestOf(inputs);
  const auto stored = tiles_.find(ledge.id);
  if (stored != tiles_.end() && stored->second.digest == digest && stored->second.inputs == inputs)
    return stored->second.image;

  if (tiles_.size() > maxTiles) tiles_.clear();
  const double span = inputs.span;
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
    const double clock = std::floor(4 * now) / 4;
    TerrainArt::paintSod(buffer, seed, inputs.ground, ledge.growth, ledge.health, clock);
  }
  CGImage image = CGImage::fromPixels(buffer.width, buffer.height, buffer.pixels);
  tiles_.insert_or_assign(ledge.id, Tile{digest, std::move(inputs), image});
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
