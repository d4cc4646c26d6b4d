#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/world/animal.h"
#include "core/world/brood.h"
#include "core/world/food.h"
#include "core/world/gift_ledger.h"
#include "core/world/ledge.h"
#include "core/world/legacy.h"
#include "core/world/spark.h"
#include "core/world/stone.h"
#include "core/world/stream.h"
#include "core/world/talents.h"

namespace brisvale {

// The species of a new world's animals, in order; a narrow world takes only
// the first ones.
inline constexpr std::array<Species, 10> startingSpecies = {
    Species::rabbit, Species::sheep, Species::deer,   Species::rabbit, Species::fox,
    Species::sheep,  Species::deer,  Species::rabbit, Species::wolf,   Species::rabbit};

// Where a falling stone comes to rest: the ledge and the height of its centre.
struct StoneRest {
  Ledge& ledge;
  double y;
};

// Where a released egg would come to rest: in the nest, on a ledge, or
// nowhere (it falls). Points into the world.
struct EggLanding {
  enum class Kind { none, nest, ledge };
  Kind kind = Kind::none;
  const Nest* nest = nullptr;
  const Ledge* ledge = nullptr;
};

// The whole grassland: size, random stream, clocks, counters and every entity.
// The world owns its entities; everything else refers to them by id. Lookups
// hand out pointers that stay valid while the entity is in its list.
struct World {
  double width = 0;
  double height = 0;
  Stream rng;
  double now = 0;
  int32_t count = 0;  // the last id handed out
  int32_t generation = 1;
  int32_t meals = 0;
  int32_t kills = 0;
  int32_t migrations = 0;
  int32_t departed = 0;
  std::vector<std::shared_ptr<Ledge>> ledges;  // the ground first, always
  std::vector<std::unique_ptr<Animal>> animals;
  std::vector<std::unique_ptr<Food>> meat;
  std::vector<std::unique_ptr<Stone>> stones;
  std::vector<Spark> sparks;  // oldest first
  std::optional<Legacy> legacy;
  std::optional<Brood> brood;
  std::optional<Talents> talents;
  std::optional<GiftLedger> gifts;
  std::optional<std::string> lineage;
  std::optional<int32_t> growthMeals = 0;  // absent: fully grown
  std::optional<double> nextGrowthMeal;
  bool dragging = false;
  double newborn = 0;
  bool spawns = true;
  double nextTrip = 6;
  double nextExit = 28;

  // A new world of width x height from a seed: the ground, the starting
  // animals and a baby dragon flying in.
  static World init(double width, double height, uint64_t seed);

  // Advances the world by one fixed step of dt seconds.
  void step(double dt);
  // The nest and egg physics and the brood's clock; nothing without a brood.
  void stepBroodPhysics(double dt);
  // The brood acts of the hero dragon; true when they handled the animal's
  // step, so its ordinary behaviour is skipped.
  bool broodStep(Animal& hero, double dt);
  // The brood, created new when the world has none.
  Brood& broodOrNew();
  // Makes the nest and egg consistent with the ledges: what lost its ledge falls.
  void settleBrood();
  // Lets the egg fall; nothing while the pointer holds it. A dragon hero dives after it.
  void dropEgg(Brood& brood, Egg& egg);
  // Hatches the brood's egg into the new hero dragon; false without a brood or an egg.
  bool hatchEgg();
  // Whether the living hero grieves an egg of this generation.
  bool heroIsUpset() const;
  // With probability p, two or three distinct ids (at most all) drawn from the
  // animals; empty, without a draw, for no animals.
  std::vector<int32_t> pickWitnesses(const std::vector<Animal*>& animals, double p);
  // The wide rock ledge (not the ground) whose top centre is nearest to the
  // point, the earlier on a tie; null when there is none.
  const Ledge* nestSite(double x, double y) const;
  // Upkeep of the talents of a hero that is not a dragon.
  void stepTalents(double dt);
  // Takes the talents from their owner; drops the record when it leaves no marks.
  void releaseTalents();
  // Turns the dead into meat, lets leavers go and starts a succession when the hero died.
  void reapAnimals();
  // Advances a running succession and installs the new hero at its end.
  void stepLegacy(double dt);
  // Emigration and immigration through the screen edges.
  void stepMigration(double dt);
  // Starts dragging the hero at a world point; nothing without a hero.
  void grabHero(double x, double y);
  // Moves the dragged hero; nothing unless dragging with a hero, or for a
  // point that is not finite.
  void dragHero(double x, double y);
  // Ends the drag, landing the hero or sending it to the support below.
  void dropHero();

