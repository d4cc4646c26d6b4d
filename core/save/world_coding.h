/*
 * Declares how four types go to and from save text, each pairing its keys with an encode and a
 * decode. The types nest: a World holds its stream under rng and its ledger under gifts, and the
 * ledger holds a Pending under pending. Writing and reading a type share one key list, so a key is
 * named in one place for both directions. decode fills a value the caller already owns instead of
 * returning one.
 */
#pragma once

// Save text of the whole world, its random stream and its gift ledger.

#include <array>
#include <string_view>

#include "core/save/entity_coding.h"
#include "core/save/lineage_coding.h"
#include "core/save/talents_coding.h"
#include "core/save/value_coding.h"
#include "core/world/world.h"

namespace brisvale {

// The stream is an object with its one key, never a bare number.
template <>
struct Coding<Stream> {
  enum class CodingKeys { seed };
  static constexpr std::array<std::string_view, 1> keyNames{"seed"};
  static void encode(const Stream& value, KeyedWriter<Stream>& out);
  static void decode(KeyedReader<Stream>& in, Stream& value);
};

template <>
struct Coding<GiftLedger::Pending> {
  // A pending gift with no height or fingerprint leaves those two keys out of its text.
  enum class CodingKeys { egg, directory, ticket, priorBrood, width, height, fingerprint };
  static constexpr std::array<std::string_view, 7> keyNames{
      "egg", "directory", "ticket", "priorBrood", "width", "height", "fingerprint"};
  static void encode(const GiftLedger::Pending& value, KeyedWriter<GiftLedger::Pending>& out);
  static void decode(KeyedReader<GiftLedger::Pending>& in, GiftLedger::Pending& value);
};

template <>
struct Coding<GiftLedger> {
  // pending is written only while a gift is pending; an empty ledger has just sent and received.
  enum class CodingKeys { sent, received, pending };
  static constexpr std::array<std::string_view, 3> keyNames{"sent", "received", "pending"};
  static void encode(const GiftLedger& value, KeyedWriter<GiftLedger>& out);
  static void decode(KeyedReader<GiftLedger>& in, GiftLedger& value);
};

// Reading replaces every property, so none of World's starting values
// survives: no growthMeals is a fully grown dragon.
template <>
struct Coding<World> {
  // The enumerators stand in the order the keys take in the text. The seven from legacy to
  // nextGrowthMeal are absent from the text of a world that has none of them.
  enum class CodingKeys {
    width,
    height,
    rng,
    now,
    count,
    generation,
    meals,
    kills,
    migrations,
    departed,
    ledges,
    animals,
    meat,
    stones,
    sparks,
    legacy,
    brood,
    talents,
    gifts,
    lineage,
    growthMeals,
    nextGrowthMeal,
    dragging,
    newborn,
    spawns,
    nextTrip,
    nextExit
  };
  // Must list the same names in the same order as CodingKeys, width at 0 to nextExit at 26. A name
  // too many does not compile, but one too few leaves an empty last entry without an error.
  static constexpr std::array<std::string_view, 27> keyNames{
      "width",       "height",         "rng",      "now",        "count",
      "generation",  "meals",          "kills",    "migrations", "departed",
      "ledges",      "animals",        "meat",     "stones",     "sparks",
      "legacy",      "brood",          "talents",  "gifts",      "lineage",
      "growthMeals", "nextGrowthMeal", "dragging", "newborn",    "spawns",
      "nextTrip",    "nextExit"};
  static void encode(const World& value, KeyedWriter<World>& out);
  static void decode(KeyedReader<World>& in, World& value);
};

}  // namespace brisvale
