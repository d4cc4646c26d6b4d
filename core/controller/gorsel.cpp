#include "core/controller/gorsel.h"

#include <algorithm>
#include <utility>

#include "core/controller/editor_overlay.h"
#include "core/controller/palette.h"
#include "core/scene/context.h"

namespace brisvale {

namespace {
constexpr double stepLength = 1.0 / 60;
constexpr double longestTick = 0.12;
constexpr double morphLength = 2.0;
}  // namespace

Gorsel::Gorsel(Host& host, World world, Brush tool)
    : host(host), w(std::move(world)), scene(w), editor{w, tool} {}

void Gorsel::tick(double elapsed) {
  // A long pause is dropped rather than caught up; the negated test also
  // catches NaN.
  double dt = elapsed;
  if (!(dt < longestTick))
    dt = longestTick;
  else if (dt < 0)
    dt = 0;

  if (scene.morph) {
    scene.morph->elapsed += dt;
    if (scene.morph->elapsed >= morphLength) {
      scene.morph.reset();
      if (const Animal* hero = w.hero())
        w.emitSparks(Spark::Style::feather, hero->x, hero->y + 28, 8, 0.8);
    }
    return;
  }

  debt += dt;
  while (debt >= stepLength) {
    w.step(stepLength);
    debt -= stepLength;
  }
  scene.welcome = std::max(scene.welcome - dt, 0.0);
}

int32_t Gorsel::event(int32_t code, double a, double b) {
  (void)code;
  (void)a;
  (void)b;
  return 0;
}

void Gorsel::render(int32_t layer, double width, double height, int32_t flags) {
  // The cards will use the flags; the world layer does not.
  (void)flags;
  CGContext context(host, width, height);
  if (layer == 0) {
    scene.drawWorld(context, {0, 0, width, height});
    if (editing) drawEditorOverlay(context, Palette::init(editor, point));
  }
}

int32_t Gorsel::hitTest(int32_t card, double x, double y) {
  (void)card;
  (void)x;
  (void)y;
  return 0;
}

}  // namespace brisvale
