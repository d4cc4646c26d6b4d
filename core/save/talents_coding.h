/*
 * Supplies the specialisations that make the talents types satisfy CodedEnum and CodedRecord,
 * which is how ValueCoding comes to accept them. Each record pairs an enumeration of keys with a
 * table of their texts, and its encode and decode use the keys through KeyedWriter and
 * KeyedReader.
 */
#pragma once

// Save text of the talents of a hero that is not a dragon: sites, tufts, the
// work under way and the activity names.

#include <array>
#include <string_view>

#include "core/save/entity_coding.h"
#include "core/save/value_coding.h"
#include "core/world/talents.h"

namespace brisvale {

template <>
struct EnumCoding<Talents::Activity> {
  // Binds to the existing table instead of copying it. An activity is written as the name at its
  // numeric value, so the table must follow the enumerators' order.
  static constexpr const auto& names = activityCaseNames;
};

template <>
struct Coding<Talents::Site> {
  // Keys and names must precede encode and decode: naming KeyedWriter<Talents::Site> there checks
  // CodedRecord, which looks up both.
  enum class CodingKeys { x, y, born, tint };
  static constexpr std::array<std::string_view, 4> keyNames{"x", "y", "born", "tint"};
  static void encode(const Talents::Site& value, KeyedWriter<Talents::Site>& out);
  static void decode(KeyedReader<Talents::Site>& in, Talents::Site& value);
};

template <>
struct Coding<Talents::Tuft> {
  enum class CodingKeys { x, y, born, drift, tucked };
  static constexpr std::array<std::string_view, 5> keyNames{"x", "y", "born", "drift", "tucked"};
  static void encode(const Talents::Tuft& value, KeyedWriter<Talents::Tuft>& out);
  static void decode(KeyedReader<Talents::Tuft>& in, Talents::Tuft& value);
};

template <>
struct Coding<Talents::Work> {
  enum class CodingKeys { kind, x, y, start, duration, item };
  static constexpr std::array<std::string_view, 6> keyNames{"kind",  "x",        "y",
                                                            "start", "duration", "item"};
  static void encode(const Talents::Work& value, KeyedWriter<Talents::Work>& out);
  static void decode(KeyedReader<Talents::Work>& in, Talents::Work& value);
};

template <>
struct Coding<Talents> {
  enum class CodingKeys {
    burrows,
    flowers,
    caches,
    tufts,
    owner,
    species,
    work,
    ready,
    fleece,
    sprouting,
    pack,
    prey,
    togetherUntil,
    echoes,
    lastFlower,
    lastWidth,
    lastHeight
  };
  // The key's number is the index into this table: togetherUntil is 12 and keyNames[12] is its
  // text. A new key needs its name at the same position and a larger array size.
  static constexpr std::array<std::string_view, 17> keyNames{
      "burrows",       "flowers", "caches",     "tufts",     "owner",     "species",
      "work",          "ready",   "fleece",     "sprouting", "pack",      "prey",
      "togetherUntil", "echoes",  "lastFlower", "lastWidth", "lastHeight"};
  static void encode(const Talents& value, KeyedWriter<Talents>& out);
  static void decode(KeyedReader<Talents>& in, Talents& value);
};

}  // namespace brisvale
