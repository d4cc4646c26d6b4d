#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/draw/context.h"
#include "core/draw/geometry.h"
#include "core/scene/landscape.h"
#include "core/scene/morph_sequence.h"
#include "core/world/world.h"

namespace brisvale {

// The drawing state of the world layer that lives between frames, and the
// drawing of that layer. Drawing reads the world and never changes it.
struct Scene {
  explicit Scene(World& world) : w(world) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  std::optional<MorphSequence> morph;  // the transformation that plays
  World& w;
  Landscape landscape;  // the ledge tiles
  bool hover = false;   // the pointer is over the hero and input is possible
  double welcome = 0;   // seconds left of the welcome hint

  // The whole world layer, back to front; only ledges are culled to `dirty`.
  void drawWorld(CGContext& ctx, CGRect dirty);
  // The butterflies over the grown cells of a grass ledge.
  void drawButterflies(CGContext& ctx, const Ledge& ledge) const;
  // The brood's egg when it is drawn by itself, not by the hero's figure;
  // null otherwise.
  const Egg* looseEgg() const;
  // One nest with its clods, twig sprays and, when complete, bowl and tufts.
  void drawNest(CGContext& ctx, const Nest& nest) const;

  // One animal with its shadow: a sprite, or for the hero (or an heir shown
  // with `live` false, growing in by `appear`) the vector figure in its act
  // or transformation. The hero is drawn inside its hit-mask layer. A missing
  // clock means the world's.
  void drawAnimal(CGContext& ctx, const Animal& animal, double appear, bool live,
                  std::optional<double> clock = std::nullopt) const;
  // The guarding dragon with its wings spread over the egg.
  void drawGuardingScene(CGContext& ctx, const Animal& hero, double clock) const;

  // The succession after the hero's death: the comet to the heir and its
  // reveal, or the ember egg when there is no heir.
  void drawLegacy(CGContext& ctx, const Legacy& legacy) const;
  void drawSpark(CGContext& ctx, const Spark& spark) const;
  // The egg in the pointer's hold with its landing glow; the caller has
  // moved the origin to the egg.
  void drawHeldEgg(CGContext& ctx, const Egg& egg) const;
  void drawHeroBubble(CGContext& ctx, const Animal& hero) const;
  // What the hero's bubble says now, if anything.
  std::optional<std::string> heroStatus(const Animal& hero) const;
  // The y of the centre of the hero's bubble.
  double bubbleAnchor(const Animal& hero) const;
  // A bubble `width` wide centred near (x, y), kept inside the world.
  void drawBubble(CGContext& ctx, std::string_view text, double x, double y, double width) const;
};

// The natural width of the text; nothing is drawn.
double measureText(CGContext& ctx, std::string_view text, double size, bool bold);

// A round glow of one colour: alpha `alpha` at the centre, 0.48 of it at 0.48
// of the radius, nothing at the rim.
void drawGlow(CGContext& ctx, uint32_t color, double alpha, CGPoint centre, double radius);

}  // namespace brisvale
