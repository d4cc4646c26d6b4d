/*
 * Ties the world's entity types to the save text through template specializations chosen at
 * compile time. A Coding specialization pairs a CodingKeys enum with a keyNames array and declares
 * an encode that goes through a KeyedWriter and a decode that fills an existing value through a
 * KeyedReader. The enum and the array are matched by position, so they must change together. The
 * EnumCoding specializations only point at name tables for Species, Pose and Spark::Style.
 */
#pragma once

// Save text of the world's entities: ledges, animals, meat, stones, sparks and
// the succession, with the species, pose and spark style names.

#include <array>
#include <string_view>

#include "core/save/value_coding.h"
#include "core/world/animal.h"
#include "core/world/food.h"
#include "core/world/ledge.h"
#include "core/world/legacy.h"
#include "core/world/spark.h"
#include "core/world/stone.h"

namespace brisvale {

template <>
struct EnumCoding<Species> {
  // A reference to the existing table, so the save names and the species case names can't drift
  // apart.
  static constexpr const auto& names = speciesCaseNames;
};

template <>
struct EnumCoding<Pose> {
  static constexpr const auto& names = poseCaseNames;
};

template <>
struct EnumCoding<Spark::Style> {
  static constexpr const auto& names = sparkStyleCaseNames;
};

template <>
struct Coding<Ledge> {
  enum class CodingKeys { id, x, end, y, rock, growth, health, lastHit, leftWait, rightWait };
  // Position is the link: CodingKeys::y has the value 3 and keyNames[3] is "y". Reordering one
  // list alone would store fields under the wrong keys.
  static constexpr std::array<std::string_view, 10> keyNames{
      "id", "x", "end", "y", "rock", "growth", "health", "lastHit", "leftWait", "rightWait"};
  static void encode(const Ledge& value, KeyedWriter<Ledge>& out);
  static void decode(KeyedReader<Ledge>& in, Ledge& value);
};

template <>
struct Coding<Animal> {
  enum class CodingKeys {
    id,
    species,
    x,
    y,
    face,
    vx,
    vy,
    phase,
    stamina,
    food,
    wait,
    panic,
    stun,
    flash,
    pose,
    landed,
    flight,
    target,
    aim,
    rest,
    incoming,
    exiting,
    hero
  };
  // The size is written out: a 24th name without a new size fails to compile, but a missing name
  // would leave an empty text at the end. The last enumerator, hero, has the value 22 and so needs
  // 23 entries.
  static constexpr std::array<std::string_view, 23> keyNames{
      "id",      "species", "x",    "y",     "face",     "vx",      "vy",   "phase",
      "stamina", "food",    "wait", "panic", "stun",     "flash",   "pose", "landed",
      "flight",  "target",  "aim",  "rest",  "incoming", "exiting", "hero"};
  static void encode(const Animal& value, KeyedWriter<Animal>& out);
  static void decode(KeyedReader<Animal>& in, Animal& value);
};

template <>
struct Coding<Food> {
  enum class CodingKeys { id, x, y, vy, life };
  static constexpr std::array<std::string_view, 5> keyNames{"id", "x", "y", "vy", "life"};
  static void encode(const Food& value, KeyedWriter<Food>& out);
  static void decode(KeyedReader<Food>& in, Food& value);
};

template <>
struct Coding<Stone> {
  enum class CodingKeys { id, r, x, y, vy, angle, fade, hits };
  static constexpr std::array<std::string_view, 8> keyNames{"id", "r",     "x",    "y",
                                                            "vy", "angle", "fade", "hits"};
  static void encode(const Stone& value, KeyedWriter<Stone>& out);
  static void decode(KeyedReader<Stone>& in, Stone& value);
};

template <>
struct Coding<Spark> {
  enum class CodingKeys { x, y, vx, vy, ttl, total, style };
  // These texts are the keys in the saved record and are matched exactly, case included, so
  // renaming one makes older saves lack that key.
  static constexpr std::array<std::string_view, 7> keyNames{"x",   "y",     "vx",   "vy",
                                                            "ttl", "total", "style"};
  static void encode(const Spark& value, KeyedWriter<Spark>& out);
  static void decode(KeyedReader<Spark>& in, Spark& value);
};

template <>
struct Coding<Legacy> {
  enum class CodingKeys { x, y, heir, elapsed };
  static constexpr std::array<std::string_view, 4> keyNames{"x", "y", "heir", "elapsed"};
  static void encode(const Legacy& value, KeyedWriter<Legacy>& out);
  static void decode(KeyedReader<Legacy>& in, Legacy& value);
};

}  // namespace brisvale
