#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/controller/editor.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// Presses, drags and releases the brush.
void draw(Editor& editor, Brush brush, double x0, double y0, double x1, double y1) {
  editor.tool = brush;
  editor.begin(x0, y0);
  editor.end(x1, y1);
}

std::vector<int32_t> ledgeIds(const World& w) {
  std::vector<int32_t> ids;
  for (const auto& ledge : w.ledges) ids.push_back(ledge->id);
  return ids;
}

std::vector<int32_t> stoneIds(const World& w) {
  std::vector<int32_t> ids;
  for (const auto& stone : w.stones) ids.push_back(stone->id);
  return ids;
}

TEST(EditorHistory, KeepsSixtyChangesAndUndoesThemInOrder) {
  World w = bareWorld(1000, 600);
  Editor editor(w);
  // 61 ground repairs: each replaces the ground object.
  std::vector<std::shared_ptr<Ledge>> grounds = {w.ledges[0]};
  for (int i = 0; i < 61; ++i) {
    draw(editor, Brush::grass, 100, 30, 200, 30);
    grounds.push_back(w.ledges[0]);
  }
  EXPECT_EQ(editor.undoStack.size(), 60u);
  while (!editor.undoStack.empty()) editor.undo();
  // The first commit is beyond the history: it stays.
  EXPECT_EQ(w.ledges[0], grounds[1]);
  EXPECT_EQ(editor.redoStack.size(), 60u);
  editor.redo();
  EXPECT_EQ(w.ledges[0], grounds[2]);
  EXPECT_EQ(editor.undoStack.size() + editor.redoStack.size(), 60u);
}

TEST(EditorHistory, UndoAndRedoBringBackTheSameLedgesInIdOrder) {
  World w = bareWorld(1000, 600);
  Editor editor(w);
  draw(editor, Brush::grass, 100, 300, 300, 300);  // id 1
  draw(editor, Brush::grass, 500, 200, 700, 200);  // id 2
  draw(editor, Brush::grass, 300, 300, 400, 300);  // id 3 merges id 1
  ASSERT_EQ(ledgeIds(w), (std::vector<int32_t>{0, 2, 3}));
  const std::shared_ptr<Ledge> merged = w.ledges[2];
  merged->growth[0] = 0.25;  // it keeps living while in the world

  editor.undo();
  ASSERT_EQ(ledgeIds(w), (std::vector<int32_t>{0, 1, 2}));
  const std::shared_ptr<Ledge> first = w.ledges[1];
  editor.undo();
  EXPECT_EQ(ledgeIds(w), (std::vector<int32_t>{0, 1}));
  editor.redo();
  editor.redo();
  ASSERT_EQ(ledgeIds(w), (std::vector<int32_t>{0, 2, 3}));
  EXPECT_EQ(w.ledges[2], merged);
  EXPECT_EQ(merged->growth[0], 0.25);
  editor.undo();
  EXPECT_EQ(w.ledges[1], first);

  // A new commit empties the redo stack.
  draw(editor, Brush::stone, 100, 450, 300, 450);
  EXPECT_TRUE(editor.redoStack.empty());
  const std::vector<int32_t> now = ledgeIds(w);
  editor.redo();
  EXPECT_EQ(ledgeIds(w), now);
  // Ids are never given back.
  EXPECT_EQ(w.ledges.back()->id, 4);
}

TEST(EditorHistory, UndoAndRedoCancelTheStrokeFirst) {
  World w = bareWorld(1000, 600);
  Editor editor(w);
  for (const bool redo : {false, true}) {
    editor.begin(100, 300);
    editor.move(300, 300);
    ASSERT_TRUE(editor.sketch);
    redo ? editor.redo() : editor.undo();  // nothing to take back or apply
    EXPECT_FALSE(editor.start);
    EXPECT_FALSE(editor.sketch);
  }
  EXPECT_EQ(w.ledges.size(), 1u);
}

