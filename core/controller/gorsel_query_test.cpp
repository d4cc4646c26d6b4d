/*
 * Checks the answers to numbered queries against games put into a known state. The first test
 * pairs scene height and frame rate in a table, with a new game for each row. The other two change
 * a single game step by step, so their expectations depend on the lines before. Queries that
 * produce text or a mask also write to the host's output, which is preset to a marker byte where
 * it matters whether it was touched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/controller/game_fixture.h"
#include "core/controller/gorsel.h"
#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

using Prepare = std::function<void(Gorsel&)>;

// A calm world: the hero walking on the ground, no egg, nothing falling.
void calm(Gorsel& g) {
  // Needs a game that has a hero, since the pointer is dereferenced unchecked.
  Animal& hero = *g.w.hero();
  hero.pose = Pose::walk;
  hero.vx = 40;
}

// Heights come in bands of 144. Animals on the ground at 24 need 24 + 140 = 164, which makes 288
// the least in these rows; the rest show which object raises it.
TEST(GorselQuery, SceneHeightAndFrameRate) {
  struct Row {
    const char* name;
    Prepare setup;
    double height;  // query 3
    double fps;     // query 2
  };
  const std::vector<Row> rows = {
      {"the ground and animals standing on it", calm, 288, 20},
      {"a stone of radius 76 falling at 600 in a world 1040 high",
       [](Gorsel& g) {
         g.w.height = 1040;
         // 600 + 76 + 8 = 684 rounds up to 720, which still fits into 1040.
         addStone(g.w, 300, 600, 76);
       },
       720, 40},
      {"that stone in a world 500 high",
       [](Gorsel& g) {
         // The same 684 would round to 720, but the world's own height is the limit.
         g.w.height = 500;
         addStone(g.w, 300, 600, 76);
       },
       500, 40},
      {"while editing", [](Gorsel& g) { g.editing = true; }, 600, 20},
      {"a stroke begun",
       [](Gorsel& g) {
         g.editing = true;
         g.editor.begin(100, 300);
       },
       600, 40},
      {"while the hero is dragged", [](Gorsel& g) { g.w.dragging = true; }, 600, 40},
      {"a ledge at 300", [](Gorsel& g) { addLedge(g.w, 100, 400, 300); }, 576, 20},
      {"a ledge at 4, exactly on a band", [](Gorsel& g) { addLedge(g.w, 100, 400, 148); }, 288, 20},
      {"a ledge just over a band", [](Gorsel& g) { addLedge(g.w, 100, 400, 148.5); }, 432, 20},
      {"meat at 300", [](Gorsel& g) { addMeat(g.w, 100, 300); }, 432, 20},
      {"a spark at 400", [](Gorsel& g) { g.w.emitMarker(Spark::Style::heart, 100, 400); }, 432, 20},
      {"an egg at 300",
       [](Gorsel& g) {
         // 300 + 80 = 380 rounds up to 432. The egg rests, so the rate stays at 20.
         g.w.broodOrNew().egg = std::make_shared<Egg>(Egg{300, 300, 0, {}, Egg::Place::perch});
       },
       432, 20},
      {"an egg falling",
       [](Gorsel& g) {
         g.w.broodOrNew().egg = std::make_shared<Egg>(Egg{300, 100, -50, {}, Egg::Place::falling});
       },
       288, 40},
      {"a falling nest at 400",
       [](Gorsel& g) {
         // 400 + 54 = 454 lies just over the band at 432 and so needs 576.
         g.w.broodOrNew().fallingNest = Brood::NestFall{Nest{300, 400, 1, 0, 0}, -5};
       },
       576, 40},
      {"shell fragments at 300",
       [](Gorsel& g) {
         Brood& b = g.w.broodOrNew();
         b.fragments = 1;
         b.brokenY = 300;
       },
       432, 20},
      {"shell fragments gone",
       [](Gorsel& g) {
         Brood& b = g.w.broodOrNew();
         // Without fragments the remembered height of the break no longer counts, and the animals
         // alone decide.
         b.fragments = 0;
         b.brokenY = 300;
       },
       288, 20},
      {"the brood in rage", [](Gorsel& g) { g.w.broodOrNew().setAct(BroodAct::rage); }, 288, 40},
      {"the brood guarding", [](Gorsel& g) { g.w.broodOrNew().setAct(BroodAct::guardEgg); }, 288,
       20},
      {"a legacy at 100 without an heir",
       [](Gorsel& g) {
         // 100 + 200 = 300 gives 432, more than the 200 assumed without an heir.
         g.w.legacy = Legacy{100, 100, {}, 0};
       },
       432, 20},
      {"a legacy whose heir is gone",
       [](Gorsel& g) {
         // No animal has the id 999, so the heir counts as 200; the legacy itself needs 24 + 200 =
         // 224, which rounds to 288.
         g.w.legacy = Legacy{100, 24, 999, 0};
       },
       288, 40},
      {"a legacy whose heir stands at 250",
       [](Gorsel& g) {
         Animal& rabbit = *g.w.animals[0];
         // As the heir the rabbit needs 250 + 200 = 450 and so 576; as an ordinary animal 390
         // would have fitted into 432.
         rabbit.y = 250;
         g.w.legacy = Legacy{100, 24, rabbit.id, 0};
       },
       576, 40},
      {"the portrait held", [](Gorsel& g) { g.press = 0.2; }, 288, 40},
      {"a transformation", [](Gorsel& g) { g.scene.morph = MorphSequence{}; }, 288, 40},
      {"the hero flying to a ledge",
       [](Gorsel& g) {
         const Ledge& ledge = addLedge(g.w, 100, 400, 100);
         g.w.hero()->flight = ledge.id;
       },
       288, 40},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingHost host;
    Gorsel g(host, familyGame(false));
    row.setup(g);
    EXPECT_EQ(g.query(3), row.height);
    EXPECT_EQ(g.query(2), row.fps);
  }
}

TEST(GorselQuery, EggFactsAndTheHitMask) {
  RecordingHost host;
  Gorsel g(host, familyGame(true));
  host.OUTPUT = {7};
  EXPECT_EQ(g.query(24), 1);
  // 55 rows of 48 bytes, stored row by row, which replace the marker.
  ASSERT_EQ(host.OUTPUT.size(), 2640u);
  int hits = 0;
  for (size_t i = 0; i < 55; ++i) {
    for (size_t j = 0; j < 48; ++j) {
      const uint8_t byte = host.OUTPUT[i * 48 + j];
      ASSERT_LE(byte, 1);
      hits += byte;
      // Column j mirrors column 47 - j, so the mask has to be symmetrical from left to right.
      EXPECT_EQ(byte, host.OUTPUT[i * 48 + 47 - j]) << i << ", " << j;
    }
  }
  // A mask of zeros would pass the symmetry check, so a fair share of the 2640 cells has to be
  // hits.
  EXPECT_GT(hits, 1000);
  // Row 31 lies on the egg's middle line, 23.5 above its base; row 54 half a
  // unit above the base and row 0 half a unit below the top.
  EXPECT_EQ(host.OUTPUT[31 * 48 + 0], 0);
  EXPECT_EQ(host.OUTPUT[31 * 48 + 2], 1);
  EXPECT_EQ(host.OUTPUT[31 * 48 + 24], 1);
  EXPECT_EQ(host.OUTPUT[54 * 48 + 24], 1);
  // The egg is narrower near its base than on the middle line, where column 2 is still inside.
  EXPECT_EQ(host.OUTPUT[54 * 48 + 4], 0);
  EXPECT_EQ(host.OUTPUT[0 * 48 + 24], 1);
  EXPECT_EQ(host.OUTPUT[0 * 48 + 20], 0);

  struct Case {
    int32_t code;
    double answer;
  };
  // Queries 13 and 14 are the egg's position, here (600, 24).
  for (const Case c : std::vector<Case>{{13, 600}, {14, 24}, {15, 1}, {20, 0}, {23, 1}, {4, 1}})
    EXPECT_EQ(g.query(c.code), c.answer) << c.code;
  g.w.brood->egg->setPlace(Egg::Place::perch);
  EXPECT_EQ(g.query(20), 1);
  g.w.brood->egg->setPlace(Egg::Place::nest);
  EXPECT_EQ(g.query(20), 2);
  g.outgoing = Uuid{};
  EXPECT_EQ(g.query(4), 0);
  g.editing = true;
  EXPECT_EQ(g.query(23), 0);
  g.editing = false;

  // A falling egg cannot be picked up; without an egg the facts fall back.
  g.w.brood->egg->setPlace(Egg::Place::falling);
  host.OUTPUT = {7};
  EXPECT_EQ(g.query(24), 0);
  EXPECT_EQ(g.query(23), 0);
  // Falling gives the same 0 as lying on the ground or having no egg, so this query alone cannot
  // tell them apart.
  EXPECT_EQ(g.query(20), 0);
  g.w.brood->egg.reset();
  EXPECT_EQ(g.query(24), 0);
  // A refused mask leaves the output as it was, both for the falling egg and for none.
  EXPECT_EQ(host.OUTPUT, std::vector<uint8_t>{7});
  for (const Case c : std::vector<Case>{{13, -1}, {14, -1}, {15, 0}, {20, 0}})
    EXPECT_EQ(g.query(c.code), c.answer) << c.code;
}

TEST(GorselQuery, ControllerFactsAndTheTextsWrittenToOutput) {
  RecordingHost host;
  Gorsel g(host, familyGame(false), Brush::erase);
  // A missing name is not a failure: the query succeeds and writes an empty text.
  EXPECT_EQ(g.query(16), 1);
  EXPECT_EQ(host.outputText(), "");
  g.w.lineage = "焰心";
  EXPECT_EQ(g.query(16), 1);
  EXPECT_EQ(host.outputText(), "焰心");

  host.OUTPUT = {7};
  EXPECT_EQ(g.query(25), 0);
  // Unlike the mask, this query clears the output even when it answers 0.
  EXPECT_EQ(host.outputText(), "");
  // Parsed from lower case but written in upper case, the only form the gift steps accept.
  g.outgoing = Uuid::parse("6ba7b810-9dad-41d1-80b4-00c04fd430c8");
  EXPECT_EQ(g.query(25), 1);
  EXPECT_EQ(host.outputText(), "6BA7B810-9DAD-41D1-80B4-00C04FD430C8");

  // The marker stays in place up to the last line, which shows that none of the queries in between
  // writes to the output.
  host.OUTPUT = {7};
  EXPECT_EQ(g.query(17), 4);
  EXPECT_EQ(g.query(5), 1);  // the hero is a dragon
  EXPECT_EQ(g.query(6), 0);
  EXPECT_EQ(g.query(7), 0);
  EXPECT_EQ(g.query(0), 0);
  EXPECT_EQ(g.query(1), 0);
  g.page = 2;
  EXPECT_EQ(g.query(21), 2);
  g.w.hero()->species = Species::deer;
  EXPECT_EQ(g.query(5), 0);
  EXPECT_EQ(g.query(6), 1);
  // A transformation turns query 6 off although the hero is still a deer; the open editor below
  // does the same.
  g.scene.morph = MorphSequence{};
  EXPECT_EQ(g.query(7), 1);
  EXPECT_EQ(g.query(6), 0);
  g.scene.morph.reset();
  g.editing = true;
  EXPECT_EQ(g.query(0), 1);
  EXPECT_EQ(g.query(6), 0);
  EXPECT_EQ(g.query(26), 0);
  EXPECT_EQ(g.query(-1), 0);
  EXPECT_EQ(host.OUTPUT, std::vector<uint8_t>{7});
}

}  // namespace
}  // namespace brisvale
