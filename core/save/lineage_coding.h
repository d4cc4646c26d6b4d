#pragma once

// Save text of the dragon family: brood, falling nest, nest and egg, with the
// brood act and egg place names; and the brood as a document of its own,
// which the gift steps keep to roll back to.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/value_coding.h"
#include "core/world/brood.h"

namespace brisvale {

template <>
struct EnumCoding<BroodAct> {
  static constexpr const auto& names = broodActCaseNames;
};

template <>
struct EnumCoding<Egg::Place> {
  static constexpr const auto& names = eggPlaceCaseNames;
};

template <>
struct Coding<Nest> {
  enum class CodingKeys { x, y, pieces, wool, support };
  static constexpr std::array<std::string_view, 5> keyNames{"x", "y", "pieces", "wool", "support"};
  static void encode(const Nest& value, KeyedWriter<Nest>& out);
  static void decode(KeyedReader<Nest>& in, Nest& value);
};

template <>
struct Coding<Brood::NestFall> {
  enum class CodingKeys { nest, vy };
  static constexpr std::array<std::string_view, 2> keyNames{"nest", "vy"};
  static void encode(const Brood::NestFall& value, KeyedWriter<Brood::NestFall>& out);
  static void decode(KeyedReader<Brood::NestFall>& in, Brood::NestFall& value);
};

template <>
struct Coding<Egg> {
  enum class CodingKeys { x, y, vy, guarded, place };
  static constexpr std::array<std::string_view, 5> keyNames{"x", "y", "vy", "guarded", "place"};
  static void encode(const Egg& value, KeyedWriter<Egg>& out);
  static void decode(KeyedReader<Egg>& in, Egg& value);
};

template <>
struct Coding<Brood> {
  enum class CodingKeys {
    nest,
    fallingNest,
    egg,
    giftID,
    act,
    elapsed,
    firstMeal,
    layingReady,
    afterBuild,
    laidGeneration,
    brokenGeneration,
    brokenX,
    brokenY,
    fragments,
    witnesses,
    nextRageCheck,
    recurringRage,
    digX,
    returning
  };
  static constexpr std::array<std::string_view, 19> keyNames{"nest",
                                                             "fallingNest",
                                                             "egg",
                                                             "giftID",
                                                             "act",
                                                             "elapsed",
                                                             "firstMeal",
                                                             "layingReady",
                                                             "afterBuild",
                                                             "laidGeneration",
                                                             "brokenGeneration",
                                                             "brokenX",
                                                             "brokenY",
                                                             "fragments",
                                                             "witnesses",
                                                             "nextRageCheck",
                                                             "recurringRage",
                                                             "digX",
                                                             "returning"};
  static void encode(const Brood& value, KeyedWriter<Brood>& out);
  static void decode(KeyedReader<Brood>& in, Brood& value);
};

// The brood as a document of its own: its object, or null for no brood.
// Nothing when a number in it cannot be written.
std::optional<std::string> encodeBroodDocument(const std::optional<Brood>& brood);

// What reading a brood document gives: failed, or the brood (none for null).
struct BroodDocument {
  bool read = false;
  std::optional<Brood> brood;
};
// Reads a document that encodeBroodDocument wrote; anything but an object
// that reads whole or the literal null fails.
BroodDocument decodeBroodDocument(std::string_view text);

}  // namespace brisvale
