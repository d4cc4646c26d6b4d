/*
 * Pins the save text in both directions, with one full fixture world as the base. Two table-driven
 * tests make a single edit to that text and read the result, expecting either a refusal or a
 * certain value in the Save. Reading judges form more than meaning, so a well-formed version 4
 * belongs with the accepted edits. The round trip is judged by comparing text, so a field that
 * comes back changed shows up when the world is written again.
 */
#include "core/save/save_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/testing/fixture_worlds.h"
#include "core/testing/json_edit.h"

namespace brisvale {
namespace {

// Shared by the fixture text and the expected values, so both sides of a comparison use the same
// UUID.
const Uuid outgoingId = fixtureOutgoing();

// Returns a copy of a text that is built on the first call and kept for later ones, so each edit
// starts from the same untouched fixture.
std::string fixtureText() {
  static const std::string text = [] {
    // LiveSave holds references to the world and to outgoing, so both need to live until the write
    // is done; the finished string borrows nothing from them.
    const World world = fullFixtureWorld();
    const std::optional<Uuid> outgoing = outgoingId;
    return writeSaveText({world, 2, true, outgoing}).value();
  }();
  return text;
}

TEST(SaveRecord, WritesVersion3AndTheControllerFields) {
  const std::string text = fixtureText();
  // The empty path means the record itself, and the expected names stand in the order in which
  // encode writes them.
  EXPECT_EQ(memberNames(text, ""), "version world brush economical outgoing");
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // check.
  EXPECT_EQ(text.rfind("{\"version\":3,\"world\":{", 0), 0u);
  // The pattern runs through to a closing brace, which fixes these three members as neighbours,
  // and it expects the UUID in upper case.
  EXPECT_NE(text.find(",\"brush\":2,\"economical\":true,\"outgoing\":\"6BA7B810-9DAD-41D1-80B4-"
                      "00C04FD430C8\"}"),
            std::string::npos);
  // The search covers string values as well, so a fixture name with a space in it would fail here.
  EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos);
  // No outgoing gift: no key at all.
  const World world = bareFixtureWorld();
  // The nullopt turns into a temporary optional that lives until the end of the statement, so the
  // reference in LiveSave holds throughout the write.
  const std::string plain = writeSaveText({world, 0, false, std::nullopt}).value();
  EXPECT_EQ(memberNames(plain, ""), "version world brush economical");

