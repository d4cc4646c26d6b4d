#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "core/controller/gorsel.h"

namespace brisvale {

namespace {

// The egg's hit mask: 48 columns by 55 rows, row 0 at the top.
constexpr int maskColumns = 48;
constexpr int maskRows = 55;
// The scene window grows and shrinks in bands of this height.
constexpr double heightStep = 144;

void writeText(Host& host, const std::string& text) {
  host.writeOutput(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

double bool01(bool value) { return value ? 1 : 0; }

}  // namespace

bool Gorsel::needsFastFrames() const {
  if (scene.morph || press > 0 || isBusy()) return true;
  if (w.brood) {
    const Brood& b = *w.brood;
    if (b.fallingNest || (b.egg && b.egg->place == Egg::Place::falling)) return true;
    switch (b.act) {
      case BroodAct::seek:
      case BroodAct::haul:
      case BroodAct::carry:
      case BroodAct::shock:
      case BroodAct::flare:
      case BroodAct::rage:
      case BroodAct::returnToShell:
      case BroodAct::mourn:
        return true;
      default:
        break;
    }
  }
  if (!w.stones.empty()) return true;
  if (w.legacy && w.legacy->heir) return true;
  const Animal* hero = w.hero();
  return hero && hero->flight.has_value();
}

double Gorsel::economicalHeight() const {
  if (editing || w.dragging || w.eggIsHeld()) return w.height;
  double h = heightStep;
  const auto raise = [&h](double top) { h = std::max(h, top); };
  for (const auto& ledge : w.ledges) raise(ledge->y + 140);
  for (const auto& animal : w.animals) raise(animal->y + 140);
  for (const auto& food : w.meat) raise(food->y + 40);
  for (const auto& stone : w.stones) raise(stone->y + stone->r + 8);
  for (const Spark& spark : w.sparks) raise(spark.y + 26);
  if (w.brood) {
    const Brood& b = *w.brood;
    if (b.egg) raise(b.egg->y + 80);
    if (b.fallingNest) raise(b.fallingNest->nest.y + 54);
    if (b.fragments > 0) raise(b.brokenY + 50);
  }
  if (w.legacy) {
    raise(w.legacy->y + 200);
    // An heir that is gone counts as standing at 0.
    double heirY = 0;
    for (const auto& animal : w.animals) {
      if (w.legacy->heir == animal->id) {
        heirY = animal->y;
        break;
      }
    }
    raise(heirY + 200);
  }
  return std::min(std::ceil(h / heightStep) * heightStep, w.height);
}

double Gorsel::query(int32_t code) const {
  const Animal* hero = w.hero();
  const Egg* egg = w.brood ? w.brood->egg.get() : nullptr;
  switch (code) {
    case 0:
      return bool01(editing);
    case 1:
      return bool01(isBusy());
    case 2:
      return needsFastFrames() ? 40 : 20;
    case 3:
      return economicalHeight();
    case 4:
      return bool01(canInteract() && !outgoing && w.canTakeEgg());
    case 5:
      return bool01(canInteract() && hero && hero->species == Species::dragon);
    case 6:
      return bool01(canInteract() && hero && hero->species != Species::dragon);
    case 7:
      return bool01(scene.morph.has_value());
    case 8:
      return w.generation;
    case 9:
      return w.growthStage();
    case 10:
      return static_cast<double>(w.ledges.size());
    case 11:
      return hero ? hero->x : -1;
    case 12:
      return hero ? hero->y : -1;
    case 13:
      return egg ? egg->x : -1;
    case 14:
      return egg ? egg->y : -1;
    case 15:
      return bool01(egg != nullptr);
    case 16:
      writeText(host, w.lineage.value_or(""));
      return 1;
    case 17:
      return static_cast<double>(editor.tool);
    case 18:
      return w.now;
    case 19:
      return bool01(hero != nullptr);
    case 20:
      if (!egg) return 0;
      return egg->place == Egg::Place::nest ? 2 : egg->place == Egg::Place::perch ? 1 : 0;
    case 21:
      return page;
    case 22:
      return hero ? hero->id : -1;
    case 23:
      return bool01(canInteract() && w.canTakeEgg());
    case 24: {
      if (!egg || !w.canTakeEgg()) return 0;
      std::array<uint8_t, maskColumns * maskRows> mask{};
      for (int i = 0; i < maskRows; ++i)
        for (int j = 0; j < maskColumns; ++j)
          mask[static_cast<size_t>(i * maskColumns + j)] =
              w.hitEgg(egg->x - 23.5 + j, egg->y + 54.5 - i) ? 1 : 0;
      host.writeOutput(mask);
      return 1;
    }
    case 25:
      writeText(host, outgoing ? outgoing->text() : std::string());
      return bool01(outgoing.has_value());
    default:
      return 0;
  }
}

}  // namespace brisvale
