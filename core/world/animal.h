#pragma once

#include <cstdint>
#include <optional>

#include "core/world/ledge.h"
#include "core/world/pose.h"
#include "core/world/species.h"

namespace brisvale {

struct World;

// One creature, owned by the world's animal list; others refer to it by id.
struct Animal {
  int32_t id = 0;
  Species species = Species::dragon;
  double x = 0;     // middle of the body
  double y = 0;     // height of the feet
  double face = 1;  // +1 right, -1 left
  double vx = 0;
  double vy = 0;
  double phase = 0;  // gait phase, radians
  double stamina = 1;
  double food = 0.8;
  double wait = 0;
  double panic = 0;
  double stun = 0;
  double flash = 0;
  Pose pose = Pose::idle;
  std::optional<int32_t> landed;  // the ledge it stands on
  std::optional<int32_t> flight;  // the ledge it flies to
  std::optional<int32_t> target;  // an animal or a piece of meat
  double aim = 0;                 // the x it heads for
  double rest = 0;
  bool incoming = false;
  bool exiting = false;
  bool hero = false;

  // A new animal standing on the ledge at x, with the creation values.
  static Animal init(int32_t id, Species species, double x, const Ledge& ledge);

  // The one test of being alive: both strength and satiety above 0.
  bool isLiving() const { return stamina > 0 && food > 0; }
  // Whether it is the hero and a dragon, the one that grows and lays eggs.
  bool isHeroDragon() const { return hero && species == Species::dragon; }
  // The speeds, reaches and sizes of its species, or of the hero.
  const Traits& traits() const;
  // Half the body's width: 31 for the hero, 13 for a rabbit, else 19.
  double bodyHalfWidth() const;

  // One behaviour step of a living animal: timers, hunger, then flight, fall
  // or the behaviour on its ledge.
  void step(World& world, double dt);
  // Whether it looks for meat or prey now; a hero dragon also eats to grow
  // and to get ready to lay.
  bool wantsFood(const World& world) const;
  // A meal of amount food: counted, and for the hero dragon a growth meal or a
  // step toward laying. Nothing for the dead or an amount of 0 or less.
  void eat(World& world, double amount);
  // Makes the animal panic for at least amount seconds, facing away from fromX.
  // The hero, the dead and the heir of a running legacy are never startled.
  void startle(World& world, double fromX, double amount);
  // How hard a stone of radius r falling at speed hits: 0 light, 1 injury, 2 death.
  int32_t hitSeverity(double r, double speed) const;

  // One step along face at speed; past a screen edge only a witness of a
  // broken egg turns back.
  void walk(World& world, double dt, double speed);
  // One step toward goal, kept inside the ledge; false (and no change) when
  // already within 0.8 of it.
  bool walkTo(const Ledge& ledge, double goal, double speed, double dt);
  // Leaves the ground with no destination, hovering in the fly pose.
  void liftOff();
  // Starts a flight to the ledge, landing near x.
  void takeOff(const Ledge& ledge, double x, const World& world);
  // One steering step of a flight to the ledge, landing when it arrives.
  void flyStep(const Ledge& ledge, double dt, World& world);
  // One step of straight flight toward (tx, ty), kept inside the sky; true
  // when the point is reached in this step.
  bool flyToward(double tx, double ty, double dt, double speed, const World& world);
  // One step of falling, ending on the support below: safely, stunned or dead.
  void fallStep(double dt, World& world);
};

// Whether a hunter may go for the animal: a living herbivore on screen that is
// neither the hero, nor the heir of a running succession, nor walking in.
bool isPrey(const Animal& animal, const World& world);

}  // namespace brisvale
