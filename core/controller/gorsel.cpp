/*
 * Keeps the controller's state in step with the world between host calls: tick turns elapsed time
 * into fixed world steps, pointer moves go to whatever is held, and render picks what a layer
 * shows. Whatever a press began can be ended early through cancelInteraction, which setEditing
 * calls before it switches modes.
 */
#include "core/controller/gorsel.h"

#include <algorithm>
#include <utility>

#include "core/controller/editor_overlay.h"
#include "core/controller/palette.h"
#include "core/draw/context.h"

namespace brisvale {

namespace {
constexpr double stepLength = 1.0 / 60;
constexpr double longestTick = 0.12;
constexpr double morphLength = 2.0;
}  // namespace

Gorsel::Gorsel(Host& host, World world, Brush tool)
    : host(host), w(std::move(world)), scene(w), editor{w, tool} {}

bool Gorsel::isBusy() const { return w.dragging || w.eggIsHeld() || editor.start.has_value(); }

bool Gorsel::canInteract() const { return !scene.morph && !editing && !isBusy(); }

void Gorsel::cancelInteraction() {
  if (w.dragging) w.dropHero();
  // The egg goes back only if the brood still has the very egg noted at the press and it is still
  // held; otherwise the note is just dropped.
  if (pickup && w.brood && w.brood->egg == pickup->egg && w.eggIsHeld()) {
    Egg& egg = *pickup->egg;
    egg.x = pickup->x;
    egg.y = pickup->y;
    egg.setPlace(pickup->place);
    egg.vy = 0;
    // After the place, which forgets the guard.
    egg.guarded = pickup->guarded;
  }
  pickup.reset();
  editor.cancel();
  press = 0;
}

void Gorsel::setEditing(bool flag) {
  cancelInteraction();
  editing = flag;
  scene.welcome = 0;
  scene.hover = false;
}

void Gorsel::toolCommand(int32_t index) {
  // Any index ends an open stroke first, so undo and redo never run in the middle of one.
  editor.cancel();
  if (const std::optional<Brush> brush = brushFrom(index)) editor.tool = *brush;
  if (index == 5) editor.undo();
  if (index == 6) editor.redo();
  if (index == 7) setEditing(false);
}

void Gorsel::pointerMoved(double x, double y) {
  point = {x, y};
  if (w.eggIsHeld())
    w.dragEgg(x - offset.x, y - offset.y);
  else if (w.dragging)
    w.dragHero(x - offset.x, y - offset.y);
  else if (editing)
    editor.move(x, y);
}

void Gorsel::tick(double elapsed) {
  // A long pause is dropped rather than caught up; the negated test also
  // catches NaN.
  double dt = elapsed;
  if (!(dt < longestTick))
    dt = longestTick;
  else if (dt < 0)
    dt = 0;

  // The clamp holds here too: at 0.12 s a tick at most, the 2 s take at least 17 ticks. Neither
  // debt nor the welcome time moves meanwhile.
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
  // A tick of 0.04 s with no debt runs two steps and carries about 0.0067 s over. As less than one
  // step is carried, the longest tick runs at most 8.
  while (debt >= stepLength) {
    w.step(stepLength);
    debt -= stepLength;
  }
  scene.welcome = std::max(scene.welcome - dt, 0.0);
}

void Gorsel::render(int32_t layer, double width, double height, int32_t flags) {
  CGContext context(host, width, height);
  if (layer == 0) {
    scene.drawWorld(context, {0, 0, width, height});
    if (editing) drawEditorOverlay(context, Palette::init(editor, point));
  } else if (layer == 1) {
    drawProfileCard(context, flags);
  } else if (layer == 2) {
    drawGuideCard(context, flags);
  }
}

int32_t Gorsel::hitTest(int32_t card, double x, double y) { return hitTestCard(card, x, y); }

}  // namespace brisvale
