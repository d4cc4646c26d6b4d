/*
 * Maps the nest, falling nest, egg and brood to JSON objects, and wraps the brood as a document of
 * its own. Each encode names its keys in the order of CodingKeys, and the matching decode asks for
 * the same keys. A new field therefore needs four changes that agree: the enumerator, its place in
 * keyNames, a write and a read. Nested records go through their own Coding, so a brood's text
 * contains those of its nest, falling nest and egg.
 */
#include "core/save/lineage_coding.h"

#include <utility>

#include "core/save/json_coding.h"

namespace brisvale {

void Coding<Nest>::encode(const Nest& value, KeyedWriter<Nest>& out) {
  out.write(CodingKeys::x, value.x);
  out.write(CodingKeys::y, value.y);
  out.write(CodingKeys::pieces, value.pieces);
  out.write(CodingKeys::wool, value.wool);
  out.write(CodingKeys::support, value.support);
}

// A missing member fails the reading of the whole text: a nest without support is refused. The
// numbers are not held to a range here, so a support of 99 reads as it stands.
void Coding<Nest>::decode(KeyedReader<Nest>& in, Nest& value) {
  in.read(CodingKeys::x, value.x);
  in.read(CodingKeys::y, value.y);
  in.read(CodingKeys::pieces, value.pieces);
  in.read(CodingKeys::wool, value.wool);
  in.read(CodingKeys::support, value.support);
}

void Coding<Brood::NestFall>::encode(const Brood::NestFall& value,
                                     KeyedWriter<Brood::NestFall>& out) {
  // The nest is written as an object of its own inside this one, giving a path such as
  // fallingNest.nest.support.
  out.write(CodingKeys::nest, value.nest);
  out.write(CodingKeys::vy, value.vy);
}

void Coding<Brood::NestFall>::decode(KeyedReader<Brood::NestFall>& in, Brood::NestFall& value) {
  in.read(CodingKeys::nest, value.nest);
  in.read(CodingKeys::vy, value.vy);
}

void Coding<Egg>::encode(const Egg& value, KeyedWriter<Egg>& out) {
  out.write(CodingKeys::x, value.x);
  out.write(CodingKeys::y, value.y);
  out.write(CodingKeys::vy, value.vy);
  // guarded has three states: absent, false and true. Reading keeps absent and false apart.
  out.write(CodingKeys::guarded, value.guarded);
  out.write(CodingKeys::place, value.place);
}

void Coding<Egg>::decode(KeyedReader<Egg>& in, Egg& value) {
  in.read(CodingKeys::x, value.x);
  in.read(CodingKeys::y, value.y);
  in.read(CodingKeys::vy, value.vy);
  in.read(CodingKeys::guarded, value.guarded);
  // Set directly, not through setPlace: the text's guarded flag stands.
  in.read(CodingKeys::place, value.place);
}

void Coding<Brood>::encode(const Brood& value, KeyedWriter<Brood>& out) {
  out.write(CodingKeys::nest, value.nest);
  out.write(CodingKeys::fallingNest, value.fallingNest);
  // The egg has its own pair of calls, writeOptional here and readOptional in decode.
  out.writeOptional(CodingKeys::egg, value.egg);
  out.write(CodingKeys::giftID, value.giftID);
  // Written as its name, such as "returnNest", and matched to the letter on reading, so renaming a
  // case changes which texts still read.
  out.write(CodingKeys::act, value.act);
  out.write(CodingKeys::elapsed, value.elapsed);
  out.write(CodingKeys::firstMeal, value.firstMeal);
  out.write(CodingKeys::layingReady, value.layingReady);
  out.write(CodingKeys::afterBuild, value.afterBuild);
  out.write(CodingKeys::laidGeneration, value.laidGeneration);
  out.write(CodingKeys::brokenGeneration, value.brokenGeneration);
  out.write(CodingKeys::brokenX, value.brokenX);
  out.write(CodingKeys::brokenY, value.brokenY);
  out.write(CodingKeys::fragments, value.fragments);
  out.write(CodingKeys::witnesses, value.witnesses);
  out.write(CodingKeys::nextRageCheck, value.nextRageCheck);
  out.write(CodingKeys::recurringRage, value.recurringRage);
  // A value here that is not finite, NaN for one, fails the whole document and not just this
  // member.
  out.write(CodingKeys::digX, value.digX);
  out.write(CodingKeys::returning, value.returning);
}

// Some members may be absent and others may not: a text without recurringRage reads with none,
// while one without witnesses is refused. Keep this in mind when adding a field, since texts
// written earlier will not have it.
void Coding<Brood>::decode(KeyedReader<Brood>& in, Brood& value) {
  in.read(CodingKeys::nest, value.nest);
  in.read(CodingKeys::fallingNest, value.fallingNest);
  // A text without this key reads as a brood with no egg.
  in.readOptional(CodingKeys::egg, value.egg);
  in.read(CodingKeys::giftID, value.giftID);
  in.read(CodingKeys::act, value.act);
  in.read(CodingKeys::elapsed, value.elapsed);
  in.read(CodingKeys::firstMeal, value.firstMeal);
  in.read(CodingKeys::layingReady, value.layingReady);
  in.read(CodingKeys::afterBuild, value.afterBuild);
  in.read(CodingKeys::laidGeneration, value.laidGeneration);
  in.read(CodingKeys::brokenGeneration, value.brokenGeneration);
  in.read(CodingKeys::brokenX, value.brokenX);
  in.read(CodingKeys::brokenY, value.brokenY);
  in.read(CodingKeys::fragments, value.fragments);
  in.read(CodingKeys::witnesses, value.witnesses);
  in.read(CodingKeys::nextRageCheck, value.nextRageCheck);
  in.read(CodingKeys::recurringRage, value.recurringRage);
  in.read(CodingKeys::digX, value.digX);
  in.read(CodingKeys::returning, value.returning);
}

std::optional<std::string> encodeBroodDocument(const std::optional<Brood>& brood) {
  return encodeJson(brood);
}

BroodDocument decodeBroodDocument(std::string_view text) {
  // The outer optional tells whether the reading worked and the inner one whether there is a
  // brood. The text null fills the outer and leaves the inner empty, while {} leaves the outer
  // empty.
  std::optional<std::optional<Brood>> document = decodeJson<std::optional<Brood>>(text);
  // The default result has read false and no brood, so a caller must look at read to tell a
  // failure from a document holding null.
  if (!document) return {};
  return {true, std::move(*document)};
}

}  // namespace brisvale
