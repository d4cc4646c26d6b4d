/*
 * Paints the dragon egg, its nest wool, the loose pieces and the broken shell as layers of vector
 * paths, later layers covering earlier ones. The functions that draw from a bare context build a
 * paint record with eggFigure and hand it to the helpers, which draw in whatever frame their
 * caller has entered. Place, size and mirroring come from transforms on the context, so every
 * state entered must be restored before returning. Nothing but the parsed fixed paths is kept
 * between calls.
 */
#include "core/art/egg_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/art/art_paths.h"
#include "core/art/paint.h"

namespace brisvale::FaunaArt {
namespace {

// `points` only views its array, which must outlive the entry and hold at least one point, because
// drawCracks starts its path at points[0].
struct Crack {
  double threshold;
  std::span<const CGPoint> points;
};

constexpr std::array<CGPoint, 6> kCrack1 = {
    {{3, 55}, {-1, 46}, {4, 44}, {1, 38}, {5, 35}, {3, 30}}};
constexpr std::array<CGPoint, 5> kCrack2 = {{{-22, 25}, {-15, 28}, {-15, 23}, {-10, 26}, {-7, 22}}};
constexpr std::array<CGPoint, 5> kCrack3 = {{{23, 34}, {16, 32}, {17, 27}, {12, 29}, {8, 24}}};
constexpr std::array<CGPoint, 6> kCrack4 = {{{3, 1}, {6, 7}, {3, 11}, {9, 17}, {6, 21}, {8, 24}}};
constexpr std::array<CGPoint, 5> kCrack5 = {{{-1, 46}, {-7, 44}, {-8, 40}, {-14, 42}, {-18, 38}}};

// The fifth crack branches off the second point of the first, (-1, 46), which is long drawn by
// 0.85, and the fourth ends where the third does, at (8, 24). Moving a point or a threshold can
// detach them.
const std::array<Crack, 5> kCracks = {
    {{0.18, kCrack1}, {0.42, kCrack2}, {0.63, kCrack3}, {0.78, kCrack4}, {0.85, kCrack5}}};

// Each crack grows segment by segment from its first point: the early ones
// over a quarter of the progress, the late ones over what is left to 1.
void drawCracks(double p, const Figure& f) {
  for (const Crack& crack : kCracks) {
    if (!(crack.threshold < p)) continue;
    const double th = crack.threshold;
    // A crack starting later than 0.75 would not finish at the rate of 4, so it is stretched over
    // 1 - th. At p = 0.88 the fourth has 0.10 / 0.22 = 0.45 of its five segments, about 2.27, and
    // the fifth 0.03 / 0.15 = 0.2 of its four, 0.8.
    const double grown = 1 - th < 0.25 ? (p - th) / (1 - th) : 4 * (p - th);
    const size_t n = crack.points.size();
    const double length = static_cast<double>(n - 1) * std::min(grown, 1.0);
    CGMutablePath path;
    path.move(crack.points[0]);
    for (size_t j = 0; j + 1 < n; ++j) {
      // `a` is the drawn share of segment j: a length of 2.27 gives 1, 1, 0.27, then 0. After the
      // first 0 the rest are 0 too, and stopping there keeps repeated end points out of the path.
      const double a = std::clamp(length - static_cast<double>(j), 0.0, 1.0);
      if (a == 0) break;
      const CGPoint from = crack.points[j];
      const CGPoint to = crack.points[j + 1];
      path.addLine({from.x + a * (to.x - from.x), from.y + a * (to.y - from.y)});
    }
    // The wider cream line goes first, so the dark one over it leaves a rim of (2.7 - 1.55) / 2 =
    // 0.575 on each side.
    strokeIn(path, f.cream, 2.7, f);
    strokeIn(path, f.palette.outline, 1.55, f);
  }
}

// Leaves one saved state open: the caller owes a restoreGState, after those of any frames it
// entered later.
void enterRoundLines(CGContext& ctx) {
  ctx.saveGState();
  ctx.setRoundJoin();
  ctx.setRoundCap();
}

struct TuftPlace {
  double x, y, angle, sx, sy;
  bool backRow;
  int32_t from;  // the count that shows it
  bool front;    // kept with front only
};

// The rows are in painting order, not in order of arrival, which `from` holds, so front tufts
// cover back ones whenever they came. In a mirrored pair x, angle and sx change sign together. A
// count of 4 shows the first, fifth, sixth and ninth rows.
constexpr std::array<TuftPlace, 11> kTufts = {{
    {-40, 15, 0.32, -0.82, 0.82, true, 4, false},
    {40, 15, -0.32, 0.82, 0.82, true, 5, false},
    {-27, 22, 0.17, -1.07, 1.07, true, 8, false},
    {27, 22, -0.17, 1.07, 1.07, true, 9, false},
    {-30, 13, 0.17, -0.88, 0.88, false, 1, false},
    {30, 13, -0.17, 0.88, 0.88, false, 2, false},
    {-15, 7, -0.15, -0.89, 0.89, false, 6, true},
    {15, 7, 0.15, 0.89, 0.89, false, 7, true},
    {0, 5, 0, 0.72, 0.72, false, 3, true},
    {-23, 12.4, -0.2, -1.05, 1.05, false, 10, true},
    {23, 12.4, 0.2, 1.05, 1.05, false, 11, true},
}};

void drawCrown(const Figure& f) {
  static const CGMutablePath wreath = parsePath(
      "M -21,9 Q -22,16 -15,15 Q -10,21 -5,16 Q 0,20 5,16 Q 10,21 15,15 Q 22,16 21,9 "
      "Q 18,4 12,7 Q 9,1 4,5 Q 0,1 -4,5 Q -9,1 -12,7 Q -18,4 -21,9 Z");
  static const CGMutablePath sprout = parsePath("M 8,10 C 6,16 15,16 13,11 Q 12,9 11,11");
  static const CGMutablePath bud = centreEllipse(17.2, 11.3, 1.3, 1.1);
  fillShaded(wreath, f.cream, 1.4, 0x67424A, 0xF8DDBC, f);
  for (const double side : {-1.0, 1.0}) {
    enterFrame(f.ctx, 0, 0, 0, side, 1);
    strokeIn(sprout, 0xD9A983, 1.23, f);
    fillFlat(bud, f.cream, 0, f);
    f.ctx.restoreGState();
  }
  fillFlat(star(0, 10.5, 4.5), f.gold, 1.02, f);
  fillFlat(star(0, 10.5, 1.9), f.cream, 0, f);
}

}  // namespace

// Fields not named here, such as the cream and gold used in this art, keep the defaults of Figure.
Figure eggFigure(CGContext& ctx, double clock, double wing) {
  return Figure{.ctx = ctx,
                .species = Species::dragon,
                .pose = Pose::idle,
                .clock = clock,
                .wing = wing,
                .palette = speciesPalette(Species::dragon)};
}

void drawEgg(CGContext& ctx, double clock, double progress) {
  // A NaN progress fails both comparisons of clamp; take it as a whole egg.
  const double p = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
  drawEggBody(p, eggFigure(ctx, clock, 0));
}

// Everything turns together about the origin at the egg's foot. `p` is used as given, so it has to
// be clamped first, as drawEgg does.
void drawEggBody(double p, const Figure& f) {
  static const CGMutablePath shell = parsePath(
      "M 0,54 C 11,54 22,35 22,21 C 22,7 13,1 0,1 C -13,1 -22,7 -22,21 C -22,35 -11,54 0,54 Z");
  static const CGMutablePath band = parsePath(
      "M -23,23 Q -18,18 -12,21 L -7,16 Q -4,14 0,19 Q 6,13 9,17 L 14,22 Q 19,18 24,24 L 23,0 "
      "L -24,0 Z");
  static const CGMutablePath foot = parsePath("M -22,16 Q 1,-6 23,14 L 20,-2 L -19,-2 Z");
  static const CGMutablePath shine = parsePath("M -14,36 Q -11,43 -6,46");
  struct Spot {
    double cx, cy, rx, ry;
    uint32_t colour;
  };
  static constexpr std::array<Spot, 5> kSpots = {{{-14, 31, 4.2, 5.5, 0x5FDBB6},
                                                  {11, 39, 4.2, 4.8, 0x4ECFAF},
                                                  {16, 30, 1.9, 2.7, 0x43C1AB},
                                                  {-4, 49, 2.6, 3.2, 0x5ADBB7},
                                                  {-9, 40, 1.85, 2.05, 0x8DE9C2}}};

  CGContext& ctx = f.ctx;
  const double t = f.clock;
  enterRoundLines(ctx);
  // A short rocking burst every 2 pi / 4.15 s, and a steady rocking near hatching.
  const double envelope = std::pow(std::max(std::cos(4.15 * t), 0.0), 8) + 0.42 * std::pow(p, 5);
  // The max in the envelope drops the negative half of the cosine, which the even power would turn
  // into a second burst per period. The p term stays small until late: 0.013 at half progress,
  // 0.42 at 1. At clock 0 the sine is 0, so the egg stands upright at any progress, which
  // drawEggInNest relies on.
  ctx.rotate((0.025 + 0.071 * p) * std::sin(26 * t) * envelope);
  fillShaded(shell, 0xFFFFED, 0, std::nullopt, 0xFFD591, f);

  // The band and foot run past the shell, to x = 24 and y = -2, and the first crack starts above
  // its top at (3, 55); the clip trims them to the egg's edge.
  ctx.saveGState();
  ctx.addPath(shell);
  ctx.clip();
  fillShaded(band, 0x79EDC1, 1.4, 0x287D7B, 0x259E98, f);
  fillFlat(foot, 0x228F90, 0, f);
  for (const Spot& spot : kSpots)
    fillFlat(centreEllipse(spot.cx, spot.cy, spot.rx, spot.ry), spot.colour, 0, f);
  strokeIn(shine, f.cream, 2.85, f);
  fillFlat(star(0, 28, 7.8), f.gold, 1.15, f);
  fillFlat(star(0, 28, 3.5), f.cream, 0, f);
  fillFlat(centreEllipse(-10, 12, 1.8, 1.8), f.palette.highlight, 0, f);
  fillFlat(centreEllipse(10, 12, 1.8, 1.8), f.palette.highlight, 0, f);
  fillFlat(star(0, 10.5, 3.2), f.palette.belly, 0, f);
  drawCracks(p, f);
  ctx.restoreGState();

  // Stroked after the clip is dropped, which would cut away the outer half of the line, and after
  // the pattern, which would cover the inner half.
  strokeIn(shell, f.palette.outline, 2.2, f);
  ctx.restoreGState();
}

void drawEggInNest(CGContext& ctx, int32_t wool) {
  drawEgg(ctx, 0, 0);
  // Without wool nothing more is drawn or saved. With 1 or 2 the frames are entered but no tuft
  // appears, as the first front tuft needs 3.
  if (wool < 1) return;
  enterRoundLines(ctx);
  enterFrame(ctx, 0, -9, 0, 1, 1);
  drawNestTufts(std::min(wool, 12), true, eggFigure(ctx, 0, 1));
  ctx.restoreGState();
  ctx.restoreGState();
}

void drawNestTufts(int32_t count, bool frontOnly, const Figure& f) {
  if (count < 1) return;
  for (const TuftPlace& place : kTufts) {
    if (count < place.from || (frontOnly && !place.front)) continue;
    enterFrame(f.ctx, place.x, place.y, place.angle, place.sx, place.sy);
    drawTuft(f, place.backRow);
    f.ctx.restoreGState();
  }
  // Painted last so that it lies over the tufts; a full count shows it with front only as well.
  if (count >= 12) drawCrown(f);
}

// A place with a negative sx mirrors the curl and glint along with the tuft's outline.
void drawTuft(const Figure& f, bool backRow) {
  static const CGMutablePath tuft = parsePath(
      "M -9,-2 C -14,2 -11,8 -6,7 C -5,12 3,12 4,7 C 11,9 14,1 9,-2 Q 5,-6 1,-3 Q -5,-6 -9,-2 Z");
  static const CGMutablePath curl = parsePath("M -5,3 C -5,8 3,8 2,3 Q 1,0 -1.5,2");
  static const CGMutablePath glint = centreEllipse(6.5, 4, 1.7, 1.2);
  if (backRow)
    fillShaded(tuft, 0xFFF2DB, 1.55, 0x644047, 0xDDAA95, f);
  else
    fillShaded(tuft, f.cream, 1.55, 0x644047, 0xF6D9B8, f);
  strokeIn(curl, 0xCEA184, 1.4, f);
  fillFlat(glint, f.cream, 0, f);
}

void drawSparkPiece(CGContext& ctx, bool wool) {
  enterRoundLines(ctx);
  const Figure f = eggFigure(ctx, 0, 1);
  if (wool) {
    enterFrame(ctx, 0, 0, 0, 0.54, 0.54);
    drawTuft(f, false);
  } else {
    enterFrame(ctx, 0, 0, 0, 0.56, 0.62);
    drawClod(f);
  }
  ctx.restoreGState();
  ctx.restoreGState();
}

void drawClod(const Figure& f) {
  static const CGMutablePath lump = parsePath(
      "M -12,-2 Q -14,3 -9,4.5 Q -8,8 -3,7 Q 1,10 6,6 Q 11,7 12,2 Q 16,-5 8,-6 Q 5,-9 0,-7 "
      "Q -7,-9 -9,-6 Q -13,-6 -12,-2 Z");
  static const CGMutablePath litTop =
      parsePath("M -11,1 Q -8,4 -5,3 L -3,5 L 4,6 L 8,4 Q 2,2 -1,2 L -6,0 Z");
  static const CGMutablePath groove = parsePath("M -8,-3 Q -4,-2 -3,0");
  fillShaded(lump, 0xE29857, 1.7, 0x502F31, 0x854332, f);
  fillFlat(litTop, 0xF1B46D, 0, f);
  strokeIn(groove, 0xA05B3C, 1.3, f);
  fillFlat(centreEllipse(6, -1.5, 2.4, 1.4), 0xA05B3C, 0, f);
  fillFlat(centreEllipse(-1, -4, 1.35, 1), 0xE29857, 0, f);
  fillFlat(centreEllipse(8, 2, 1, 0.9), 0xFFCF78, 0, f);
}

// The strokes lie only to the right of the origin, x from 1 to 38, and later entries overlie
// earlier ones.
void drawNestStraw(const Figure& f) {
  struct Stroke {
    const char* path;
    uint32_t colour;
    double width;
  };
  static constexpr std::array<Stroke, 4> kStrokes = {{{"M 1,7 Q 11,7 19,10", 0xFFCF78, 1.75},
                                                      {"M 8,5 Q 20,4 29,10", 0x6E3B2C, 1.6},
                                                      {"M 22,6 Q 28,6 38,13", 0xFFBC65, 2},
                                                      {"M 14,10 L 20,6", 0xB6693C, 1.45}}};
  for (const Stroke& stroke : kStrokes)
    strokeIn(parsePath(stroke.path), stroke.colour, stroke.width, f);
  fillFlat(centreEllipse(33, 7.3, 1.6, 1.05), 0xA05B3C, 0, f);
}

// `clock` only goes into the paint record; no shape or transform here depends on it. The back wall
// is painted first, then the front wall with its band, the cap and the fragments, so that nearer
// pieces cover what lies behind.
void drawBrokenShell(CGContext& ctx, double clock) {
  static const CGMutablePath backWall = parsePath(
      "M -27,18 Q -24,25 -17,22 L -13,25 L -6,19 L -2,22 L 3,17 L 9,20 Q 7,4 -8,2 Q -23,0 -27,18 "
      "Z");
  static const CGMutablePath frontWall = parsePath(
      "M -27,18 L -21,14 L -17,18 L -14,12 L -8,21 L -4,13 L 1,15 L 5,11 L 9,20 Q 9,-0.6 -9,1.25 "
      "Q -24,1 -27,18 Z");
  static const CGMutablePath band =
      parsePath("M -24,14 L -17,10 L -13,9 L -6,12 L 3,8 L 6,11 Q 4,1 -10,2.6 Q -22,3 -24,14 Z");
  static const CGMutablePath crack = parsePath("M -14,12 L -9,8 L -13,6 L -11,2");
  static const CGMutablePath cap =
      parsePath("M 12,4 L 14,11 L 11,13 L 16,16 L 15,22 Q 27,23 31,5 Q 22,2 12,4 Z");
  static const CGMutablePath capCrack = parsePath("M 16,16 L 19,15 L 18,11");
  struct Fragment {
    const char* path;
    uint32_t colour;
    double width;
  };
  static constexpr std::array<Fragment, 5> kFragments = {
      {{"M 12.5,12.5 L 17,10 L 15.5,5.5 L 13.3,6.5 Z", 0xFFD66A, 0.8},
       {"M 3,2 L 7,7 L 12,2.5 Z", 0xFFF1C6, 1.3},
       {"M -37,4 L -33,10 L -29,4 L -31,2 Z", 0x64E5BD, 1.4},
       {"M -27,2 L -25,7 L -20,4 L -21,2 Z", 0xFFFEF8, 1.3},
       {"M 33,1.5 L 35,6 L 40,3 Z", 0xFFF1C6, 1.2}}};

  enterRoundLines(ctx);
  const Figure f = eggFigure(ctx, clock, 1);
  const uint32_t dark = f.palette.outline;
  fillShaded(backWall, 0x7A6963, 1.9, std::nullopt, 0x444B4A, f);
  fillShaded(frontWall, f.palette.belly, 1.9, std::nullopt, 0xEBBF81, f);
  fillShaded(band, 0x75DDB4, 0, std::nullopt, 0x299890, f);
  strokeIn(crack, dark, 1.35, f);
  fillFlat(centreEllipse(-18, 7, 1.4, 1.16), f.palette.highlight, 0, f);
  fillFlat(centreEllipse(0, 7, 1.35, 1.05), f.palette.highlight, 0, f);
  fillShaded(cap, f.cream, 1.9, std::nullopt, 0xF9D389, f);
  fillFlat(centreEllipse(22, 14, 2.8, 3.1), f.palette.body, 0, f);
  strokeIn(capCrack, dark, 1.35, f);
  for (const Fragment& fragment : kFragments)
    fillShaded(parsePath(fragment.path), fragment.colour, fragment.width, dark, std::nullopt, f);
  ctx.restoreGState();
}

}  // namespace brisvale::FaunaArt