TEST(EditorHistory, GrassIsTakenOverFromMergedAndMovedLedges) {
  World w = bareWorld(1000, 600);
  Editor editor(w);
  draw(editor, Brush::grass, 100, 300, 260, 300);  // id 1, 4 cells of 40
  draw(editor, Brush::grass, 420, 300, 580, 300);  // id 2, 4 cells
  Ledge& left = *w.ledges[1];
  Ledge& right = *w.ledges[2];
  for (int i = 0; i < 4; ++i) {
    left.growth[i] = 0.1 + 0.1 * i;
    left.health[i] = 0.5;
    right.growth[i] = 0.6;
    right.health[i] = 0.2 + 0.1 * i;
  }

  // Between and merging both: 100 to 580, 12 cells.
  draw(editor, Brush::grass, 260, 300, 420, 300);
  ASSERT_EQ(ledgeIds(w), (std::vector<int32_t>{0, 3}));
  const Ledge& t = *w.ledges[1];
  ASSERT_EQ(t.cells(), 12);
  EXPECT_EQ(t.x, 100);
  EXPECT_EQ(t.end, 580);
  const std::vector<double> growth = {0.1, 0.2, 0.3, 0.4, 1, 1, 1, 1, 0.6, 0.6, 0.6, 0.6};
  const std::vector<double> health = {0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1, 0.2, 0.3, 0.4, 0.5};
  for (int j = 0; j < 12; ++j) {
    EXPECT_NEAR(t.growth[j], growth[j], 1e-12) << j;
    EXPECT_NEAR(t.health[j], health[j], 1e-12) << j;
  }
  EXPECT_EQ(t.leftWait, 2.2);
  EXPECT_EQ(t.rightWait, 2.9);
  editor.undo();

  // A move without merging keeps every cell and the last hit.
  left.lastHit = 17;
  draw(editor, Brush::move, 150, 300, 150, 420);
  ASSERT_EQ(ledgeIds(w), (std::vector<int32_t>{0, 2, 4}));
  const Ledge& moved = *w.ledges[2];
  EXPECT_EQ(moved.y, 420);
  EXPECT_EQ(moved.growth, left.growth);
  EXPECT_EQ(moved.health, left.health);
  EXPECT_EQ(moved.lastHit, 17);
  editor.undo();

  // Moved so that it merges with the right ledge: 260 to 580, 8 cells; its
  // own part grows afresh, the neighbour's keeps its cells.
  draw(editor, Brush::move, 150, 300, 310, 300);
  ASSERT_EQ(ledgeIds(w), (std::vector<int32_t>{0, 5}));
  const Ledge& joined = *w.ledges[1];
  ASSERT_EQ(joined.cells(), 8);
  EXPECT_EQ(joined.x, 260);
  EXPECT_EQ(joined.lastHit, -100);
  const std::vector<double> joinedHealth = {1, 1, 1, 1, 0.2, 0.3, 0.4, 0.5};
  for (int j = 0; j < 8; ++j) EXPECT_NEAR(joined.health[j], joinedHealth[j], 1e-12) << j;
  editor.undo();
  EXPECT_EQ(w.ledges[1].get(), &left);
  EXPECT_EQ(w.ledges[2].get(), &right);

  // Rock never takes grass over, merged or not.
  draw(editor, Brush::stone, 100, 450, 300, 450);
  draw(editor, Brush::stone, 300, 450, 400, 450);
  const Ledge& rock = *w.ledges.back();
  EXPECT_EQ(rock.x, 100);
  EXPECT_EQ(rock.growth, std::vector<double>(rock.cells(), 0.0));
  EXPECT_EQ(rock.health, std::vector<double>(rock.cells(), 1.0));
}

TEST(EditorHistory, RepairMendsTheGroundCellsUnderTheStroke) {
  World w = bareWorld(400, 600);  // ten cells of 40
  Ledge& ground = w.ground();
  for (int i = 0; i < 10; ++i) ground.health[i] = ground.growth[i] = 0.05 * i;
  ground.lastHit = 9;
  ground.leftWait = 3;
  ground.rightWait = 4;
  const std::shared_ptr<Ledge> old = w.ledges[0];
  const Stream stream = w.rng;
  const int32_t count = w.count;
  Editor editor(w);
  draw(editor, Brush::grass, 10, 30, 50, 30);

  const Ledge& mended = w.ground();
  EXPECT_NE(w.ledges[0], old);
  EXPECT_EQ(mended.id, 0);
  EXPECT_EQ(w.count, count);  // no id used up
  for (int i = 0; i < 10; ++i) {
    const double expected = i <= 1 ? 1 : 0.05 * i;
    EXPECT_EQ(mended.growth[i], expected) << i;
    EXPECT_EQ(mended.health[i], expected) << i;
  }
  EXPECT_EQ(mended.lastHit, 9);
  EXPECT_EQ(mended.leftWait, 0);
  EXPECT_EQ(mended.rightWait, 0);
  // Two leaf sparks for each of the two cells, three draws a spark.
  EXPECT_EQ(w.sparks.size(), 4u);
  EXPECT_EQ(w.rng.seed, advanced(stream, 12).seed);
  EXPECT_EQ(w.nextTrip, 6);  // a repair does not call the hero

  editor.undo();
  EXPECT_EQ(w.ledges[0], old);
}

