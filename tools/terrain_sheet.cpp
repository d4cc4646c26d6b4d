/*
 * Draws the terrain page from top to bottom: grass by health, by growth and over time, mixed cells
 * and rock, stones, and last the ground. drawTerrainSheet sets the positions, grass builds the
 * ledges, and Page does the drawing and the captions.
 */
#include "tools/terrain_sheet.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/draw/text.h"
#include "core/scene/landscape.h"
#include "core/scene/stone_art.h"
#include "core/world/ledge.h"

namespace brisvale {
namespace {

// Holds a reference to the context, which must outlive it, and one Landscape that draws all the
// ledges of the page.
class Page {
 public:
  explicit Page(CGContext& context) : context_(context) {}

  void background() {
    context_.setFillColor(CGColor::fromHex(0xBFE3F2, 1));
    context_.beginPath();
    context_.addRect({0, 0, kTerrainSheetWidth, kTerrainSheetHeight});
    context_.fillPath();
  }

  void label(const std::string& text, double x, double y) {
    drawString(context_, text, x, y, 11, 0x1D2B3A, false, TextAlign::left, 0);
  }

  void heading(const std::string& text, double y) {
    drawString(context_, text, 12, y, 13, 0x0E1620, true, TextAlign::left, 0);
  }

  // A grass or rock ledge whose top surface lies at y, labelled above.
  void ledge(const Ledge& ledge, double now, const std::string& caption) {
    landscape_.drawLedge(context_, ledge, now);
    label(caption, ledge.x, ledge.y + 30);
  }

  // A stone centred at (x, y), its caption centred below it.
  void stone(double r, int32_t id, double x, double y, const std::string& caption) {
    context_.saveGState();
    // drawStone is given no position, so the origin is moved to the stone's centre and restored
    // before the caption is drawn in page units.
    context_.translateBy(x, y);
    TerrainArt::drawStone(context_, r, id);
    context_.restoreGState();
    drawString(context_, caption, x, y - r - 10, 11, 0x1D2B3A, false, TextAlign::center, 0);
  }

 private:
  CGContext& context_;
  Landscape landscape_;
};

// Makes a grass ledge and stretches short lists over its cells. Both lists need at least one
// value; a single value fills the whole ledge.
Ledge grass(int32_t id, double x, double width, double y, std::vector<double> growth,
            std::vector<double> health) {
  Ledge ledge = Ledge::init(id, x, x + width, y, false);
  const auto spread = [&](std::vector<double> values) {
    std::vector<double> cells(ledge.growth.size());
    // Integer division maps cells to values in even runs: with 10 values over 20 cells, cells 0
    // and 1 take value 0 and cell 19 takes value 9.
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = values[i * values.size() / cells.size()];
    return cells;
  };
  // The new list is as long as the old one, so the next call still reads the right cell count from
  // growth.
  ledge.growth = spread(std::move(growth));
  ledge.health = spread(std::move(health));
  return ledge;
}

// The format must take exactly one double; text beyond 47 characters is cut off.
std::string fixed(const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void drawTerrainSheet(CGContext& context) {
  Page page(context);
  page.background();
  int32_t id = 1;

  // Here y points up, so later sections use smaller values: 830, 700, 570, 440 and 270.
  double y = 830;
  page.heading("grass by health (growth 1)", y + 50);
  double x = 12;
  for (double health : {1.0, 0.7, 0.45, 0.2, 0.05}) {
    page.ledge(grass(id++, x, 180, y, {1}, {health}), 0, fixed("health %.2f", health));
    x += 192;
  }

  y = 700;
  page.heading("grass by growth (health 1)", y + 50);
  x = 12;
  for (double growth : {0.0, 0.3, 0.6, 1.0}) {
    page.ledge(grass(id++, x, 230, y, {growth}, {1}), 0, fixed("growth %.1f", growth));
    x += 240;
  }

  y = 570;
  page.heading("one ledge over time (vines, tufts and flowers sway)", y + 50);
  x = 12;
  // One id for the whole row makes its four drawings the same ledge at different clocks.
  const int32_t swaying = id++;
  // One clock in each of four thirds of a second: tiles repaint at most that often.
  for (double now : {0.0, 0.4, 0.7, 1.25}) {
    // The clocks 0, 0.4, 0.7 and 1.25 fall in thirds 0, 1, 2 and 3.
    page.ledge(grass(swaying, x, 230, y, {1}, {1}), now, fixed("clock %.2f s", now));
    x += 240;
  }

  y = 440;
  page.heading("mixed cells, and rock ledges", y + 50);
  page.ledge(grass(id++, 12, 420, y, {1, 0.8, 0.5, 0.2, 0, 0.4, 0.9, 1, 1, 1},
                   {1, 1, 0.6, 0.3, 0.1, 0.4, 0.7, 0.9, 1, 1}),
             0, "growth and health per cell");
  x = 450;
  for (double width : {60.0, 140.0, 300.0}) {
    page.ledge(Ledge::init(id++, x, x + width, y, true), 0, fixed("rock %.0f", width));
    x += width + 16;
  }

  y = 270;
  page.heading("stones of id 7 by radius, and of radius 20 by id", y + 80);
  x = 24;
  for (double r : {3.0, 6.0, 8.0, 10.4, 10.5, 14.0, 19.0, 26.0, 40.0, 76.0}) {
    // Reserves at least 14 units on either side of the centre, so small stones still leave room
    // for their captions.
    x += std::max(r, 14.0);
    // Larger stones sit a little higher: radius 3 is centred at 240.6, radius 76 at 255.2.
    page.stone(r, 7, x, y - 30 + r * 0.2, fixed("r %g", r));
    x += std::max(r, 14.0) + 18;
  }
  x = 40;
  for (int32_t stoneId = 0; stoneId < 20; ++stoneId) {
    page.stone(20, stoneId, x, 135, "id " + std::to_string(stoneId));
    x += 47;
  }

  page.heading("the ground: grass, then rock", 80);
  // The three values each cover about a third of the left half, going from lush to bare.
  Ledge ground = grass(0, 0, kTerrainSheetWidth / 2, 24, {1, 0.6, 0.3}, {1, 0.5, 0.1});
  page.ledge(ground, 0, "");
  // Ledge::init takes the left and right edges, while grass takes a left edge and a width; the
  // rock starts where the grass ends, at x 490.
  Ledge rockGround = Ledge::init(0, kTerrainSheetWidth / 2, kTerrainSheetWidth, 24, true);
  page.ledge(rockGround, 0, "");
}

}  // namespace brisvale