  const std::optional<Save> back = readSaveText(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->version, 3);
  EXPECT_EQ(back->brush, 2);
  EXPECT_TRUE(back->economical);
  EXPECT_EQ(back->outgoing, outgoingId);
  const std::optional<Uuid> outgoing = outgoingId;
  // Equal text shows that what was written of the world came back, without comparing two worlds
  // member by member. Only the world is taken from the read record; the other three were compared
  // just above.
  EXPECT_EQ(writeSaveText({*back->world, 2, true, outgoing}), text);
}

// One change each to the fixture text that makes the whole reading fail.
TEST(SaveRecord, OneFieldChangesThatFailTheReading) {
  // Several numbers sit just past a limit: 2147483648 is 2^31, one more than an int32 holds,
  // -2147483649 is one below its lowest value, 18446744073709551616 is 2^64, one more than a
  // uint64 holds, and 1e400 is beyond the largest double, about 1.8e308. Integers are refused by
  // their spelling too: 1e3 fails for count though it equals 1000, and 18446744073709551615.0
  // fails for the seed though its value would fit.
  const struct {
    // Dots separate the steps down from the record and a number is an array position, so
    // world.ledges.1.rock is the rock of the second ledge.
    const char* path;
    // Holds raw JSON, so a string brings its own quotation marks: version fails with "3" in
    // quotes, where a bare 3 would read.
    std::optional<std::string_view> value;  // none: the key is removed
  } rows[] = {
      // The save record and the common rules.
      {"economical", std::nullopt},
      {"economical", "null"},
      {"economical", "1"},
      {"version", "\"3\""},
      {"version", "3.5"},
      {"version", "2147483648"},
      {"brush", "-2147483649"},
      {"outgoing", "\"6ba7b810-9dad-41d1-80b4-00c04fd430c\""},
      {"outgoing", "\"{6BA7B810-9DAD-41D1-80B4-00C04FD430C8}\""},
      {"world", "null"},
      {"world", "[]"},
      // World, stream and gift ledger.
      {"world.width", "\"600\""},
      {"world.width", "1e400"},
      {"world.count", "1e3"},
      {"world.rng", "42"},
      {"world.rng.seed", "-1"},
      {"world.rng.seed", "1.5"},
      {"world.rng.seed", "18446744073709551616"},
      {"world.rng.seed", "18446744073709551615.0"},
      {"world.ledges", std::nullopt},
      {"world.ledges", "{}"},
      {"world.dragging", "\"false\""},
      {"world.spawns", std::nullopt},
      {"world.nextExit", std::nullopt},
      {"world.lineage", "5"},
      {"world.growthMeals", "2.5"},
      {"world.gifts.sent", std::nullopt},
      {"world.gifts.received", "null"},
      {"world.gifts.sent", "[1]"},
      {"world.gifts.sent", "[\"not a uuid\"]"},
      {"world.gifts.pending.directory", "\"no url\""},
      {"world.gifts.pending.priorBrood", "\"bnVsbA\""},
      {"world.gifts.pending.fingerprint", "\"AAEC/v8\\n\""},
      {"world.gifts.pending.width", std::nullopt},
      // Entity records.
      {"world.ledges.0.lastHit", std::nullopt},
      {"world.ledges.0.growth", "[0.5,\"1\"]"},
      {"world.ledges.1.rock", "0"},
      {"world.animals.0.face", std::nullopt},
      {"world.animals.0.id", "3.5"},
      {"world.animals.0.species", "\"Wolf\""},
      {"world.animals.0.species", "\"wolf \""},
      {"world.animals.0.species", "\"\""},
      {"world.animals.0.species", "2"},
      {"world.animals.0.pose", "\"Fall\""},
      {"world.animals.0.landed", "\"0\""},
      {"world.sparks.0.style", "\"Wool\""},
      {"world.sparks.0.total", std::nullopt},
      {"world.stones.0.hits", "[3.5]"},
      {"world.meat.0.life", "null"},
      {"world.legacy.elapsed", std::nullopt},
      // Lineage records.
      {"world.brood.witnesses", std::nullopt},
      {"world.brood.witnesses", "null"},
      {"world.brood.fallingNest.vy", std::nullopt},
      {"world.brood.fallingNest.nest.support", std::nullopt},
      {"world.brood.nest.pieces", "4.5"},
      {"world.brood.nest", "[]"},
      {"world.brood.act", "\"ReturnNest\""},
      {"world.brood.act", "\"returnnest\""},
      {"world.brood.act", "\"return_nest\""},
      {"world.brood.act", "\"returnToShell \""},
      {"world.brood.act", "\"\""},
      {"world.brood.egg.place", "\"Held\""},
      {"world.brood.egg.place", "\"sky\""},
      {"world.brood.egg.guarded", "\"false\""},
      {"world.brood.giftID", "\"0F1E2D3C-4B5A-4978-8796-A5B4C3D2E1F\""},
      {"world.brood.recurringRage", "1"},
      // Talents records.
      {"world.talents.echoes", std::nullopt},
      {"world.talents.fleece", std::nullopt},
      {"world.talents.flowers.0.tint", "0.5"},
      {"world.talents.tufts.0.tucked", "0"},
      {"world.talents.tufts.1.tucked", "1"},
      {"world.talents.work.kind", "\"Digging\""},
      {"world.talents.work.kind", "\"howling \""},
      {"world.talents.species", "\"Dragon\""},
      {"world.talents.lastFlower", "{\"x\":1,\"y\":2,\"born\":3}"},
  };
  // The unedited text has to read first; otherwise each row below could pass for a reason that has
  // nothing to do with its edit.
  ASSERT_TRUE(readSaveText(fixtureText()).has_value());
  // For a required member, leaving it out and writing null both fail, as the economical rows show.
  // Enumerator names must match to the letter, so "Wolf", "wolf " and the empty string fail where
  // "wolf" reads. Booleans take neither numbers nor strings: 1 and "false" are both refused.
  for (const auto& row : rows) {
    // Names the edit in a failure message, since the rows share one assertion.
    SCOPED_TRACE(std::string(row.path) + " = " + std::string(row.value.value_or("(absent)")));
    // Each row edits its own copy, so the changes do not add up.
    EXPECT_FALSE(readSaveText(withMember(fixtureText(), row.path, row.value)).has_value());
  }
}

// One change each that still reads, and what it reads as; some of these
// only start refuses.
TEST(SaveRecord, OneFieldChangesThatReadAndWhatTheyReadAs) {
  // An optional member reads as none both when its key is absent and when it is null, which is
  // different from a zero, false or empty value: growthMeals of 0 is kept as 0, and an empty
  // fingerprint is present but has no bytes. Well-formed numbers read without a range check, such
  // as a duration of -1. A double may be spelled 600.0, and the two spellings of one UUID in sent,
  // upper and lower case, become a single element of the set.
  const struct {
    // The path may name a member the fixture lacks: the two extra rows add a key, at the top and
    // inside the world, and reading passes over it.
    const char* path;
    std::optional<std::string_view> value;
    // Runs only on a record that was read, so it can dereference the world at once. Following
    // gifts, pending or work without a check relies on the full fixture having them; a row that
    // removes one of these looks no deeper than the removed member.
    std::function<bool(const Save&)> holds;
  } rows[] = {
      {"version", "4", [](const Save& s) { return s.version == 4; }},
      {"brush", "7", [](const Save& s) { return s.brush == 7; }},
      {"outgoing", "null", [](const Save& s) { return !s.outgoing; }},
      {"outgoing", "\"6ba7b810-9dad-41d1-80b4-00c04fd430c8\"",
       [](const Save& s) { return s.outgoing == outgoingId; }},
      {"extra", "{\"a\":[1,null]}", [](const Save& s) { return s.version == 3; }},
      {"world.extra", "1", [](const Save& s) { return s.world->count == 9; }},
      {"world.width", "600.0", [](const Save& s) { return s.world->width == 600; }},
      {"world.now", "1e-7", [](const Save& s) { return s.world->now == 1e-7; }},
      {"world.growthMeals", std::nullopt, [](const Save& s) { return !s.world->growthMeals; }},
      {"world.growthMeals", "0", [](const Save& s) { return s.world->growthMeals == 0; }},
      {"world.nextGrowthMeal", "null", [](const Save& s) { return !s.world->nextGrowthMeal; }},
      {"world.lineage", std::nullopt, [](const Save& s) { return !s.world->lineage; }},
      {"world.lineage", "\"\\u5c0f\\/\\u9f99\"",
       [](const Save& s) { return s.world->lineage == "小/龙"; }},
      {"world.legacy", std::nullopt, [](const Save& s) { return !s.world->legacy; }},
      {"world.brood", "null", [](const Save& s) { return !s.world->brood; }},
      {"world.talents", std::nullopt, [](const Save& s) { return !s.world->talents; }},
      {"world.gifts", std::nullopt, [](const Save& s) { return !s.world->gifts; }},
      {"world.gifts.pending", std::nullopt, [](const Save& s) { return !s.world->gifts->pending; }},
      {"world.gifts.pending.height", std::nullopt,
       [](const Save& s) { return !s.world->gifts->pending->height; }},
      {"world.gifts.pending.fingerprint", "\"\"",
       [](const Save& s) { return s.world->gifts->pending->fingerprint->empty(); }},
      {"world.gifts.sent",
       "[\"6BA7B810-9DAD-41D1-80B4-00C04FD430C8\",\"6ba7b810-9dad-41d1-80b4-00c04fd430c8\"]",
       [](const Save& s) { return s.world->gifts->sent == std::set<Uuid>{outgoingId}; }},
      {"world.gifts.received", "[]",
       [](const Save& s) { return s.world->gifts->received.empty(); }},
      {"world.dragging", "true", [](const Save& s) { return s.world->dragging; }},
      {"world.ledges", "[]", [](const Save& s) { return s.world->ledges.empty(); }},
      {"world.ledges.1.growth", "[0.5,0.25]",
       [](const Save& s) { return s.world->ledges[1]->growth.size() == 2; }},
      {"world.ledges.0.x", "0.001", [](const Save& s) { return s.world->ledges[0]->x == 0.001; }},
      {"world.animals.0.landed", std::nullopt,
       [](const Save& s) { return !s.world->animals[0]->landed; }},
      {"world.animals.1.flight", "null",
       [](const Save& s) { return !s.world->animals[1]->flight; }},
      {"world.animals.0.target", std::nullopt,
       [](const Save& s) { return !s.world->animals[0]->target; }},
      {"world.animals.0.face", "0.5",
       [](const Save& s) { return s.world->animals[0]->face == 0.5; }},
      {"world.animals.0.species", "\"wolf\"",
       [](const Save& s) { return s.world->animals[0]->species == Species::wolf; }},
      {"world.animals.0.pose", "\"fall\"",
       [](const Save& s) { return s.world->animals[0]->pose == Pose::fall; }},
      {"world.sparks.0.style", "\"wool\"",
       [](const Save& s) { return s.world->sparks[0].style == Spark::Style::wool; }},
      {"world.sparks.0.total", "0", [](const Save& s) { return s.world->sparks[0].total == 0; }},
      {"world.stones.0.hits", "[]", [](const Save& s) { return s.world->stones[0]->hits.empty(); }},
      {"world.legacy.heir", "null", [](const Save& s) { return !s.world->legacy->heir; }},
      {"world.brood.recurringRage", std::nullopt,
       [](const Save& s) { return !s.world->brood->recurringRage; }},
      {"world.brood.recurringRage", "false",
       [](const Save& s) { return s.world->brood->recurringRage == false; }},
      {"world.brood.egg.guarded", std::nullopt,
       [](const Save& s) { return !s.world->brood->egg->guarded; }},
      {"world.brood.egg.guarded", "true",
       [](const Save& s) { return s.world->brood->egg->guarded == true; }},
      {"world.brood.egg.place", "\"held\"",
       [](const Save& s) { return s.world->brood->egg->place == Egg::Place::held; }},
      {"world.brood.egg", std::nullopt, [](const Save& s) { return !s.world->brood->egg; }},
      {"world.brood.act", "\"returnToShell\"",
       [](const Save& s) { return s.world->brood->act == BroodAct::returnToShell; }},
      {"world.brood.act", "\"returnNest\"",
       [](const Save& s) { return s.world->brood->act == BroodAct::returnNest; }},
      {"world.brood.witnesses", "[]",
       [](const Save& s) { return s.world->brood->witnesses.empty(); }},
      {"world.brood.nest.pieces", "7",
       [](const Save& s) { return s.world->brood->nest->pieces == 7; }},
      {"world.brood.nest.support", "99",
       [](const Save& s) { return s.world->brood->nest->support == 99; }},
      {"world.brood.giftID", "\"0f1e2d3c-4b5a-4978-8796-a5b4c3d2e1f0\"",
       [](const Save& s) {
         // The edit gives the UUID in lower case and text() returns upper case, so the case of the
         // input is not kept.
         return s.world->brood->giftID->text() == "0F1E2D3C-4B5A-4978-8796-A5B4C3D2E1F0";
       }},
      {"world.talents.work", "null", [](const Save& s) { return !s.world->talents->work; }},
      {"world.talents.work.item", std::nullopt,
       [](const Save& s) { return !s.world->talents->work->item; }},
      {"world.talents.work.duration", "-1",
       [](const Save& s) { return s.world->talents->work->duration == -1; }},
      {"world.talents.owner", std::nullopt, [](const Save& s) { return !s.world->talents->owner; }},
      {"world.talents.prey", "null", [](const Save& s) { return !s.world->talents->prey; }},
      {"world.talents.lastFlower", std::nullopt,
       [](const Save& s) { return !s.world->talents->lastFlower; }},
      {"world.talents.echoes.0.tint", "-1",
       [](const Save& s) { return s.world->talents->echoes[0].tint == -1; }},
      {"world.talents.flowers.0.tint", "-1",
       [](const Save& s) { return s.world->talents->flowers[0].tint == -1; }},
      {"world.talents.species", "\"dragon\"",
       [](const Save& s) { return s.world->talents->species == Species::dragon; }},
      {"world.talents.pack", "[]", [](const Save& s) { return s.world->talents->pack.empty(); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.path) + " = " + std::string(row.value.value_or("(absent)")));
    const std::string text = withMember(fixtureText(), row.path, row.value);
    const std::optional<Save> save = readSaveText(text);
    // A row that does not read ends the whole test here, because the steps below need a record to
    // look into.
    ASSERT_TRUE(save.has_value());
    EXPECT_TRUE(row.holds(*save));
    // Unknown keys are not kept: the next save no longer holds them.
    const std::string again =
        writeSaveText({*save->world, save->brush, save->economical, save->outgoing}).value();
    // This matters for the two rows that add an extra key. It also needs the fixture to be free of
    // that word, since it searches the whole text and not just the keys.
    EXPECT_EQ(again.find("extra"), std::string::npos);
  }
}

// Texts that fail as a whole, rather than through one edited member.
TEST(SaveRecord, TextsThatAreNoSaveRecord) {
  // These cover no value at all, a value that is no object, an object without the required
  // members, a key in the wrong case, words after the document and a comment, which JSON does not
  // have.
  for (const char* text : {"", " ", "[]", "{}", "null", "{\"Version\":3}", "{\"version\":3} x",
                           "{\"version\":3 /* */}"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(readSaveText(text).has_value());
  }
  const std::string text = fixtureText();
  // White space after the record is allowed, though the writer never adds it.
  EXPECT_TRUE(readSaveText(text + " \r\n\t").has_value());
  // Dropping one character removes the record's closing brace, so a save cut short by even a
  // single byte is refused and not read in part.
  EXPECT_FALSE(readSaveText(text.substr(0, text.size() - 1)).has_value());
}

}  // namespace
}  // namespace brisvale
