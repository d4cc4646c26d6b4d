/*
 * Checks how a press and a pointer position turn into a sketched stroke, and how the editor keeps,
 * commits or drops that sketch. Small worlds with hand-placed ledges and stones feed a table of
 * cases that calls stroke() directly and compares the whole result. Two further tests go through
 * begin(), move(), end() and cancel(), where the press point and the last sketch carry over from
 * call to call. The editor works on the test's own world, so commits show up in w and changes to w
 * affect the next sketch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/controller/editor.h"
#include "core/world/world_fixture.h"

namespace brisvale {

// Readable failures.
void PrintTo(const Stroke& s, std::ostream* os) {
  *os << "{brush " << static_cast<int>(s.brush) << ", x " << s.x << ", end " << s.end << ", y "
      << s.y << ", r " << s.r << ", selected " << (s.selected ? std::to_string(*s.selected) : "-")
      << (s.rock ? ", rock" : "") << (s.valid ? ", valid" : ", invalid")
      << (s.repair ? ", repair" : "") << ", joins " << s.joins.size() << "}";
}

namespace {

// W 1000, H 600: a grass ledge (id 1, 200 to 400 at 300), a rock ledge (id 2,
// 600 to 800 at 300), a 100-long grass ledge (id 3, 450 to 550 at 150) and two
// stones (ids 4 and 5) of radius 20 over the grass ledge, overlapping.
World fixture() {
  World w = bareWorld(1000, 600);
  // The order of these calls matters: ledges and stones draw ids from one sequence, and the
  // expected strokes name those ids.
  addLedge(w, 200, 400, 300);
  addLedge(w, 600, 800, 300, true);
  addLedge(w, 450, 550, 150);
  // Both centres sit at 310, inside the pick band of the ledge at 300 (262 to 312), so a press can
  // hit a stone and the ledge at once. A press at x 315 is 15 from either centre, which leaves
  // only the order of adding to decide.
  addStone(w, 300, 310, 20);
  addStone(w, 330, 310, 20);
  return w;
}

// Two grass ledges that both qualify for snapping a stroke between them:
// id 1 (200 to 300 at 300) and id 2 (500 to 600 at 315).
World twoSnaps() {
  World w = bareWorld(1000, 600);
  addLedge(w, 200, 300, 300);
  // A stroke from 320 to 480 at 306 first takes height 300 and start 300 from id 1. Id 2 is then
  // 15 away from the new height, so it changes the height to 315 and the end to 500. Only id 2
  // matches the final height, and merging with it stretches the end to 600.
  addLedge(w, 500, 600, 315);
  return w;
}

// `total` ledges with the ground: a grass ledge (id 1, 100 to 200 at 300) and
// narrow ones far to the right, out of every stroke's reach.
World crowded(int total) {
  World w = bareWorld(1000, 600);
  addLedge(w, 100, 200, 300);
  // Starts at 2 because the ground and id 1 already count towards the total. The limit check uses
  // the full list, ground included: 48 entries still accept a ledge, 49 do not.
  for (int i = 2; i < total; ++i) addLedge(w, 960, 970, 80 + 8 * i);
  return w;
}

World withStones(int count) {
  World w = bareWorld(1000, 600);
  // The row lies at height 500, far from the drops at 300, so only the number of stones can decide
  // those cases.
  for (int i = 0; i < count; ++i) addStone(w, 20 + 25 * i, 500, 10);
  return w;
}

// Leaves valid at its default, which is true, so only refused strokes need a change on top.
Stroke ledge(Brush brush, double x, double end, double y, double r = 0) {
  Stroke s;
  s.brush = brush;
  s.x = x;
  s.end = end;
  s.y = y;
  s.r = r;
  return s;
}

// Works on its own copy, so calls can be nested; the inner change is applied first.
Stroke with(Stroke s, const std::function<void(Stroke&)>& change) {
  change(s);
  return s;
}

TEST(EditorStroke, BuildsEveryBrushUnderTheStrokeRules) {
  struct Case {
    std::string name;
    // A factory rather than a world, so that no case sees what another one left behind.
    std::function<World()> world;
    Brush brush;
    // The press, then the pointer. Drops and erasing take their position from the press alone,
    // while a move uses the difference between the two.
    double x0, y0, x1, y1;
    // Empty when an erase or move press picks nothing; a refused stroke is still a stroke, with
    // valid false.
    std::optional<Stroke> expected;
  };
  const auto invalid = [](Stroke& s) { s.valid = false; };
  const auto rock = [](Stroke& s) { s.rock = true; };
  const auto repair = [](Stroke& s) { s.repair = true; };
  // The ids are captured by value because the returned function outlives this call.
  const auto joins = [](std::vector<int32_t> ids) { return [ids](Stroke& s) { s.joins = ids; }; };
  const auto picks = [](int32_t id, bool isRock = false) {
    return [id, isRock](Stroke& s) {
      s.selected = id;
      s.rock = isRock;
    };
  };
  // A drop has no extent along x, so its end equals its centre.
  const auto stone = [](double x, double y, double r) { return ledge(Brush::drop, x, x, y, r); };
  const auto bare = [] { return bareWorld(1000, 600); };
  // Here the top margin would cap heights at 160 - 100 = 60, below the lowest ledge, so every
  // ledge ends up at 76.
  const auto low = [] { return bareWorld(1000, 160); };

  // Many cases come in pairs, one on each side of a threshold. Moving id 3 (450 to 550) from 500
  // to 940 gives a start of 890, which leaves a gap of 10 to the right edge, so it lies flush at
  // 900; moving it to 920 leaves 30 and it stays at 870. An erased stone supplies x, y and r,
  // while end still comes from the press and pointer, hence 290 beside a centre of 300.
  const std::vector<Case> cases = {
      // Ground repair and its threshold.
      {"grass below 52 repairs", bare, Brush::grass, 100, 51.9, 300, 51.9,
       with(ledge(Brush::grass, 100, 300, 24), repair)},
      {"grass at 52 is a ledge at 76", bare, Brush::grass, 100, 52, 150, 52,
       ledge(Brush::grass, 100, 150, 76)},
      {"rock below 52 never repairs", bare, Brush::stone, 100, 30, 180, 30,
       with(ledge(Brush::stone, 100, 180, 76), rock)},
      {"repair of 3 is too short", bare, Brush::grass, 100, 30, 103, 30,
       with(with(ledge(Brush::grass, 100, 103, 24), repair), invalid)},
      {"repair of 4 is enough", bare, Brush::grass, 104, 30, 100, 30,
       with(ledge(Brush::grass, 100, 104, 24), repair)},
      // Edge snaps and heights.
      {"left end snaps to 0", bare, Brush::grass, 20, 150, 500, 150,
       ledge(Brush::grass, 0, 500, 150)},
      {"left end at 24.5 stays", bare, Brush::grass, 24.5, 150, 500, 150,
       ledge(Brush::grass, 25, 500, 150)},
      {"right end at W - 24 snaps to W", bare, Brush::grass, 100, 150, 976, 150,
       ledge(Brush::grass, 100, 1000, 150)},
      {"right end at W - 24.5 stays", bare, Brush::grass, 100, 150, 975.5, 150,
       ledge(Brush::grass, 100, 976, 150)},
      {"height from the press only", bare, Brush::grass, 100, 150.4, 300, 420,
       ledge(Brush::grass, 100, 300, 150)},
      {"height kept 100 below the top", bare, Brush::grass, 100, 590, 300, 590,
       ledge(Brush::grass, 100, 300, 500)},
      {"H 160: 76 from a high press", low, Brush::grass, 100, 140, 300, 140,
       ledge(Brush::grass, 100, 300, 76)},
      {"H 160: 76 from a low press", low, Brush::stone, 100, 53, 300, 53,
       with(ledge(Brush::stone, 100, 300, 76), rock)},
      // Drops.
      {"drop without a drag has radius 8", bare, Brush::drop, 500, 400, 500, 400,
       stone(500, 400, 8)},
      {"drag of 75.4 gives 75", bare, Brush::drop, 500, 400, 500 + 75.4, 400, stone(500, 400, 75)},
      {"drag of 75.5 gives 76", bare, Brush::drop, 500, 400, 500, 400 - 75.5, stone(500, 400, 76)},
      {"drag beyond 76 gives 76", bare, Brush::drop, 500, 400, 800, 100, stone(500, 400, 76)},
      {"drop near the left edge moves in", bare, Brush::drop, 10, 400, 40, 400, stone(30, 400, 30)},
      {"drop near the right edge moves in", bare, Brush::drop, 990.5, 400, 960.5, 400,
       stone(970, 400, 30)},
      {"drop near the ground rises", bare, Brush::drop, 500, 29, 500, 29, stone(500, 32, 8)},
      {"drop near the top sinks", bare, Brush::drop, 500, 590, 530, 590, stone(500, 570, 30)},
      {"35 stones still allow a drop", [] { return withStones(35); }, Brush::drop, 500, 300, 500,
       300, stone(500, 300, 8)},
      {"36 stones refuse a drop", [] { return withStones(36); }, Brush::drop, 500, 300, 500, 300,
       with(stone(500, 300, 8), invalid)},
      // Erase picks.
      {"erase: a stone beats the ledge under it", fixture, Brush::erase, 290, 310, 290, 310,
       with(ledge(Brush::erase, 300, 290, 310, 20), picks(4))},
      {"erase: of two stones the last added", fixture, Brush::erase, 315, 310, 315, 310,
       with(ledge(Brush::erase, 330, 315, 310, 20), picks(5))},
      {"erase: a stone's rim is outside it", fixture, Brush::erase, 300, 290, 300, 290,
       with(ledge(Brush::erase, 200, 400, 300), picks(1))},
      {"erase: 38 below the surface picks", fixture, Brush::erase, 250, 262, 900, 100,
       with(ledge(Brush::erase, 200, 400, 300), picks(1))},
      {"erase: 39 below picks nothing", fixture, Brush::erase, 250, 261, 250, 261, std::nullopt},
      {"erase: 12 above picks", fixture, Brush::erase, 250, 312, 250, 312,
       with(ledge(Brush::erase, 200, 400, 300), picks(1))},
      {"erase: 12.5 above picks nothing", fixture, Brush::erase, 250, 312.5, 250, 312.5,
       std::nullopt},
      {"erase: a rock ledge", fixture, Brush::erase, 800, 300, 800, 300,
       with(ledge(Brush::erase, 600, 800, 300), picks(2, true))},
      {"erase: never the ground", fixture, Brush::erase, 500, 24, 500, 24, std::nullopt},
      // Moves.
      {"move: onto itself", fixture, Brush::move, 500, 150, 500, 150,
       with(ledge(Brush::move, 450, 550, 150), picks(3))},
      {"move: 39 below picks nothing", fixture, Brush::move, 500, 111, 700, 111, std::nullopt},
      {"move: within 24 of the edge lies flush", fixture, Brush::move, 500, 150, 940, 150,
       with(ledge(Brush::move, 900, 1000, 150), picks(3))},
      {"move: 30 from the edge stays", fixture, Brush::move, 500, 150, 920, 150,
       with(ledge(Brush::move, 870, 970, 150), picks(3))},
      {"move: kept inside the left edge", fixture, Brush::move, 500, 150, 10, 150,
       with(ledge(Brush::move, 0, 100, 150), picks(3))},
      {"move: follows the height, snaps it but not the ends", fixture, Brush::move, 500, 150, 470,
       290, with(ledge(Brush::move, 420, 520, 300), picks(3))},
      {"move: onto the rock ledge's place is blocked", fixture, Brush::move, 500, 150, 650, 320,
       with(with(ledge(Brush::move, 600, 700, 300), picks(3)), invalid)},
      // Snapping, merging and clearance.
      {"touching at equal height merges", fixture, Brush::grass, 400, 300, 480, 300,
       with(ledge(Brush::grass, 200, 480, 300), joins({1}))},
      {"rock beside grass neither merges nor blocks", fixture, Brush::stone, 400, 300, 480, 300,
       with(ledge(Brush::stone, 400, 480, 300), rock)},
      {"21 above snaps and merges", fixture, Brush::grass, 250, 321, 350, 321,
       with(ledge(Brush::grass, 200, 400, 300), joins({1}))},
      {"22 above has no room", fixture, Brush::grass, 250, 322, 350, 322,
       with(ledge(Brush::grass, 250, 350, 322), invalid)},
      {"48 above has no room", fixture, Brush::grass, 250, 348, 350, 348,
       with(ledge(Brush::grass, 250, 350, 348), invalid)},
      {"49 above is separate", fixture, Brush::grass, 250, 349, 350, 349,
       ledge(Brush::grass, 250, 350, 349)},
      {"length before merging", fixture, Brush::grass, 400, 300, 430, 300,
       with(with(ledge(Brush::grass, 200, 430, 300), joins({1})), invalid)},
      {"41 long is too short", bare, Brush::grass, 100, 200, 141, 200,
       with(ledge(Brush::grass, 100, 141, 200), invalid)},
      {"42 long is enough", bare, Brush::grass, 100, 200, 142, 200,
       ledge(Brush::grass, 100, 142, 200)},
      {"the later of two snapping ledges sets the height", twoSnaps, Brush::grass, 320, 306, 480,
       306, with(ledge(Brush::grass, 300, 600, 315), joins({2}))},
      // The ledge limit.
      {"48 ledges take one more", [] { return crowded(48); }, Brush::grass, 300, 400, 400, 400,
       ledge(Brush::grass, 300, 400, 400)},
      {"49 ledges refuse an unmerged one", [] { return crowded(49); }, Brush::grass, 300, 400, 400,
       400, with(ledge(Brush::grass, 300, 400, 400), invalid)},
      {"49 ledges still merge", [] { return crowded(49); }, Brush::grass, 200, 300, 260, 300,
       with(ledge(Brush::grass, 100, 260, 300), joins({1}))},
      {"49 ledges still move", [] { return crowded(49); }, Brush::move, 150, 300, 150, 350,
       with(ledge(Brush::move, 100, 200, 350), picks(1))},
  };
  for (const Case& c : cases) {
    World w = c.world();
    // stroke() is const, but that does not protect a world held by reference. The count and the
    // seed are kept to show that a preview, which runs on every pointer move, takes no id and
    // draws no random number.
    const int32_t count = w.count;
    const uint64_t seed = w.rng.seed;
    Editor editor(w);
    // The brush is passed in, so the editor's own tool plays no part here.
    const std::optional<Stroke> got = editor.stroke(c.x0, c.y0, c.x1, c.y1, c.brush);
    EXPECT_EQ(got, c.expected) << c.name;
    EXPECT_EQ(w.count, count) << c.name;
    EXPECT_EQ(w.rng.seed, seed) << c.name;
  }
}

TEST(EditorStroke, PointerOperationsDriveTheSketch) {
  World w = fixture();
  Editor editor(w, Brush::erase);

  // Without a start point move() returns before it computes anything.
  editor.move(250, 300);  // no press yet
  EXPECT_FALSE(editor.sketch);

  // A press on nothing: pressed, but no sketch until something is picked.
  editor.begin(500, 500);
  ASSERT_TRUE(editor.start);
  EXPECT_FALSE(editor.sketch);
  editor.move(250, 300);  // the erase target is still the press point's
  EXPECT_FALSE(editor.sketch);

  // Points that are not finite are ignored whole.
  editor.cancel();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The check comes before start is set, so a bad press leaves no half-begun stroke.
  editor.begin(nan, 300);
  EXPECT_FALSE(editor.start);
  // The tool is read at each move, so a change applies from the next sketch on.
  editor.tool = Brush::grass;
  editor.begin(100, 200);
  // 100 long and 100 away from the nearest ledge in height, so the sketch is valid and neither
  // snaps nor merges.
  editor.move(200, 200);
  // A copy, so the comparison below would notice a sketch that was replaced or cleared.
  const std::optional<Stroke> held = editor.sketch;
  editor.move(inf, 200);
  editor.move(300, nan);
  EXPECT_EQ(editor.sketch, held);

  // A release at a non-finite point commits the last sketch.
  const size_t ledges = w.ledges.size();
  // The move inside end() is ignored, which leaves the held sketch from 100 to 200 to be
  // committed.
  editor.end(nan, nan);
  EXPECT_EQ(w.ledges.size(), ledges + 1);
  // A new ledge goes to the back of the list; picking relies on that order when it searches for
  // the newest first.
  EXPECT_EQ(w.ledges.back()->x, 100);
  EXPECT_EQ(w.ledges.back()->end, 200);
  EXPECT_FALSE(editor.start);
  EXPECT_FALSE(editor.sketch);

  // An invalid sketch commits nothing at the release, and the stroke ends.
  editor.begin(100, 450);
  // 20 long, under the minimum of 42.
  editor.end(120, 450);
  EXPECT_EQ(w.ledges.size(), ledges + 1);
  // Only the first release left an undo entry.
  EXPECT_TRUE(editor.undoStack.size() == 1);
  EXPECT_FALSE(editor.start);

  // Cancel drops the press and the sketch; the world stays.
  editor.begin(100, 450);
  // This sketch is 300 long and valid, so it is the cancel, not a refusal, that keeps the world
  // unchanged.
  editor.move(400, 450);
  ASSERT_TRUE(editor.sketch);
  editor.cancel();
  EXPECT_FALSE(editor.start);
  EXPECT_FALSE(editor.sketch);
  EXPECT_EQ(w.ledges.size(), ledges + 1);
}

// A sketch is rebuilt from the press point on each move, so a target that has gone from the world
// is not kept.
TEST(EditorStroke, EraseTargetIsPickedAgainAtEveryMove) {
  World w = fixture();
  Editor editor(w, Brush::erase);
  // 10 from the centre of stone 4 and 40 from that of stone 5, so only stone 4 is hit.
  editor.begin(290, 310);
  ASSERT_TRUE(editor.sketch);
  EXPECT_EQ(editor.sketch->selected, 4);
  // The stone falls away; the next move finds the ledge under the press.
  w.stones.erase(w.stones.begin());
  // The press at 290 still decides, not the pointer at 295. Stone 5 is out of reach, which leaves
  // ledge 1.
  editor.move(295, 310);
  ASSERT_TRUE(editor.sketch);
  EXPECT_EQ(editor.sketch->selected, 1);
  // Each sketch starts from a fresh Stroke, so the stone's radius of 20 does not linger.
  EXPECT_EQ(editor.sketch->r, 0);
}

}  // namespace
}  // namespace brisvale
