/*
 * Moves the records Site, Tuft, Work and Talents between their members and JSON objects.
 * ValueCoding opens the object and calls encode, or checks that the value is an object and calls
 * decode; the keyed writer or reader then picks the JSON form from the member's type. Paired
 * encode and decode functions name the same properties in the same order. A failed read is
 * remembered in the reader, so the decoders return nothing and the caller asks failed()
 * afterwards.
 */
#include "core/save/talents_coding.h"

namespace brisvale {

// The member's type selects the write overload: an empty std::optional leaves its key out, while
// an empty std::vector still gets its key, with an empty array.
void Coding<Talents::Site>::encode(const Talents::Site& value, KeyedWriter<Talents::Site>& out) {
  out.write(CodingKeys::x, value.x);
  out.write(CodingKeys::y, value.y);
  out.write(CodingKeys::born, value.born);
  out.write(CodingKeys::tint, value.tint);
}

// Properties are looked up by key text, so an object whose keys stand in another order reads the
// same.
void Coding<Talents::Site>::decode(KeyedReader<Talents::Site>& in, Talents::Site& value) {
  in.read(CodingKeys::x, value.x);
  in.read(CodingKeys::y, value.y);
  in.read(CodingKeys::born, value.born);
  in.read(CodingKeys::tint, value.tint);
}

void Coding<Talents::Tuft>::encode(const Talents::Tuft& value, KeyedWriter<Talents::Tuft>& out) {
  out.write(CodingKeys::x, value.x);
  out.write(CodingKeys::y, value.y);
  out.write(CodingKeys::born, value.born);
  out.write(CodingKeys::drift, value.drift);
  out.write(CodingKeys::tucked, value.tucked);
}

// A failure leaves the value half read: if drift is refused, x, y and born are already set and
// tucked keeps its earlier content. The Tuft must then be dropped.
void Coding<Talents::Tuft>::decode(KeyedReader<Talents::Tuft>& in, Talents::Tuft& value) {
  in.read(CodingKeys::x, value.x);
  in.read(CodingKeys::y, value.y);
  in.read(CodingKeys::born, value.born);
  in.read(CodingKeys::drift, value.drift);
  in.read(CodingKeys::tucked, value.tucked);
}

// CodingKeys means Work's own enumeration here: x is 1 in it but 0 in Site, and the writer's type
// accepts no other record's keys.
void Coding<Talents::Work>::encode(const Talents::Work& value, KeyedWriter<Talents::Work>& out) {
  out.write(CodingKeys::kind, value.kind);
  out.write(CodingKeys::x, value.x);
  out.write(CodingKeys::y, value.y);
  out.write(CodingKeys::start, value.start);
  out.write(CodingKeys::duration, value.duration);
  out.write(CodingKeys::item, value.item);
}

void Coding<Talents::Work>::decode(KeyedReader<Talents::Work>& in, Talents::Work& value) {
  in.read(CodingKeys::kind, value.kind);
  in.read(CodingKeys::x, value.x);
  in.read(CodingKeys::y, value.y);
  in.read(CodingKeys::start, value.start);
  in.read(CodingKeys::duration, value.duration);
  in.read(CodingKeys::item, value.item);
}

void Coding<Talents>::encode(const Talents& value, KeyedWriter<Talents>& out) {
  out.write(CodingKeys::burrows, value.burrows);
  out.write(CodingKeys::flowers, value.flowers);
  out.write(CodingKeys::caches, value.caches);
  out.write(CodingKeys::tufts, value.tufts);
  out.write(CodingKeys::owner, value.owner);
  out.write(CodingKeys::species, value.species);
  out.write(CodingKeys::work, value.work);
  out.write(CodingKeys::ready, value.ready);
  out.write(CodingKeys::fleece, value.fleece);
  out.write(CodingKeys::sprouting, value.sprouting);
  out.write(CodingKeys::pack, value.pack);
  out.write(CodingKeys::prey, value.prey);
  out.write(CodingKeys::togetherUntil, value.togetherUntil);
  out.write(CodingKeys::echoes, value.echoes);
  out.write(CodingKeys::lastFlower, value.lastFlower);
  out.write(CodingKeys::lastWidth, value.lastWidth);
  out.write(CodingKeys::lastHeight, value.lastHeight);
}

// A property left out here would keep its old content without any failure, so a new member needs a
// line in both functions.
void Coding<Talents>::decode(KeyedReader<Talents>& in, Talents& value) {
  in.read(CodingKeys::burrows, value.burrows);
  in.read(CodingKeys::flowers, value.flowers);
  in.read(CodingKeys::caches, value.caches);
  in.read(CodingKeys::tufts, value.tufts);
  in.read(CodingKeys::owner, value.owner);
  in.read(CodingKeys::species, value.species);
  in.read(CodingKeys::work, value.work);
  in.read(CodingKeys::ready, value.ready);
  in.read(CodingKeys::fleece, value.fleece);
  in.read(CodingKeys::sprouting, value.sprouting);
  in.read(CodingKeys::pack, value.pack);
  in.read(CodingKeys::prey, value.prey);
  in.read(CodingKeys::togetherUntil, value.togetherUntil);
  in.read(CodingKeys::echoes, value.echoes);
  in.read(CodingKeys::lastFlower, value.lastFlower);
  in.read(CodingKeys::lastWidth, value.lastWidth);
  in.read(CodingKeys::lastHeight, value.lastHeight);
}

}  // namespace brisvale