TEST(EditorHistory, DrawsAndTheHeroTripFollowOnlyTheCommit) {
  World w = bareWorld(1000, 600);
  w.now = 10;
  w.nextTrip = 20;
  Editor editor(w);
  Stream stream = w.rng;

  draw(editor, Brush::grass, 100, 300, 300, 300);
  EXPECT_EQ(w.rng.seed, advanced(stream, 27).seed);  // nine leaf sparks
  EXPECT_EQ(w.sparks.size(), 9u);
  EXPECT_EQ(w.nextTrip, 12.8);

  w.nextTrip = 11;
  stream = w.rng;
  draw(editor, Brush::stone, 100, 450, 300, 450);
  EXPECT_EQ(w.rng.seed, stream.seed);
  EXPECT_EQ(w.nextTrip, 11);  // already earlier

  editor.undo();
  editor.undo();
  editor.redo();
  EXPECT_EQ(w.rng.seed, stream.seed);
  EXPECT_EQ(w.sparks.size(), 9u);
  EXPECT_EQ(w.nextTrip, 11);
}

TEST(EditorHistory, DroppedAndErasedStonesComeBackFresh) {
  World w = bareWorld(1000, 600);
  Editor editor(w);
  draw(editor, Brush::drop, 500, 400, 530, 400);
  ASSERT_EQ(stoneIds(w), (std::vector<int32_t>{1}));
  EXPECT_EQ(w.stones[0]->r, 30);
  w.stones[0]->y = 200;  // it falls
  editor.undo();
  EXPECT_TRUE(w.stones.empty());
  editor.redo();
  ASSERT_EQ(stoneIds(w), (std::vector<int32_t>{1}));
  EXPECT_EQ(w.stones[0]->y, 400);  // from where it was dropped
  // Undone after it vanished: nothing to take out.
  w.stones.clear();
  editor.undo();
  EXPECT_TRUE(w.stones.empty());

  Stone& stone = addStone(w, 300, 250, 20);
  stone.vy = -120;
  stone.angle = 1.5;
  stone.fade = 0.7;
  stone.hits = {4, 5};
  const int32_t id = stone.id;
  draw(editor, Brush::erase, 300, 250, 300, 250);
  EXPECT_TRUE(w.stones.empty());
  editor.undo();
  ASSERT_EQ(stoneIds(w), (std::vector<int32_t>{id}));
  const Stone& back = *w.stones[0];
  EXPECT_EQ(back.r, 20);
  EXPECT_EQ(back.x, 300);
  EXPECT_EQ(back.y, 250);
  EXPECT_EQ(back.vy, 0);
  EXPECT_EQ(back.angle, 0);
  EXPECT_EQ(back.fade, 0);
  EXPECT_TRUE(back.hits.empty());
}

TEST(EditorHistory, AnEraseWhoseTargetIsGoneCommitsNothing) {
  World w = bareWorld(1000, 600);
  Editor editor(w);
  draw(editor, Brush::grass, 100, 300, 300, 300);
  editor.undo();
  ASSERT_EQ(editor.redoStack.size(), 1u);

  addStone(w, 600, 400, 20);
  editor.tool = Brush::erase;
  editor.begin(600, 400);
  ASSERT_TRUE(editor.sketch);
  const Stroke sketch = *editor.sketch;
  w.stones.clear();  // it faded before the release
  editor.commit(sketch);
  EXPECT_TRUE(editor.undoStack.empty());
  EXPECT_EQ(editor.redoStack.size(), 1u);

  // An invalid stroke is refused the same way.
  Stroke refused = sketch;
  refused.brush = Brush::grass;
  refused.valid = false;
  editor.commit(refused);
  EXPECT_TRUE(editor.undoStack.empty());
  EXPECT_EQ(w.ledges.size(), 1u);
}

}  // namespace
}  // namespace brisvale
