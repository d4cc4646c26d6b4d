/*
 * Tests the gift steps, codes 16 to 21, which move an egg between games in two phases. A claim is
 * checked with 16 and made with 17; a give is prepared with 18, which writes an identifier to the
 * host's output, and made with 19, which reads it back from the input. Steps 17 and 19 stay
 * pending until 20 commits them or 21 rolls them back, and meanwhile 16 to 19 answer 5. Most
 * comparisons use a text snapshot of the whole game, so a refusal or a rollback has to leave no
 * trace in it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/controller/game_fixture.h"
#include "core/controller/gorsel.h"
#include "core/controller/save_validation.h"
#include "core/save/save_record.h"
#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

const std::string older = "6BA7B810-9DAD-41D1-80B4-00C04FD430C8";
const std::string received = "00000000-0000-4000-8000-000000000001";
// In neither list of the ledger, so a refusal of it has to come from the state of the game.
const std::string fresh = "0F1E2D3C-4B5A-4978-8796-A5B4C3D2E1F0";

// Dereferences the parse result without a check, so it may only be given text that parses.
Uuid uuid(const std::string& text) { return *Uuid::parse(text); }

// A game whose ledger has sent `older` (still outgoing) and received `received`.
struct GiftGame {
  // Declared before the game because members are built in this order and the game's constructor
  // takes the host.
  RecordingHost host;
  Gorsel g;
  explicit GiftGame(bool egg) : g(host, familyGame(egg)) {
    GiftLedger& gifts = g.w.gifts.emplace();
    gifts.sent = {uuid(older)};
    gifts.received = {uuid(received)};
    // An outgoing give blocks steps 18 and 19 with status 5, so tests that give an egg reset this
    // first.
    g.outgoing = uuid(older);
  }
  int32_t step(int32_t code, const std::string& input = "") {
    // The input is replaced on each call, even by an empty string, so no identifier is left over
    // from the step before.
    host.setInput(input);
    return g.event(code, 0, 0);
  }
};

TEST(GorselGifts, AClaimRolledBackLeavesTheGameAsItWas) {
  GiftGame game(false);
  Gorsel& g = game.g;
  const std::string before = stateOf(g);
  // Step 16 passes the same checks as 17 but returns before anything is committed.
  ASSERT_EQ(game.step(16, fresh), 1);
  EXPECT_EQ(stateOf(g), before);  // a check changes nothing

  ASSERT_EQ(game.step(17, fresh), 1);
  ASSERT_TRUE(g.w.brood && g.w.brood->egg);
  EXPECT_EQ(g.w.brood->giftID, uuid(fresh));
  EXPECT_TRUE(g.w.gifts->received.contains(uuid(fresh)));
  // A claim saves the outgoing identifier for a rollback but does not replace it.
  EXPECT_EQ(g.outgoing, uuid(older));
  // While the step is pending no other starts.
  for (const int32_t code : {16, 17, 18, 19}) EXPECT_EQ(game.step(code, fresh), 5) << code;

  ASSERT_EQ(game.step(21), 1);
  EXPECT_EQ(stateOf(g), before);
  // The first rollback used up the saved state, so a second has nothing to restore.
  EXPECT_EQ(game.step(21), 0);
  EXPECT_EQ(stateOf(g), before);
}

TEST(GorselGifts, AGiveRolledBackLeavesTheGameAsItWas) {
  GiftGame game(true);
  Gorsel& g = game.g;
  g.outgoing.reset();
  EXPECT_EQ(game.step(18), 1);
  const std::string prepared = game.host.outputText();
  ASSERT_EQ(prepared.size(), 36u);
  EXPECT_EQ(uuid(prepared).version(), 4);
  // Prepared twice, the egg keeps its identifier.
  EXPECT_EQ(game.step(18), 1);
  // Preparing stores the identifier in the brood, and the second call finds it there instead of
  // drawing new random bytes.
  EXPECT_EQ(game.host.outputText(), prepared);
  // Taken after preparing, because step 18 itself changes the brood. Rolling back the give returns
  // to the prepared egg, identifier included.
  const std::string before = stateOf(g);

  EXPECT_EQ(game.step(19, fresh), 5);  // not the prepared identifier
  ASSERT_EQ(game.step(19, prepared), 1);
  // Only the egg leaves; the brood itself remains.
  EXPECT_FALSE(g.w.brood->egg);
  EXPECT_EQ(g.outgoing, uuid(prepared));
  EXPECT_TRUE(g.w.gifts->sent.contains(uuid(prepared)));
  ASSERT_EQ(game.step(21), 1);
  EXPECT_EQ(stateOf(g), before);
  EXPECT_EQ(game.step(21), 0);

  // Given again and committed: the identifier is forgotten and stays sent.
  ASSERT_EQ(game.step(19, prepared), 1);
  ASSERT_EQ(game.step(20), 1);
  // No give was outgoing before this one, so the commit clears the identifier. The ledger still
  // lists it as sent, which is why the claim below answers 3.
  EXPECT_FALSE(g.outgoing);
  EXPECT_FALSE(g.rollback);
  EXPECT_EQ(game.step(16, prepared), 3);
}

TEST(GorselGifts, ACommittedClaimKeepsAnOlderUnfinishedGive) {
  GiftGame game(false);
  ASSERT_EQ(game.step(17, fresh), 1);
  ASSERT_EQ(game.step(20), 1);
  // The state saved by the claim contained an outgoing give, and in that case the commit leaves
  // the identifier in place.
  EXPECT_EQ(game.g.outgoing, uuid(older));
  // The claimed egg is there now, which alone would give 2, but the received list is looked at
  // first.
  EXPECT_EQ(game.step(16, fresh), 4);
  // With nothing pending, a commit completes the interrupted give.
  ASSERT_EQ(game.step(20), 1);
  EXPECT_FALSE(game.g.outgoing);
}

TEST(GorselGifts, AClaimIntoAWorldWithoutALedgerCreatesOne) {
  RecordingHost host;
  Gorsel g(host, familyGame(false));
  host.setInput(fresh);
  ASSERT_EQ(g.event(17, 0, 0), 1);
  ASSERT_TRUE(g.w.gifts);
  EXPECT_EQ(g.w.gifts->received, std::set<Uuid>{uuid(fresh)});
  EXPECT_TRUE(g.w.gifts->sent.empty());
  ASSERT_EQ(g.event(21, 0, 0), 1);
  // The rollback brings back the absence of a ledger, not an empty one; the same goes for the
  // brood.
  EXPECT_FALSE(g.w.gifts);
  EXPECT_FALSE(g.w.brood);
}

// Several rows have more than one reason to refuse and so fix the order of the checks. A sent
// identifier answers 3 although an egg is present, and an unreadable one answers 5 while editing,
// because the state of the game is checked before the input.
TEST(GorselGifts, EveryRefusalHasItsStatusAndChangesNothing) {
  struct Case {
    const char* name;
    bool egg;
    // A plain function pointer, so the setups cannot capture anything and work only on the game
    // they are given.
    void (*setup)(GiftGame&);
    int32_t code;
    std::string input;
    int32_t status;
  };
  const auto none = [](GiftGame&) {};
  const std::vector<Case> cases = {
      {"a sent identifier while the grassland has an egg", true, none, 16, older, 3},
      {"a sent identifier to claim", true, none, 17, older, 3},
      {"a received identifier", false, none, 16, received, 4},
      {"an egg already there", true, none, 16, fresh, 2},
      {"an egg already there, to claim", true, none, 17, fresh, 2},
      {"a family in grief", false,
       [](GiftGame& game) { game.g.w.broodOrNew().setAct(BroodAct::mourn); }, 17, fresh, 5},
      {"no living hero", false, [](GiftGame& game) { game.g.w.hero()->food = 0; }, 16, fresh, 5},
      {"lower case", false, none, 16, "0f1e2d3c-4b5a-4978-8796-a5b4c3d2e1f0", 6},
      {"an empty input", false, none, 17, "", 6},
      {"while editing, before the identifier", false, [](GiftGame& game) { game.g.editing = true; },
       19, "nonsense", 5},
      {"while the hero is dragged", false, [](GiftGame& game) { game.g.event(2, 500, 40); }, 16,
       fresh, 5},
      {"a give, malformed", true, none, 19, "nonsense", 6},
      {"a give of a sent identifier while another is outgoing", true, none, 19, older, 3},
      {"a give while another is outgoing", true,
       [](GiftGame& game) { game.g.w.brood->giftID = uuid(fresh); }, 19, fresh, 5},
      {"a give of an unprepared egg", true, [](GiftGame& game) { game.g.outgoing.reset(); }, 19,
       fresh, 5},
      {"a give without an egg", false,
       [](GiftGame& game) {
         // With the outgoing give cleared and the identifier matching, the absent egg is the one
         // reason left.
         game.g.outgoing.reset();
         game.g.w.broodOrNew().giftID = uuid(fresh);
       },
       19, fresh, 5},
      {"preparing while another is outgoing", true, none, 18, "", 5},
      {"preparing an egg that cannot be taken", true,
       [](GiftGame& game) {
         game.g.outgoing.reset();
         game.g.w.brood->egg->setPlace(Egg::Place::falling);
       },
       18, "", 5},
      {"preparing an egg whose identifier was sent", true,
       [](GiftGame& game) {
         game.g.outgoing.reset();
         game.g.w.brood->giftID = uuid(older);
       },
       18, "", 3},
      {"preparing without a random source", true,
       [](GiftGame& game) {
         // The egg has no identifier yet, so step 18 needs random bytes; it fails before storing
         // or writing anything.
         game.g.outgoing.reset();
         game.host.randomFails = true;
       },
       18, "", 0},
      {"a claim whose brood cannot be written", false,
       [](GiftGame& game) {
         // Infinity cannot be encoded, and the brood is encoded for the rollback before the egg is
         // placed, so the claim fails with the world untouched.
         game.g.w.broodOrNew().elapsed = std::numeric_limits<double>::infinity();
       },
       17, fresh, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GiftGame game(c.egg);
    c.setup(game);
    // A marker in the output shows that a refused step neither writes nor clears it.
    game.host.OUTPUT = {'x'};
    const std::string before = stateOf(game.g);
    const std::optional<Brood> brood = game.g.w.brood;
    EXPECT_EQ(game.step(c.code, c.input), c.status);
    EXPECT_EQ(stateOf(game.g), before);
    EXPECT_EQ(game.g.w.brood.has_value(), brood.has_value());
    EXPECT_EQ(game.host.outputText(), "x");
  }
}

TEST(GorselGifts, ARollbackThatCannotBeReadKeepsTheBrood) {
  GiftGame game(false);
  ASSERT_EQ(game.step(17, fresh), 1);
  // Text that breaks off inside a string, so decoding fails. The rollback then returns before it
  // touches the brood, the ledger or the pending state.
  game.g.rollback->brood = {'{', '"'};
  const std::string during = stateOf(game.g);
  EXPECT_EQ(game.step(21), 0);
  EXPECT_EQ(stateOf(game.g), during);
  EXPECT_TRUE(game.g.w.brood->egg);
}

TEST(GorselGifts, AGiveIsNotRolledBackIntoASuccession) {
  // The hero died after the give: a succession has no place for the egg, so
  // the give stands and the game still saves a text that start accepts.
  GiftGame game(true);
  Gorsel& g = game.g;
  g.outgoing.reset();
  ASSERT_EQ(game.step(18), 1);
  ASSERT_EQ(game.step(19, game.host.outputText()), 1);
  // Reaping the exhausted hero begins the succession, and that together with the egg in the saved
  // brood makes step 21 refuse.
  g.w.hero()->stamina = 0;
  g.w.reapAnimals();
  ASSERT_TRUE(g.w.legacy);
  const std::string during = stateOf(g);
  EXPECT_EQ(game.step(21), 0);
  EXPECT_EQ(stateOf(g), during);
  // If writing fails, the empty string takes its place and the reading is expected to fail.
  const std::optional<Save> saved =
      readSaveText(writeSaveText({g.w, 0, false, g.outgoing}).value_or(""));
  ASSERT_TRUE(saved);
  EXPECT_TRUE(validateSave(*saved));
}

}  // namespace
}  // namespace brisvale
