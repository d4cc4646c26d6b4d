/*
 * Turns host events into changes of the controller: event dispatches on the code and answers a
 * status, 0 for a refusal. A press stores the offset and, for an egg, a pickup note; moves
 * subtract that offset, and release lets go and clears the note.
 */
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/controller/gorsel.h"
#include "core/controller/host_bytes.h"
#include "core/controller/palette.h"
#include "core/support/checked.h"
#include "core/support/utf8.h"

namespace brisvale {

namespace {

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// The range a double must lie in to be truncated to an int32.
bool fitsInt32(double a) { return std::isfinite(a) && a > -2147483649.0 && a < 2147483648.0; }

bool isValidUtf8(std::string_view text) {
  return forEachCodePoint(text, [](uint32_t) {});
}

}  // namespace

int32_t Gorsel::event(int32_t code, double a, double b) {
  switch (code) {
    case 0:
      // NaN counts as opening, as any value but 0 does.
      if (a != 0 && scene.morph) return 0;
      setEditing(a != 0);
      return 1;
    case 1:
      cancelInteraction();
      return 1;
    case 2:
    case 3:
      return pressAt(code, a, b);
    case 4:
      if (!finite(a, b)) return 0;
      pointerMoved(a, b);
      return 1;
    case 5:
      return release(a, b);
    case 6:
      if (!editing) return 1;
      if (!fitsInt32(a)) return 0;
      toolCommand(toInt32(a));
      return 1;
    case 7:
    case 8:
      // Codes 7 and 8 map to the toolbar's undo and redo; outside the editor they are accepted and
      // do nothing.
      if (editing) toolCommand(code == 7 ? 5 : 6);
      return 1;
    case 9:
      scene.hover = a != 0 && canInteract();
      return 1;
    case 10:
      return transform(a);
    case 11:
      // NaN is tested first because clamp would hand it back unchanged.
      press = std::isnan(a) ? 1 : std::clamp(a, 0.0, 1.0);
      return 1;
    case 12:
      if (!finite(a, b)) return 0;
      point = {a, b};
      return 1;
    case 13:
      if (std::isnan(a)) return 0;
      // Clamping before the conversion keeps infinities and huge values in range; 1.9 gives page
      // 1.
      page = toInt32(std::clamp(a, 0.0, 2.0));
      return 1;
    case 14:
      // Checked before anything is cancelled, so that a refused size changes nothing.
      if (!(a >= 200 && a <= 65536 && b >= 160 && b <= 65536)) return 0;
      cancelInteraction();
      w.resize(a, b);
      // The editor starts over with the same brush: the history may name
      // places that no longer fit.
      editor.undoStack.clear();
      editor.redoStack.clear();
      return 1;
    case 15:
      return rename(a);
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return giftStep(code);
    default:
      return 0;
  }
}

int32_t Gorsel::pressAt(int32_t code, double a, double b) {
  if (!finite(a, b) || scene.morph || isBusy()) return 0;
  point = {a, b};
  scene.welcome = 0;
  scene.hover = false;

  if (editing) {
    // A press on a palette button is a command and starts no stroke.
    const std::optional<int32_t> button = Palette::init(editor, point).hit({a, b});
    if (button)
      toolCommand(*button);
    else
      editor.begin(a, b);
    return 1;
  }

  if (code == 2) {
    const Animal* hero = w.hero();
    if (!hero) return 0;
    // With the hero at x 500, a press at 510 stores 10, so a move to 560 drags it to 550 and it
    // doesn't jump to the pointer.
    offset = {a - hero->x, b - hero->y};
    w.grabHero(hero->x, hero->y);
    return 1;
  }

  if (!w.brood || !w.brood->egg || !w.canTakeEgg()) return 0;
  const std::shared_ptr<Egg> egg = w.brood->egg;
  // Noted before grabEgg, so that cancelInteraction can restore the state from before the grab;
  // stored in pickup only once the grab has succeeded.
  Pickup noted{egg, egg->x, egg->y, egg->place, egg->guarded};
  if (!w.grabEgg()) return 0;
  pickup = std::move(noted);
  offset = {a - egg->x, b - egg->y};
  return 1;
}

int32_t Gorsel::release(double a, double b) {
  if (!finite(a, b)) return 0;
  // The last position is applied while the hero, egg or stroke is still active, so letting go
  // happens at the release point even if no move event came before it.
  pointerMoved(a, b);
  if (w.eggIsHeld())
    w.releaseEgg();
  else if (w.dragging)
    w.dropHero();
  else if (editing && editor.start)
    editor.end(a, b);
  // From here on a cancel can no longer put the egg back where it was picked up.
  pickup.reset();
  return 1;
}

int32_t Gorsel::transform(double heroId) {
  const Animal* hero = w.hero();
  // A fraction or NaN names no hero.
  if (!canInteract() || !hero || static_cast<double>(hero->id) != heroId) return 0;
  // Built before the hero is changed, so the sequence keeps the species it had until now; it is
  // installed only if the change succeeds.
  const MorphSequence sequence{hero->species, 0};
  if (!w.heroBecomesDragon(hero->id)) return 0;
  press = 0;
  scene.morph = sequence;
  scene.hover = false;
  return 1;
}

int32_t Gorsel::rename(double heroId) {
  const Animal* hero = w.hero();
  if (!canInteract() || !hero || static_cast<double>(hero->id) != heroId) return 0;
  // INPUT is read only after the hero has been matched, and its bytes must be valid UTF-8 before
  // they reach the world.
  const std::vector<uint8_t> input = readInput(host);
  const std::string_view name(reinterpret_cast<const char*>(input.data()), input.size());
  if (!isValidUtf8(name)) return 0;
  return w.renameLineage(name, hero->id) ? 1 : 0;
}

}  // namespace brisvale
