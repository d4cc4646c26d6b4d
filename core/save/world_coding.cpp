/*
 * Hands the state of a World, its GiftLedger and Stream records and the ledger's Pending entries
 * to the save text and takes it back. Encoders pass members to a KeyedWriter, decoders fill them
 * from a KeyedReader, and both run inside ValueCoding, which handles the surrounding JSON object.
 * Nested records go through the same steps with a writer or reader of their own. The functions
 * report no result themselves; a refused property shows in the reader's failed().
 */
#include "core/save/world_coding.h"

namespace brisvale {

// A Stream is saved as an object around its seed, so a bare number in its place is refused before
// decode runs.
void Coding<Stream>::encode(const Stream& value, KeyedWriter<Stream>& out) {
  out.write(CodingKeys::seed, value.seed);
}

void Coding<Stream>::decode(KeyedReader<Stream>& in, Stream& value) {
  in.read(CodingKeys::seed, value.seed);
}

// The writer emits keys in call order, so moving a line changes the text, though not what a reader
// gets from it.
void Coding<GiftLedger::Pending>::encode(const GiftLedger::Pending& value,
                                         KeyedWriter<GiftLedger::Pending>& out) {
  out.write(CodingKeys::egg, value.egg);
  out.write(CodingKeys::directory, value.directory);
  out.write(CodingKeys::ticket, value.ticket);
  out.write(CodingKeys::priorBrood, value.priorBrood);
  out.write(CodingKeys::width, value.width);
  out.write(CodingKeys::height, value.height);
  out.write(CodingKeys::fingerprint, value.fingerprint);
}

// An absent key never leaves an old value standing in a successful read: a std::optional member is
// reset, and a member of another type makes the read fail.
void Coding<GiftLedger::Pending>::decode(KeyedReader<GiftLedger::Pending>& in,
                                         GiftLedger::Pending& value) {
  in.read(CodingKeys::egg, value.egg);
  in.read(CodingKeys::directory, value.directory);
  in.read(CodingKeys::ticket, value.ticket);
  in.read(CodingKeys::priorBrood, value.priorBrood);
  in.read(CodingKeys::width, value.width);
  in.read(CodingKeys::height, value.height);
  in.read(CodingKeys::fingerprint, value.fingerprint);
}

void Coding<GiftLedger>::encode(const GiftLedger& value, KeyedWriter<GiftLedger>& out) {
  out.write(CodingKeys::sent, value.sent);
  out.write(CodingKeys::received, value.received);
  out.write(CodingKeys::pending, value.pending);
}

// When a nested record is refused, its ValueCoding returns false and this reader is marked failed
// in turn, so one bad property deep inside rejects the enclosing records as well.
void Coding<GiftLedger>::decode(KeyedReader<GiftLedger>& in, GiftLedger& value) {
  in.read(CodingKeys::sent, value.sent);
  in.read(CodingKeys::received, value.received);
  in.read(CodingKeys::pending, value.pending);
}

// These are plain write calls, so a member that is an owning pointer must not be null, since its
// ValueCoding requires an object; an owner that may be missing needs writeOptional, with
// readOptional on the other side.
void Coding<World>::encode(const World& value, KeyedWriter<World>& out) {
  out.write(CodingKeys::width, value.width);
  out.write(CodingKeys::height, value.height);
  out.write(CodingKeys::rng, value.rng);
  out.write(CodingKeys::now, value.now);
  out.write(CodingKeys::count, value.count);
  out.write(CodingKeys::generation, value.generation);
  out.write(CodingKeys::meals, value.meals);
  out.write(CodingKeys::kills, value.kills);
  out.write(CodingKeys::migrations, value.migrations);
  out.write(CodingKeys::departed, value.departed);
  out.write(CodingKeys::ledges, value.ledges);
  out.write(CodingKeys::animals, value.animals);
  out.write(CodingKeys::meat, value.meat);
  out.write(CodingKeys::stones, value.stones);
  out.write(CodingKeys::sparks, value.sparks);
  out.write(CodingKeys::legacy, value.legacy);
  out.write(CodingKeys::brood, value.brood);
  out.write(CodingKeys::talents, value.talents);
  out.write(CodingKeys::gifts, value.gifts);
  out.write(CodingKeys::lineage, value.lineage);
  out.write(CodingKeys::growthMeals, value.growthMeals);
  out.write(CodingKeys::nextGrowthMeal, value.nextGrowthMeal);
  out.write(CodingKeys::dragging, value.dragging);
  out.write(CodingKeys::newborn, value.newborn);
  out.write(CodingKeys::spawns, value.spawns);
  out.write(CodingKeys::nextTrip, value.nextTrip);
  out.write(CodingKeys::nextExit, value.nextExit);
}

// Once a read fails, the rest return at once: if width is refused, the other 26 properties stay
// untouched. A new property that is not a std::optional makes texts without its key unreadable,
// whereas a key that is no longer asked for is ignored. Members of type std::vector or std::set
// are cleared before their items are read, so nothing is appended to earlier content.
void Coding<World>::decode(KeyedReader<World>& in, World& value) {
  in.read(CodingKeys::width, value.width);
  in.read(CodingKeys::height, value.height);
  in.read(CodingKeys::rng, value.rng);
  in.read(CodingKeys::now, value.now);
  in.read(CodingKeys::count, value.count);
  in.read(CodingKeys::generation, value.generation);
  in.read(CodingKeys::meals, value.meals);
  in.read(CodingKeys::kills, value.kills);
  in.read(CodingKeys::migrations, value.migrations);
  in.read(CodingKeys::departed, value.departed);
  in.read(CodingKeys::ledges, value.ledges);
  in.read(CodingKeys::animals, value.animals);
  in.read(CodingKeys::meat, value.meat);
  in.read(CodingKeys::stones, value.stones);
  in.read(CodingKeys::sparks, value.sparks);
  in.read(CodingKeys::legacy, value.legacy);
  in.read(CodingKeys::brood, value.brood);
  in.read(CodingKeys::talents, value.talents);
  in.read(CodingKeys::gifts, value.gifts);
  in.read(CodingKeys::lineage, value.lineage);
  in.read(CodingKeys::growthMeals, value.growthMeals);
  in.read(CodingKeys::nextGrowthMeal, value.nextGrowthMeal);
  in.read(CodingKeys::dragging, value.dragging);
  in.read(CodingKeys::newborn, value.newborn);
  in.read(CodingKeys::spawns, value.spawns);
  in.read(CodingKeys::nextTrip, value.nextTrip);
  in.read(CodingKeys::nextExit, value.nextExit);
}

}  // namespace brisvale
