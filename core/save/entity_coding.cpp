/*
 * Maps six entity types to and from keyed storage, one key per field. Each encode passes the
 * fields of a const value to a KeyedWriter, and the matching decode passes the same keys in the
 * same order to a KeyedReader, filling an object that the caller supplies. A key and its field
 * therefore have to change in both functions together. The functions return nothing and look at no
 * result of read, so the reader decides what becomes of an absent or malformed key.
 */
#include "core/save/entity_coding.h"

namespace brisvale {

// A new Ledge field needs a line here, one in decode and an entry in CodingKeys, or it is lost
// between saving and loading.
void Coding<Ledge>::encode(const Ledge& value, KeyedWriter<Ledge>& out) {
  out.write(CodingKeys::id, value.id);
  out.write(CodingKeys::x, value.x);
  out.write(CodingKeys::end, value.end);
  out.write(CodingKeys::y, value.y);
  out.write(CodingKeys::rock, value.rock);
  out.write(CodingKeys::growth, value.growth);
  out.write(CodingKeys::health, value.health);
  out.write(CodingKeys::lastHit, value.lastHit);
  out.write(CodingKeys::leftWait, value.leftWait);
  out.write(CodingKeys::rightWait, value.rightWait);
}

// Fills value in place without resetting it first, so a field that the reader leaves alone keeps
// what the caller put there.
void Coding<Ledge>::decode(KeyedReader<Ledge>& in, Ledge& value) {
  in.read(CodingKeys::id, value.id);
  in.read(CodingKeys::x, value.x);
  in.read(CodingKeys::end, value.end);
  in.read(CodingKeys::y, value.y);
  in.read(CodingKeys::rock, value.rock);
  in.read(CodingKeys::growth, value.growth);
  in.read(CodingKeys::health, value.health);
  in.read(CodingKeys::lastHit, value.lastHit);
  in.read(CodingKeys::leftWait, value.leftWait);
  in.read(CodingKeys::rightWait, value.rightWait);
}

// The longest list here, with 23 keys; compare it with decode line by line after a change.
void Coding<Animal>::encode(const Animal& value, KeyedWriter<Animal>& out) {
  out.write(CodingKeys::id, value.id);
  out.write(CodingKeys::species, value.species);
  out.write(CodingKeys::x, value.x);
  out.write(CodingKeys::y, value.y);
  out.write(CodingKeys::face, value.face);
  out.write(CodingKeys::vx, value.vx);
  out.write(CodingKeys::vy, value.vy);
  out.write(CodingKeys::phase, value.phase);
  out.write(CodingKeys::stamina, value.stamina);
  out.write(CodingKeys::food, value.food);
  out.write(CodingKeys::wait, value.wait);
  out.write(CodingKeys::panic, value.panic);
  out.write(CodingKeys::stun, value.stun);
  out.write(CodingKeys::flash, value.flash);
  out.write(CodingKeys::pose, value.pose);
  out.write(CodingKeys::landed, value.landed);
  out.write(CodingKeys::flight, value.flight);
  out.write(CodingKeys::target, value.target);
  out.write(CodingKeys::aim, value.aim);
  out.write(CodingKeys::rest, value.rest);
  out.write(CodingKeys::incoming, value.incoming);
  out.write(CodingKeys::exiting, value.exiting);
  out.write(CodingKeys::hero, value.hero);
}

// Fields are restored one by one, so value mixes old and new state until the last read returns.
void Coding<Animal>::decode(KeyedReader<Animal>& in, Animal& value) {
  in.read(CodingKeys::id, value.id);
  in.read(CodingKeys::species, value.species);
  in.read(CodingKeys::x, value.x);
  in.read(CodingKeys::y, value.y);
  in.read(CodingKeys::face, value.face);
  in.read(CodingKeys::vx, value.vx);
  in.read(CodingKeys::vy, value.vy);
  in.read(CodingKeys::phase, value.phase);
  in.read(CodingKeys::stamina, value.stamina);
  in.read(CodingKeys::food, value.food);
  in.read(CodingKeys::wait, value.wait);
  in.read(CodingKeys::panic, value.panic);
  in.read(CodingKeys::stun, value.stun);
  in.read(CodingKeys::flash, value.flash);
  in.read(CodingKeys::pose, value.pose);
  in.read(CodingKeys::landed, value.landed);
  in.read(CodingKeys::flight, value.flight);
  // Taken as stored; nothing here looks it up among other entities.
  in.read(CodingKeys::target, value.target);
  in.read(CodingKeys::aim, value.aim);
  in.read(CodingKeys::rest, value.rest);
  in.read(CodingKeys::incoming, value.incoming);
  in.read(CodingKeys::exiting, value.exiting);
  in.read(CodingKeys::hero, value.hero);
}

// Fields go to the writer as they stand, with no rounding, clamping or skipping of defaults.
void Coding<Food>::encode(const Food& value, KeyedWriter<Food>& out) {
  out.write(CodingKeys::id, value.id);
  out.write(CodingKeys::x, value.x);
  out.write(CodingKeys::y, value.y);
  out.write(CodingKeys::vy, value.vy);
  out.write(CodingKeys::life, value.life);
}

// Where two fields share a type, a swapped key would still compile, so the key and field on a line
// must have the same name.
void Coding<Food>::decode(KeyedReader<Food>& in, Food& value) {
  in.read(CodingKeys::id, value.id);
  in.read(CodingKeys::x, value.x);
  in.read(CodingKeys::y, value.y);
  in.read(CodingKeys::vy, value.vy);
  in.read(CodingKeys::life, value.life);
}

void Coding<Stone>::encode(const Stone& value, KeyedWriter<Stone>& out) {
  out.write(CodingKeys::id, value.id);
  out.write(CodingKeys::r, value.r);
  out.write(CodingKeys::x, value.x);
  out.write(CodingKeys::y, value.y);
  out.write(CodingKeys::vy, value.vy);
  out.write(CodingKeys::angle, value.angle);
  out.write(CodingKeys::fade, value.fade);
  out.write(CodingKeys::hits, value.hits);
}

// Reads the same eight keys that encode writes.
void Coding<Stone>::decode(KeyedReader<Stone>& in, Stone& value) {
  in.read(CodingKeys::id, value.id);
  in.read(CodingKeys::r, value.r);
  in.read(CodingKeys::x, value.x);
  in.read(CodingKeys::y, value.y);
  in.read(CodingKeys::vy, value.vy);
  in.read(CodingKeys::angle, value.angle);
  in.read(CodingKeys::fade, value.fade);
  in.read(CodingKeys::hits, value.hits);
}

// Unlike the types above, a Spark is written without an id, so its identity isn't carried through
// a save.
void Coding<Spark>::encode(const Spark& value, KeyedWriter<Spark>& out) {
  out.write(CodingKeys::x, value.x);
  out.write(CodingKeys::y, value.y);
  out.write(CodingKeys::vx, value.vx);
  out.write(CodingKeys::vy, value.vy);
  out.write(CodingKeys::ttl, value.ttl);
  out.write(CodingKeys::total, value.total);
  out.write(CodingKeys::style, value.style);
}

void Coding<Spark>::decode(KeyedReader<Spark>& in, Spark& value) {
  in.read(CodingKeys::x, value.x);
  in.read(CodingKeys::y, value.y);
  in.read(CodingKeys::vx, value.vx);
  in.read(CodingKeys::vy, value.vy);
  in.read(CodingKeys::ttl, value.ttl);
  in.read(CodingKeys::total, value.total);
  in.read(CodingKeys::style, value.style);
}

// Legacy has no id key either, and heir is written like any other field.
void Coding<Legacy>::encode(const Legacy& value, KeyedWriter<Legacy>& out) {
  out.write(CodingKeys::x, value.x);
  out.write(CodingKeys::y, value.y);
  out.write(CodingKeys::heir, value.heir);
  out.write(CodingKeys::elapsed, value.elapsed);
}

// heir comes back exactly as the reader delivers it; matching it to an entity is left to the
// caller.
void Coding<Legacy>::decode(KeyedReader<Legacy>& in, Legacy& value) {
  in.read(CodingKeys::x, value.x);
  in.read(CodingKeys::y, value.y);
  in.read(CodingKeys::heir, value.heir);
  in.read(CodingKeys::elapsed, value.elapsed);
}

}  // namespace brisvale
