/*
 * Paints the profile card: portrait, name and generation line, status bar, close button and menu
 * rows. drawProfileCard first settles which animal stands on the card, the hero or else the heir
 * of a succession, and whether a transformation runs; the portrait, the name and the diet follow
 * from that choice. The status bar decides separately, from whether the hero is living. The
 * helpers draw into the context's current coordinates, so the translations and scales made before
 * each call place them.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/art/draw_figure.h"
#include "core/art/egg_art.h"
#include "core/art/morph_art.h"
#include "core/controller/card_drawing.h"
#include "core/controller/card_menu.h"
#include "core/controller/gorsel.h"
#include "core/draw/image.h"
#include "core/draw/pixel_buffer.h"
#include "core/draw/text.h"
#include "core/scene/sod_strip.h"
#include "core/support/checked.h"
#include "core/support/unicode.h"

namespace brisvale {

namespace {

// The theme table fills these fields by position, so a new field or a changed order must be
// matched in both of its rows.
struct ProfileTheme {
  uint32_t cardFill;
  uint32_t border;
  uint32_t hoverFill;  // name hover, idle close button, separator
  uint32_t primary;    // name, bar texts, row titles, bar track
  uint32_t secondary;  // generation line, idle close cross, "Ctrl+Q"
  uint32_t skyTop;
  uint32_t skyBottom;
  uint32_t heroBar;
  uint32_t eggBar;
  uint32_t closeHover;
  uint32_t rowHighlight;
};

// Light, then dark.
static const std::array<ProfileTheme, 2> profileThemes = {{
    {0xF8F8FA, 0xC5C5C9, 0xDDDDDF, 0x202024, 0x626268, 0x9DDAF1, 0xFFF5C8, 0xE89934, 0x46B99C,
     0xD93D38, 0x0967D7},
    {0x303033, 0x646468, 0x505054, 0xF6F6F7, 0xBDBDC2, 0x305277, 0x7EC3BD, 0xFFBF61, 0x46B99C,
     0xD93D38, 0x155FBE},
}};

constexpr uint32_t white = 0xFFFFFF;
constexpr uint64_t groundSeed = 0xDAA66D2C7DDF743Full;
constexpr double morphCardLength = 1.2;  // the card's animation ends before the controller's
constexpr double heirSuccession = 3.6;
constexpr double eggSuccession = 22;

// Seconds a succession takes: quicker for an heir than for a hatching egg.
double successionLength(const Legacy& legacy) {
  return legacy.heir ? heirSuccession : eggSuccession;
}

// A value that is not a number fails v > 0 and becomes 0, so the bar and its percentage stay
// drawable.
double clamp01(double v) { return v > 0 ? std::min(v, 1.0) : 0.0; }

void drawText(CGContext& c, std::string_view text, double x, double y, double size, uint32_t color,
              bool bold, TextAlign align, double maxWidth = 0) {
  drawString(c, text, x, y, size, color, bold, align, maxWidth);
}

// Babies and young dragons stand smaller in the portrait.
void drawStaged(const FaunaArt::Figure& figure) {
  // The scale works about the current origin, which the card has put on the ground line, so a
  // smaller dragon still stands on the ground. The saved state keeps the scale from whatever is
  // drawn next.
  const int32_t stage = figure.stage;
  if (stage == 0 || stage == 1) {
    figure.ctx.saveGState();
    const double s = stage == 0 ? 0.66 : 0.84;
    figure.ctx.scaleBy(s, s);
    FaunaArt::drawFigure(figure);
    figure.ctx.restoreGState();
  } else {
    FaunaArt::drawFigure(figure);
  }
}

FaunaArt::Figure portraitFigure(CGContext& c, Species species, double clock) {
  return FaunaArt::Figure{.ctx = c,
                          .species = species,
                          .pose = Pose::idle,
                          .clock = clock,
                          .wing = 1,
                          .palette = FaunaArt::speciesPalette(species)};
}

// The hold on the portrait, shown as a golden glow with circling stars.
void drawChargeGlow(CGContext& c, double t, double a) {
  const double stops[] = {0.46 * a, 0.48 * 0.46 * a, 0};
  const auto gradient = CGGradient::fromColors(
      {CGColor::fromHex(0xFFE697, stops[0]), CGColor::fromHex(0xFFE697, stops[1]),
       CGColor::fromHex(0xFFE697, stops[2])},
      {0, 0.48, 1});
  c.drawRadialGradient(*gradient, {0, 32}, 0, {0, 32}, 54);
  for (int i = 0; i < 7; ++i) {
    // The stars sit 2.4 radians apart and circle an ellipse around (0, 35). Their size swings by
    // 1.7 about 2.7, from 1 to 4.4, so it never reaches zero.
    const double u = 2.4 * i + 2.1 * t;
    fillStar(c, 41 * std::cos(u), 32 * std::sin(u) + 35, 1.7 * std::sin(2 * u + 4 * t) + 2.7,
             CGColor::fromHex(i % 2 == 0 ? 0xFFFFDA : 0x9CFFE9, 0.9 * a));
  }
}

}  // namespace

void Gorsel::drawProfileCard(CGContext& c, int32_t flags) {
  // The mask keeps the index at 0 or 1 whatever other bits the flags hold.
  const ProfileTheme& theme = profileThemes[flags & 1];
  const CGRect box = c.boundingBoxOfClipPath;
  drawCardBackground(c, {box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1}, 15,
                     theme.cardFill, theme.border, 1);

  Animal* hero = w.hero();
  Animal* shown = hero;
  // During a succession there may be no hero, and the heir stands in. Without either, shown stays
  // null and the egg is drawn.
  if (!shown && w.legacy) shown = w.animal(w.legacy->heir);
  const std::optional<MorphSequence>& morph = scene.morph;
  const double q = morph ? std::clamp(morph->elapsed / morphCardLength, 0.0, 1.0) : 0;
  const bool upset = w.heroIsUpset();

  // Portrait.
  c.saveGState();
  c.translateBy(12, 77);
  c.addPath(CGMutablePath::roundedRect({0, 0, 98, 98}, 19, 19));
  c.clip();
  const auto sky = CGGradient::fromColors(
      {CGColor::fromHex(theme.skyTop), CGColor::fromHex(theme.skyBottom)}, {0, 1});
  c.drawLinearGradient(*sky, {0, 98}, {0, 0});
  fillEllipse(c, {10, 64, 23, 23}, CGColor::fromHex(0xFFF6BD, 0.94));
  const CGColor starlight = CGColor::fromHex(white, 0.77);
  fillStar(c, 84, 80, 5, starlight);
  fillStar(c, 75, 87, 2.7, starlight);
  fillStar(c, 10, 46, 3, starlight);

  // The origin moves up to the ground line, so y = 0 is where the figure stands.
  c.translateBy(0, 12);
  {
    PixelBuffer strip(49, 21, 8);
    const double cells[] = {1, 1};
    TerrainArt::paintSod(strip, groundSeed, true, cells, cells, std::floor(4 * w.now) / 4);
    // Rounding time down to quarter seconds, 12.3 to 12.25, makes the strip change four times a
    // second at most. Its 49 by 21 pixels are drawn at twice their size.
    c.drawImage(CGImage::fromPixels(strip.width, strip.height, strip.pixels), {0, -24, 98, 42});
  }
  fillEllipse(c, {24, -2.5, 50, 5}, CGColor::fromHex(0x163E38, 0.25));
  c.translateBy(49, 0);

  if (!shown) {
    double p = 0;
    if (w.legacy) p = std::min(w.legacy->elapsed / successionLength(*w.legacy), 1.0);
    c.scaleBy(1.18, 1.18);
    FaunaArt::drawEgg(c, w.now, p);
  } else if (morph) {
    // The figure shrinks from 0.95 to 0.65 and grows back. The dip is complete once q is 1 / 8.5,
    // about 0.12, from either end, so the scale rests at 0.65 in between.
    const double s = 0.95 - 0.3 * std::min(8.5 * std::min(q, 1 - q), 1.0);
    c.scaleBy(s, s);
    const double clock = w.now + morph->elapsed;
    // At the two ends a plain figure is drawn, the old species or the finished dragon; the blended
    // frame is for what lies between. The null case was taken above, so shown can be read here.
    if (q <= 0 || q >= 1) {
      const Species species = q <= 0 ? morph->from : Species::dragon;
      FaunaArt::Figure f = portraitFigure(c, species, clock);
      f.tired = shown->stamina < 1;
      f.upset = upset;
      f.stage = q <= 0 && morph->from != Species::dragon ? 2 : w.growthStage();
      drawStaged(f);
    } else {
      c.saveGState();
      c.setRoundCap();
      c.setRoundJoin();
      FaunaArt::MorphFrame frame{.figure = portraitFigure(c, Species::dragon, clock)};
      frame.figure.stage = 2;
      frame.figure.upset = upset;
      frame.from = morph->from;
      frame.progress = q;
      frame.tired = shown->stamina < 1;
      frame.stage = w.growthStage();
      FaunaArt::drawMorph(frame);
      c.restoreGState();
    }
  } else {
    const double t = 1.15 * press;
    // The glow is full from t = 1 / 3.5, a press of about 0.25; a press of 0.1 gives t = 0.115 and
    // a = 0.4025.
    const double a = std::clamp(3.5 * t, 0.0, 1.0);
    if (a > 0) drawChargeGlow(c, t, a);
    // Scaled after the glow, so the glow keeps its size while the figure shrinks from 0.95 to
    // 0.915.
    c.scaleBy(0.95 - 0.035 * a, 0.95 - 0.035 * a);
    FaunaArt::Figure f = portraitFigure(c, shown->species, w.now);
    // Only sleep is carried over; a walking hero stands idle in the portrait.
    f.pose = shown->pose == Pose::sleep ? Pose::sleep : Pose::idle;
    f.phase = shown->phase;
    f.tired = shown->stamina < 1;
    f.upset = upset;
    if (shown->species == Species::dragon) {
      f.stage = w.growthStage();
    } else {
      f.stage = 2;
      if (w.legacy) {
        // An heir's wings grow during the last 42 % of the succession.
        const double done = std::min(w.legacy->elapsed / successionLength(*w.legacy), 1.0);
        f.wing = std::clamp((done - 0.58) / 0.42, 0.0, 1.0);
      }
    }
    drawStaged(f);
  }
  c.restoreGState();

  // Name and generation line.
  if (cardHover == 2 && query(5) > 0)
    fillRoundedRect(c, {120, 135, 158, 40}, 7, CGColor::fromHex(theme.hoverFill));
  std::optional<Species> species;
  // The name changes over at half of the transformation, 0.6 s of 1.2. With neither a
  // transformation nor an animal the species stays absent, which gives the egg's name and no diet.
  if (morph && q < 0.5)
    species = morph->from;
  else if (shown)
    species = shown->species;
  std::string name = "龙蛋";
  if (species) name = *species == Species::dragon ? w.lineageName() : displayName(*species);
  const size_t characters = graphemeCount(name).value_or(name.size());
  drawText(c, name, 124, 154, characters > 8 ? 16 : 20, theme.primary, true, TextAlign::left, 150);

  // 64-bit so that the last generation still reads one higher.
  std::string line = "第 " + std::to_string(int64_t{w.generation} + (w.legacy ? 1 : 0)) + " 代";
  if (species) {
    if (*species == Species::dragon) {
      static const std::array<const char*, 3> titles = {"幼龙", "少年龙", "成年龙"};
      line += " · ";
      line += titles[static_cast<size_t>(std::clamp(w.growthStage(), 0, 2))];
    }
    line += isHerbivore(*species) ? " · 草食" : " · 肉食";
  }
  drawText(c, line, 124, 128, 12, theme.secondary, false, TextAlign::left, 178);

  // Status bar: the hero's hunger, or how far the succession has come.
  const bool heroLives = hero && hero->isLiving();
  const double y0 = heroLives ? 99 : 96;
  double v = 0;
  std::string_view label = "孵化";
  // A hero that is present but no longer living takes the other branches, though the name above
  // still comes from it.
  if (heroLives) {
    v = clamp01(hero->food);
    label = "饱腹";
  } else if (w.legacy) {
    v = clamp01(w.legacy->elapsed / successionLength(*w.legacy));
    if (w.legacy->heir) label = "传承";
  }
  drawText(c, label, 124, y0, 12, theme.primary, false, TextAlign::left);
  drawText(c, std::to_string(toInt32(100 * v)) + "%", 302, y0, 12, theme.primary, false,
           TextAlign::right);
  fillRoundedRect(c, {159, y0 - 3.5, 94, 7}, 3.5, CGColor::fromHex(theme.primary, 0.12));
  if (v > 0) {
    // Half the bar's width, 47 * v, limits the corner radius: at v = 0.05 the bar is 4.7 wide and
    // the radius 2.35.
    const double r = std::min(47 * v, 3.5);
    c.setFillColor(CGColor::fromHex(heroLives ? theme.heroBar : theme.eggBar));
    c.addPath(CGMutablePath::roundedRect({159, y0 - 3.5, 94 * v, 7}, r, r));
    c.fillPath();
  }

  // Close button, separator and menu rows.
  const bool closeHot = cardHover == 7;
  fillEllipse(c, {285, 150, 22, 22},
              CGColor::fromHex(closeHot ? theme.closeHover : theme.hoverFill));
  drawCloseCross(c, {280, 145, 32, 32}, closeHot ? white : theme.secondary);
  fillRect(c, {12, 68, 294, 1}, CGColor::fromHex(theme.hoverFill));
  for (const CardMenuRow& row : cardMenuRows()) {
    const bool lit = row.id == cardHover;
    if (lit) fillRoundedRect(c, row.rect, 6, CGColor::fromHex(theme.rowHighlight));
    const double y = row.rect.y + row.rect.height / 2;
    drawText(c, row.title, 18, y, 14, lit ? white : theme.primary, false, TextAlign::left);
    if (row.id == 6)
      drawText(c, "Ctrl+Q", 300, y, 12, cardHover == 6 ? white : theme.secondary, false,
               TextAlign::right);
  }
}

}  // namespace brisvale
