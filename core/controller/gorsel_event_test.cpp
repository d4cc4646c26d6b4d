/*
 * Drives the game controller through numbered events and checks the status and the effect of each.
 * The first test is a table: each row gets its own host and game, prepares them, takes a text
 * snapshot, sends one event and then either runs its own check or demands an unchanged snapshot.
 * The other tests send sequences in which the order matters, because a move or release acts on
 * what an earlier press grabbed or began. Text such as a new name does not travel in the event's
 * arguments but through the host's input buffer, which has to be filled first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/controller/game_fixture.h"
#include "core/controller/gorsel.h"
#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

// NaN fails every ordered comparison, so a clamp and a range check can treat it differently. The
// rows fix the outcome code by code: hold progress takes NaN as 1, while a guide page refuses it.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

using Prepare = std::function<void(Gorsel&)>;
using Check = std::function<void(Gorsel&)>;

void noSetup(Gorsel&) {}
void morphing(Gorsel& g) { g.scene.morph = MorphSequence{Species::sheep, 0.5}; }
// Sets the flag directly instead of sending event 0, so the welcome hint and the hover stay as the
// row prepared them.
void openEditor(Gorsel& g) { g.editing = true; }
// The hero stands at (500, 24), so this press leaves a grab offset of (0, 16) that later moves
// subtract. A failed ASSERT here leaves just this helper; the row that called it still runs on.
void dragHero(Gorsel& g) { ASSERT_EQ(g.event(2, 500, 40), 1); }
// The egg lies at (600, 24), which again gives an offset of (0, 16).
void holdEgg(Gorsel& g) { ASSERT_EQ(g.event(3, 600, 40), 1); }

// The toolbar of the 1000 x 600 world spans x 217 to 783 from y 509; its
// slots start at x 227 + 64 k (13 more from slot 5), 61 wide (the done
// button 86) and 56 high from y 518.
constexpr CGPoint toolbarGap{550, 540};  // between slots 4 and 5
// Slot 2 starts at 227 + 2 * 64 = 355 and is 61 wide, so 385 is close to its middle; 546 is
// halfway between 518 and 574.
constexpr CGPoint dropSlot{385, 546};
// Slot 7 starts at 227 + 7 * 64 + 13 = 688, and half of the 86 wide button leads to 731. Tool
// command 7 closes the editor as well.
constexpr CGPoint doneSlot{731, 546};

TEST(GorselEvent, EveryCodeActsOrIsRefusedWithItsStatus) {
  struct Row {
    std::string name;
    Prepare setup;
    int32_t code;
    // The meaning depends on the code: a pointer position for 2 to 5 and 12, a width and height
    // for 14, and otherwise a single value in a.
    double a, b;
    int32_t status;
    Check check;  // none: the game is exactly as before
  };
  std::vector<Row> rows = {
      {"code 22", noSetup, 22, 1, 1, 0, nullptr},
      {"code -1", noSetup, -1, 1, 1, 0, nullptr},
      {"opening during a transformation", morphing, 0, 1, 0, 0, nullptr},
      {"opening with NaN during a transformation", morphing, 0, nan, 0, 0, nullptr},
      {"closing during a transformation",
       [](Gorsel& g) {
         // Opening is refused during a transformation but closing is not, so an editor that is
         // already open can still be left.
         morphing(g);
         g.editing = true;
       },
       0, 0, 0, 1, [](Gorsel& g) { EXPECT_FALSE(g.editing); }},
      {"opening clears the welcome hint and the hover",
       [](Gorsel& g) {
         // Both are set beforehand, since otherwise the check could not tell clearing from never
         // having been set.
         g.scene.welcome = 5;
         g.scene.hover = true;
       },
       0, 1, 0, 1,
       [](Gorsel& g) {
         EXPECT_TRUE(g.editing);
         EXPECT_EQ(g.scene.welcome, 0);
         EXPECT_FALSE(g.scene.hover);
       }},
      {"a press while a stroke has begun",
       [](Gorsel& g) {
         openEditor(g);
         // The stroke is begun on the editor itself, so the press in this row is the second one
         // and has to be refused.
         g.editor.begin(100, 300);
       },
       2, 400, 300, 0, nullptr},
      {"a press while the hero is dragged", dragHero, 3, 600, 40, 0, nullptr},
      {"a press during a transformation", morphing, 2, 500, 40, 0, nullptr},
      {"a press in the toolbar between buttons",
       [](Gorsel& g) {
         openEditor(g);
         // A tool is chosen in advance so that a press wrongly counted for a neighbouring slot
         // would show as a changed tool.
         g.editor.tool = Brush::stone;
         g.scene.welcome = 3;
       },
       2, toolbarGap.x, toolbarGap.y, 1,
       [](Gorsel& g) {
         EXPECT_TRUE(g.editing);
         EXPECT_EQ(g.editor.tool, Brush::stone);
         // The toolbar swallows the press: it succeeds and clears the hint, yet no stroke starts
         // underneath.
         EXPECT_FALSE(g.editor.start);
         EXPECT_EQ(g.scene.welcome, 0);
       }},
      {"a press on the egg in the editor hits the toolbar too", openEditor, 3, dropSlot.x,
       dropSlot.y, 1,
       [](Gorsel& g) {
         // Code 3 goes to the toolbar while the editor is open, so it selects the tool of slot 2
         // and leaves the egg alone.
         EXPECT_EQ(g.editor.tool, Brush::drop);
         EXPECT_FALSE(g.w.eggIsHeld());
       }},
      {"a press on the done button closes the editor", openEditor, 2, doneSlot.x, doneSlot.y, 1,
       [](Gorsel& g) { EXPECT_FALSE(g.editing); }},
      {"a press outside the toolbar begins a stroke", openEditor, 2, 300, 100, 1,
       [](Gorsel& g) {
         EXPECT_EQ(g.editor.start, (CGPoint{300, 100}));
       }},
      {"a press on the hero grabs it", noSetup, 2, 505, 34, 1,
       [](Gorsel& g) {
         EXPECT_TRUE(g.w.dragging);
         // The offset is the pointer minus the hero's position: 505 - 500 = 5 and 34 - 24 = 10.
         // Keeping it stops the hero from jumping to the pointer on the first move.
         EXPECT_EQ(g.offset, (CGPoint{5, 10}));
         EXPECT_EQ(g.point, (CGPoint{505, 34}));
       }},
      {"a press without a hero", [](Gorsel& g) { g.w.hero()->hero = false; }, 2, 505, 34, 0,
       [](Gorsel& g) { EXPECT_FALSE(g.w.dragging); }},
      {"a press on an egg that cannot be taken",
       [](Gorsel& g) { g.w.brood->egg->setPlace(Egg::Place::falling); }, 3, 600, 40, 0,
       [](Gorsel& g) {
         EXPECT_FALSE(g.pickup);
         EXPECT_FALSE(g.w.eggIsHeld());
       }},
      {"a press on the egg picks it up", noSetup, 3, 603, 44, 1,
       [](Gorsel& g) {
         EXPECT_TRUE(g.w.eggIsHeld());
         // This has to be an ASSERT, because the next lines dereference the pickup.
         ASSERT_TRUE(g.pickup);
         // The pickup records where the egg lay and whether it was guarded, which is what a cancel
         // later needs to restore it.
         EXPECT_EQ(g.pickup->place, Egg::Place::ground);
         EXPECT_EQ(g.pickup->guarded, true);
         EXPECT_EQ(g.offset, (CGPoint{3, 20}));
       }},
      {"a move drags the hero", dragHero, 4, 700, 140, 1,
       [](Gorsel& g) {
         EXPECT_EQ(g.w.hero()->x, 700);
         // The grab offset is taken off again: 140 - 16 = 124.
         EXPECT_EQ(g.w.hero()->y, 124);
       }},
      {"a move drags the held egg", holdEgg, 4, 700, 216, 1,
       [](Gorsel& g) {
         EXPECT_EQ(g.w.brood->egg->x, 700);
         // 216 - 16 = 200, by the same rule as for the hero.
         EXPECT_EQ(g.w.brood->egg->y, 200);
       }},
      {"a release drops the hero", dragHero, 5, 500, 40, 1,
       [](Gorsel& g) { EXPECT_FALSE(g.w.dragging); }},
      {"a release lets the egg go", holdEgg, 5, 600, 40, 1,
       [](Gorsel& g) {
         EXPECT_FALSE(g.w.eggIsHeld());
         EXPECT_FALSE(g.pickup);
       }},
      {"a tool command outside the editor", noSetup, 6, 2, 0, 1, nullptr},
      {"a tool command in the editor", openEditor, 6, 2, 0, 1,
       [](Gorsel& g) { EXPECT_EQ(g.editor.tool, Brush::drop); }},
      {"tool command 5 while a stroke is drawn",
       [](Gorsel& g) {
         openEditor(g);
         g.editor.tool = Brush::stone;
         g.editor.begin(200, 300);
         g.editor.end(450, 300);
         // The world starts with one ledge, so the finished stroke makes two. The count is
         // asserted because the check relies on it.
         ASSERT_EQ(g.w.ledges.size(), 2u);
         // This second stroke is left unfinished, so the command meets both a stroke in progress
         // and a completed one.
         g.editor.begin(100, 400);
       },
       6, 5, 0, 1,
       [](Gorsel& g) {
         // Command 5 drops the unfinished stroke and also undoes the completed one, which moves to
         // the redo stack: two ledges become one.
         EXPECT_FALSE(g.editor.start);
         EXPECT_EQ(g.w.ledges.size(), 1u);
         EXPECT_EQ(g.editor.redoStack.size(), 1u);
       }},
      {"tool command 7 closes the editor", openEditor, 6, 7, 0, 1,
       [](Gorsel& g) { EXPECT_FALSE(g.editing); }},
      {"tool command 2.9 is 2", openEditor, 6, 2.9, 0, 1,
       [](Gorsel& g) { EXPECT_EQ(g.editor.tool, Brush::drop); }},
      {"undo outside the editor", noSetup, 7, 0, 0, 1, nullptr},
      {"hover while input is possible", noSetup, 9, 1, 0, 1,
       [](Gorsel& g) { EXPECT_TRUE(g.scene.hover); }},
      {"hover while editing", openEditor, 9, 1, 0, 1,
       [](Gorsel& g) { EXPECT_FALSE(g.scene.hover); }},
      {"hold progress 1.7", noSetup, 11, 1.7, 0, 1, [](Gorsel& g) { EXPECT_EQ(g.press, 1); }},
      {"hold progress -3", [](Gorsel& g) { g.press = 0.5; }, 11, -3, 0, 1,
       [](Gorsel& g) { EXPECT_EQ(g.press, 0); }},
      {"hold progress NaN", noSetup, 11, nan, 0, 1, [](Gorsel& g) { EXPECT_EQ(g.press, 1); }},
      {"a pointer without a press", noSetup, 12, 30, 40, 1,
       [](Gorsel& g) {
         EXPECT_EQ(g.point, (CGPoint{30, 40}));
       }},
      {"guide page 2.9", noSetup, 13, 2.9, 0, 1, [](Gorsel& g) { EXPECT_EQ(g.page, 2); }},
      {"guide page -0.5", [](Gorsel& g) { g.page = 1; }, 13, -0.5, 0, 1,
       [](Gorsel& g) { EXPECT_EQ(g.page, 0); }},
      {"guide page 1e300", noSetup, 13, 1e300, 0, 1, [](Gorsel& g) { EXPECT_EQ(g.page, 2); }},
      {"guide page NaN", [](Gorsel& g) { g.page = 1; }, 13, nan, 0, 0, nullptr},
      {"a resize ends the drag", dragHero, 14, 1200, 700, 1,
       [](Gorsel& g) {
         EXPECT_FALSE(g.w.dragging);
         EXPECT_EQ(g.w.width, 1200);
         // The ground has to follow the new width, not just the stored size.
         EXPECT_EQ(g.w.ground().end, 1200);
       }},
      {"a transformation of a fractional id",
       [](Gorsel& g) { g.w.hero()->species = Species::sheep; }, 10, 2.5, 0, 0, nullptr},
      {"a transformation of a dragon", noSetup, 10, 2, 0, 0, nullptr},
      {"a transformation while editing",
       [](Gorsel& g) {
         // The hero starts as a dragon, which is refused by itself. Making it a sheep leaves the
         // open editor as the reason for the refusal.
         g.w.hero()->species = Species::sheep;
         openEditor(g);
       },
       10, 2, 0, 0, nullptr},
      {"a transformation starts",
       [](Gorsel& g) {
         g.w.hero()->species = Species::sheep;
         // Hold progress and hover are set so that the start of the transformation has something
         // to reset.
         g.press = 0.9;
         g.scene.hover = true;
       },
       10, 2, 0, 1,
       [](Gorsel& g) {
         ASSERT_TRUE(g.scene.morph);
         // The old species survives in the sequence alone, since the animal itself is a dragon
         // from the first moment.
         EXPECT_EQ(g.scene.morph->from, Species::sheep);
         EXPECT_EQ(g.w.hero()->species, Species::dragon);
         EXPECT_EQ(g.press, 0);
         EXPECT_FALSE(g.scene.hover);
       }},
      {"a rename of a fractional id", noSetup, 15, 2.5, 0, 0, nullptr},
      {"a rename of NaN", noSetup, 15, nan, 0, 0, nullptr},
      {"a rename while the egg is held", holdEgg, 15, 2, 0, 0, nullptr},
      {"commit with nothing pending", [](Gorsel& g) { g.outgoing = Uuid{}; }, 20, 0, 0, 1,
       [](Gorsel& g) { EXPECT_FALSE(g.outgoing); }},
      {"roll back with nothing pending", noSetup, 21, 0, 0, 0, nullptr},
  };
  // Points and sizes that are not numbers, or too far to be one, change nothing.
  for (const double bad : {nan, inf, -inf}) {
    const std::string value = std::to_string(bad);
    // For codes 4 and 5 a grab is under way, the hero in one row and the egg in the other, so a
    // bad point that got through would have something to move or drop.
    for (const int32_t code : {2, 3, 4, 5, 12}) {
      rows.push_back(
          {"code " + std::to_string(code) + " at x " + value, dragHero, code, bad, 40, 0, nullptr});
      rows.push_back(
          {"code " + std::to_string(code) + " at y " + value, holdEgg, code, 600, bad, 0, nullptr});
    }
    // A deer could transform, so the refusal has to come from the id.
    rows.push_back({"code 10 for " + value, [](Gorsel& g) { g.w.hero()->species = Species::deer; },
                    10, bad, 0, 0, nullptr});
  }
  // Converting a double outside the range of int32_t is undefined in C++, so such values have to
  // be refused before the cast. 2147483648 is the first whole number above that range. Guide pages
  // differ: 1e300 is clamped to page 2.
  for (const double bad : {nan, inf, -inf, 1e300, -3e9, 2147483648.0}) {
    const std::string value = std::to_string(bad);
    rows.push_back({"tool command " + value,
                    [](Gorsel& g) {
                      openEditor(g);
                      g.editor.begin(100, 300);
                    },
                    6, bad, 0, 0, nullptr});
  }
  // Each pair spoils one side and keeps the other at 1000 or 600. Both sides are tried with NaN, a
  // value too small and a value too large.
  for (const auto& [width, height] : std::vector<std::pair<double, double>>{{nan, 600},
                                                                            {1000, nan},
                                                                            {inf, 600},
                                                                            {1e300, 600},
                                                                            {199.9, 600},
                                                                            {1000, 159},
                                                                            {65537, 600},
                                                                            {1000, 65536.5}}) {
    // The hero is being dragged, which an accepted resize would end.
    rows.push_back({"a resize to " + std::to_string(width) + " x " + std::to_string(height),
                    dragHero, 14, width, height, 0, nullptr});
  }

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingHost host;
    // A new game for each row keeps one row's changes out of the next.
    Gorsel g(host, familyGame(), Brush::grass);
    row.setup(g);
    // Taken after the setup, so the comparison covers the event alone.
    const std::string before = stateOf(g);
    EXPECT_EQ(g.event(row.code, row.a, row.b), row.status);
    // A row with its own check skips the snapshot comparison, even if its status is 0; such a row
    // proves just what its check looks at.
    if (row.check)
      row.check(g);
    else
      EXPECT_EQ(stateOf(g), before);
  }
}

TEST(GorselEvent, ACancelPutsThePickedUpEggBackAsItWas) {
  RecordingHost host;
  Gorsel g(host, familyGame());
  // Starts above zero so that the 0 expected at the end means something.
  g.press = 0.4;
  ASSERT_EQ(g.event(3, 600, 40), 1);
  // With the offset of (0, 16) this carries the egg to (760, 284), well away from its place on the
  // ground.
  ASSERT_EQ(g.event(4, 760, 300), 1);
  EXPECT_TRUE(g.w.eggIsHeld());
  ASSERT_EQ(g.event(1, 0, 0), 1);
  // Bound after the cancel and not to be used past the replacement further down, which may free
  // this egg.
  const Egg& egg = *g.w.brood->egg;
  EXPECT_EQ(egg.x, 600);
  EXPECT_EQ(egg.y, groundY);
  // Without speed the egg lies still at its old place instead of falling there from where it was
  // carried.
  EXPECT_EQ(egg.vy, 0);
  EXPECT_EQ(egg.place, Egg::Place::ground);
  EXPECT_EQ(egg.guarded, true);
  EXPECT_FALSE(g.pickup);
  EXPECT_EQ(g.press, 0);

  // An egg that is no longer the one picked up stays where it is.
  ASSERT_EQ(g.event(3, 600, 40), 1);
  // The new egg is held too, so its place does not tell it from the one picked up. A cancel that
  // restored it blindly would move it from 300 to 600.
  g.w.brood->egg = std::make_shared<Egg>(Egg{300, groundY, 0, std::nullopt, Egg::Place::held});
  ASSERT_EQ(g.event(1, 0, 0), 1);
  EXPECT_EQ(g.w.brood->egg->x, 300);
  EXPECT_FALSE(g.pickup);
}

TEST(GorselEvent, AStrokeDrawnThroughEventsCommitsAndAResizeDropsTheHistory) {
  RecordingHost host;
  Gorsel g(host, familyGame(), Brush::stone);
  ASSERT_EQ(g.event(0, 1, 0), 1);
  // The press begins the stroke, the move stretches it and the release turns it into a ledge; sent
  // in another order they would not build one.
  ASSERT_EQ(g.event(2, 200, 300), 1);
  ASSERT_EQ(g.event(4, 450, 300), 1);
  EXPECT_EQ(g.query(1), 1);  // busy while the stroke is drawn
  ASSERT_EQ(g.event(5, 450, 300), 1);
  EXPECT_EQ(g.w.ledges.size(), 2u);
  EXPECT_FALSE(g.editor.start);
  // The whole stroke is one undo step, however many events it took.
  EXPECT_EQ(g.editor.undoStack.size(), 1u);

  ASSERT_EQ(g.event(7, 0, 0), 1);
  EXPECT_EQ(g.w.ledges.size(), 1u);
  ASSERT_EQ(g.event(8, 0, 0), 1);
  EXPECT_EQ(g.w.ledges.size(), 2u);

  // A resize empties both stacks but keeps the tool, the open editor and the ledges already built.
  ASSERT_EQ(g.event(14, 1400, 800), 1);
  EXPECT_EQ(g.editor.tool, Brush::stone);
  EXPECT_TRUE(g.editor.undoStack.empty());
  EXPECT_TRUE(g.editor.redoStack.empty());
  EXPECT_TRUE(g.editing);
  // Undo answers 1 even with an empty history, so the ledge count is what shows that nothing
  // happened.
  ASSERT_EQ(g.event(7, 0, 0), 1);
  EXPECT_EQ(g.w.ledges.size(), 2u);  // nothing left to undo
}

TEST(GorselEvent, RenamingGoesThroughTheHerosLine) {
  RecordingHost host;
  Gorsel g(host, familyGame());
  // Event arguments are doubles, and code 15 refuses an id with a fraction.
  const double id = g.w.hero()->id;
  host.setInput("焰心");
  EXPECT_EQ(g.event(15, id, 0), 1);
  EXPECT_EQ(g.w.lineage, "焰心");
  // The lead byte E7 announces three bytes but only two are there, so the text is not valid UTF-8.
  host.setInput("\xE7\x84");  // cut inside a character
  EXPECT_EQ(g.event(15, id, 0), 0);
  // This text is valid UTF-8; it is the tab, a control character, that gets it refused.
  host.setInput("小\t龙");
  EXPECT_EQ(g.event(15, id, 0), 0);
  EXPECT_EQ(g.w.lineage, "焰心");
  EXPECT_EQ(g.event(15, id + 1, 0), 0);
  // An empty input is a valid request: it removes the name, leaving no value rather than an empty
  // string.
  host.INPUT.clear();
  EXPECT_EQ(g.event(15, id, 0), 1);
  EXPECT_FALSE(g.w.lineage);
}

}  // namespace
}  // namespace brisvale

namespace brisvale {
namespace {

// Finite but absurd pointer positions reach the editor, the drag and the egg
// unchecked; every brush must take them without ending the game.
TEST(GorselEvent, FarPointsThroughEveryBrushAndGrab) {
  // Each x meets each y, which makes 36 points for a brush. Squaring 1e300 overflows a double to
  // infinity, so even a finite point can produce infinite distances.
  const double far[] = {1e300, -1e300, 1e15, -1e15, 65536.5, -0.0};
  for (const Brush brush : allBrushes) {
    for (const double x : far) {
      for (const double y : far) {
        SCOPED_TRACE(std::to_string(static_cast<int>(brush)) + " " + std::to_string(x) + " " +
                     std::to_string(y));
        RecordingHost host;
        Gorsel g(host, familyGame(), brush);
        // The ledge and the stone give strokes something to meet; the first press at (250, 200)
        // lies right on the ledge.
        addLedge(g.w, 100, 400, 200, true);
        addStone(g.w, 300, 300, 20);
        ASSERT_EQ(g.event(0, 1, 0), 1);
        ASSERT_EQ(g.event(2, 250, 200), 1);
        EXPECT_EQ(g.event(4, x, y), 1);
        EXPECT_EQ(g.event(5, x, y), 1);
        EXPECT_EQ(g.event(2, x, y), 1);
        // Flipping the sign of x stretches the stroke across both far sides, up to 2e300 wide.
        EXPECT_EQ(g.event(5, -x, y), 1);
        EXPECT_EQ(g.event(7, 0, 0), 1);
        EXPECT_EQ(g.event(8, 0, 0), 1);
        // The editor has to be closed first, because presses go to it while it is open and could
        // not grab the hero or the egg.
        ASSERT_EQ(g.event(0, 0, 0), 1);
        EXPECT_EQ(g.event(2, 500, 40), 1);
        EXPECT_EQ(g.event(4, x, y), 1);
        EXPECT_EQ(g.event(5, x, y), 1);
        EXPECT_EQ(g.event(3, 600, 40), g.w.canTakeEgg() ? 1 : 0);
        // The status is left unchecked, since the press before may have been refused and then
        // there is no egg to move.
        g.event(4, x, y);
        g.event(5, x, y);
        // Half a second of simulation lets whatever was dropped far away fall or settle before the
        // world is written.
        for (int i = 0; i < 30; ++i) g.tick(1.0 / 60);
        EXPECT_TRUE(writeSaveText({g.w, 0, false, std::nullopt}).has_value());
      }
    }
  }
}

}  // namespace
}  // namespace brisvale
