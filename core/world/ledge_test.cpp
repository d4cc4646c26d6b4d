/*
 * Pins down how a Ledge is built and measured, when its ends open as gates, and what a hit does to
 * its grass. Each test builds ledges through Ledge::init and walks a table of cases, most of them
 * placed just on either side of a boundary. No World is needed, since a ledge holds all the state
 * these methods read or change.
 */
#include "core/world/ledge.h"

#include <gtest/gtest.h>

#include <vector>

namespace brisvale {
namespace {

TEST(Ledge, InitGivesAboutOneCellPerFortyPoints) {
  struct Case {
    double span;
    int32_t cells;
  };
  // Halves round up: 60 / 40 = 1.5 gives 2 cells and 100 / 40 = 2.5 gives 3, while 59 stays at 1.
  // A span of 10 would round to 0 and is raised to 1.
  for (const Case c : std::vector<Case>{{10, 1}, {59, 1}, {60, 2}, {99, 2}, {100, 3}, {600, 15}}) {
    const Ledge grass = Ledge::init(3, 50, 50 + c.span, 80, false);
    EXPECT_EQ(grass.cells(), c.cells) << c.span;
    EXPECT_EQ(grass.health.size(), grass.growth.size());
    EXPECT_EQ(grass.growth, std::vector<double>(static_cast<size_t>(c.cells), 1.0));
    const Ledge rock = Ledge::init(4, 50, 50 + c.span, 80, true);
    EXPECT_EQ(rock.growth, std::vector<double>(static_cast<size_t>(c.cells), 0.0));
    EXPECT_EQ(rock.health, std::vector<double>(static_cast<size_t>(c.cells), 1.0));
  }
  const Ledge ledge = Ledge::init(7, 0, 100, 24, false);
  EXPECT_EQ(ledge.id, 7);
  EXPECT_EQ(ledge.lastHit, -100);
  EXPECT_EQ(ledge.leftWait, 0);
  EXPECT_EQ(ledge.rightWait, 0);
}

TEST(Ledge, CellIndexClampsToTheLedgeAndCentresSplitItEvenly) {
  const Ledge ledge = Ledge::init(1, 100, 220, 50, false);  // 3 cells of 40
  struct Case {
    double x;
    int32_t cell;
  };
  // Cells are half-open, so 140 already belongs to cell 1. The right end, 220, would compute as
  // cell 3 and is clamped to 2.
  for (const Case c : std::vector<Case>{{-1000, 0},
                                        {99.9, 0},
                                        {100, 0},
                                        {139.9, 0},
                                        {140, 1},
                                        {219.9, 2},
                                        {220, 2},
                                        {5000, 2}}) {
    EXPECT_EQ(ledge.cellIndex(c.x), c.cell) << c.x;
  }
  EXPECT_DOUBLE_EQ(ledge.cellCentre(0), 120);
  EXPECT_DOUBLE_EQ(ledge.cellCentre(2), 200);
}

TEST(Ledge, ScreenEdgeGatesNeedExactEndsAndHealthyOuterCells) {
  const double width = 400;
  struct Case {
    const char* name;
    double x, end;
    bool rock;
    int32_t damagedCell;  // -1: none
    double health;
    bool left, right;
  };
  // Ten cells span the 400 points, so the left gate depends on cells 0 to 2 and the right gate on
  // cells 7 to 9. A health of exactly 0.32 still passes. On a ledge with fewer than three cells,
  // each cell counts.
  const std::vector<Case> cases = {
      {"healthy ground", 0, width, false, -1, 1, true, true},
      {"third cell at 0.32", 0, width, false, 2, 0.32, true, true},
      {"third cell below 0.32", 0, width, false, 2, 0.3199, false, true},
      {"fourth cell does not count", 0, width, false, 3, 0, true, true},
      {"last cell sick", 0, width, false, 9, 0.1, true, false},
      {"third from right sick", 0, width, false, 7, 0.1, true, false},
      {"end 0.001 short", 0, width - 0.001, false, -1, 1, true, false},
      {"start just right of 0", 0.001, width, false, -1, 1, false, true},
      {"rock", 0, width, true, -1, 1, false, false},
      {"one cell", 0, 30, false, 0, 0.5, true, false},
      {"two cells, one sick", 0, 60, false, 1, 0.2, false, false},
  };
  for (const auto& c : cases) {
    Ledge ledge = Ledge::init(1, c.x, c.end, 60, c.rock);
    if (c.damagedCell >= 0) ledge.health[static_cast<size_t>(c.damagedCell)] = c.health;
    EXPECT_EQ(ledge.touchesScreenEdge(Side::left, width), c.left) << c.name;
    EXPECT_EQ(ledge.touchesScreenEdge(Side::right, width), c.right) << c.name;
  }
}

TEST(Ledge, HitDamagesCellsByTheirGapToTheImpact) {
  struct Case {
    const char* name;
    double x, radius, strength;
    std::vector<double> growth, health;
  };
  // Cells of 40 points: [0, 40), [40, 80), [80, 120).
  const std::vector<Case> cases = {
      {"inside cell 0, small radius", 20, 10, 0.5, {0.1, 1, 1}, {0.5, 1, 1}},
      {"reaches cell 1 with a gap of 20", 20, 30, 0.5, {0.1, 0.568, 1}, {0.5, 0.76, 1}},
      {"floors at 0", 60, 0, 1, {1, 0, 1}, {1, 0, 1}},
      {"beyond the radius", 500, 50, 1, {1, 1, 1}, {1, 1, 1}},
  };
  for (const auto& c : cases) {
    Ledge ledge = Ledge::init(1, 0, 120, 60, false);
    ledge.hit(c.x, c.radius, c.strength, 42);
    // The time is recorded even in the last case, where no cell is reached.
    EXPECT_EQ(ledge.lastHit, 42) << c.name;
    for (size_t i = 0; i < 3; ++i) {
      // Growth loses 1.8 times what health loses: in the second case cell 1 drops by 0.432 and
      // 0.24. Cell 2 starts 60 points from the impact, beyond the radius of 30.
      EXPECT_NEAR(ledge.growth[i], c.growth[i], 1e-12) << c.name << " cell " << i;
      EXPECT_NEAR(ledge.health[i], c.health[i], 1e-12) << c.name << " cell " << i;
    }
  }
}

TEST(Ledge, HitLeavesRockAlone) {
  Ledge rock = Ledge::init(1, 0, 120, 60, true);
  const Ledge before = rock;
  // On grass this hit would reach all three cells, so the unchanged values come from the rock flag
  // alone.
  rock.hit(60, 100, 1, 42);
  EXPECT_EQ(rock.lastHit, -100);
  EXPECT_EQ(rock.growth, before.growth);
  EXPECT_EQ(rock.health, before.health);
}

}  // namespace
}  // namespace brisvale
