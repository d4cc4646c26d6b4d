#pragma once

#include <cstdint>
#include <vector>

namespace brisvale {

struct Animal;
struct World;

// A dropped boulder, owned by the world's stone list.
struct Stone {
  int32_t id = 0;
  double r = 0;  // radius in points
  double x = 0;  // centre
  double y = 0;
  double vy = 0;              // downward negative
  double angle = 0;           // radians, for the drawing
  double fade = 0;            // 0 while falling; counts down after landing
  std::vector<int32_t> hits;  // ids of the animals already struck

  // One step: a landed stone fades; a falling one falls, strikes the animals
  // it reaches (each once) and, on landing, damages the grass and shakes the
  // animals nearby.
  void step(double dt, World& world);
  // One blow on an animal: knock-back, injury or death by severity.
  void strike(Animal& animal, World& world);
};

}  // namespace brisvale