  // Whether the egg may be picked up or given away: no legacy, a living hero
  // and an egg resting in the nest, on the ground or on a perch.
  bool canTakeEgg() const;
  // Whether a gift egg may arrive: a living hero, no legacy, no egg and no grief.
  bool broodIsCalm() const;
  // Takes the egg out of the world as a gift; false when it may not be taken.
  bool takeEgg();
  // Puts a gift egg into the complete nest, else on the ground beside the
  // hero; false unless the brood is calm.
  bool placeEgg();
  // Whether the pointer holds the egg.
  bool eggIsHeld() const;
  // Whether the point is on the egg's outline; false when it may not be taken.
  bool hitEgg(double x, double y) const;
  // The pointer takes the egg, interrupting the dragon; false when the egg may
  // not be taken or the hero is being dragged.
  bool grabEgg();
  // Moves the held egg, kept inside the world; nothing unless it is held or
  // for a point that is not finite.
  void dragEgg(double x, double y);
  // Where the egg would come to rest if let go now; changes nothing.
  EggLanding eggLanding(const Egg& egg) const;
  // Lets a held egg go where it was released.
  void releaseEgg();
  // The name shown for the hero: the lineage name for a dragon, the species'
  // name for another, "龙蛋" without a hero.
  std::string heroName() const;
  // The dragon line's name: the one the user gave, else the default.
  std::string lineageName() const;
  // Renames the line when the id is the living hero dragon's and the name
  // passes its checks; an empty trimmed name restores the default. False,
  // and nothing changed, otherwise.
  bool renameLineage(std::string_view name, int32_t heroId);
  // Turns the living hero with the id, not a dragon, into an adult dragon;
  // false, and nothing changed, while dragging, during a legacy or otherwise.
  bool heroBecomesDragon(int32_t heroId);

  // Where a stone of radius r centred at (x, y) would come to rest: the ground,
  // or a ledge at or below the centre whose span or corner lies within r of x.
  StoneRest stoneRest(double x, double y, double r);

  // The next id for a ledge, animal, stone or piece of meat; overflow is fatal.
  int32_t nextId();
  // A new animal on the ledge at x, appended to the list; three draws.
  Animal& spawn(Species species, double x, const Ledge& ledge, bool hero);
  // Adapts every position to a new size; the same size changes nothing.
  void resize(double newWidth, double newHeight);
  // A burst of count sparks (three draws each); then the oldest are dropped
  // until at most 200 remain. A negative count is fatal.
  void emitSparks(Spark::Style style, double x, double y, int32_t count, double power);
  // One rising marker spark, without a draw and without trimming.
  void emitMarker(Spark::Style style, double x, double y);

  // The first animal marked as hero, or null.
  Animal* hero();
  const Animal* hero() const;
  // The first ledge; an empty ledge list is fatal.
  Ledge& ground();
  const Ledge& ground() const;
  // The first ledge with the id; null for an absent id or no match.
  Ledge* ledge(std::optional<int32_t> id);
  // The first animal with the id; null for an absent id or no match.
  Animal* animal(std::optional<int32_t> id);
  // The highest ledge spanning x whose top is at most y + 0.01 (the earlier
  // on a tie), else the ground.
  Ledge& support(double x, double y);
  const Ledge& support(double x, double y) const;
  // The hero dragon's stage: 0 baby, 1 young, 2 adult.
  int32_t growthStage() const;
  // Whether the animal with the id is the heir of a running succession.
  bool isHeir(int32_t id) const;
  // The living animals other than the hero within 0 <= x <= width, in list order.
  std::vector<Animal*> onScreenAnimals();
};

}  // namespace brisvale
