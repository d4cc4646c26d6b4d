#include "core/controller/core_instance.h"

#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/controller/gorsel.h"
#include "core/controller/host_bytes.h"
#include "core/controller/save_validation.h"
#include "core/save/save_record.h"
#include "core/support/fatal.h"
#include "core/support/split_mix.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

// A uniform seed in 1 to 2^64 - 1 from the system random source (a zero draw
// is drawn again). Should the source fail, the clocks stand in, so that a
// new game can still begin.
uint64_t randomSeed(Host& host) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::array<uint8_t, 8> bytes{};
    if (!host.randomBytes(bytes)) break;
    uint64_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    if (value != 0) return value;
  }
  const uint64_t mixed = splitMix64(static_cast<uint64_t>(host.clockTime(0)) ^
                                    splitMix64(static_cast<uint64_t>(host.clockTime(1))));
  return mixed != 0 ? mixed : 1;
}

}  // namespace

CoreInstance::CoreInstance(Host& host) : host_(host) {}

CoreInstance::~CoreInstance() = default;

void CoreInstance::initialize() {
  require(!initialized_, "initialize called twice");
  initialized_ = true;
}

int32_t CoreInstance::start(double width, double height, uint64_t seed) {
  const std::vector<uint8_t> input = readInput(host_);
  std::optional<Save> saved;
  if (!input.empty()) {
    // Refusals leave the slot and any running game as they were.
    saved =
        readSaveText(std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
    if (!saved || !validateSave(*saved)) return 0;
  }

  World world = saved ? std::move(*saved->world)
                      : World::init(width, height, seed != 0 ? seed : randomSeed(host_));
  // A saved ground may end up to 0.01 from the width; the gates need it exact
  // and resize keeps only an exact end.
  if (saved) world.ground().end = world.width;
  world.resize(width, height);
  // A game never starts with a drag or a held egg.
  if (world.dragging) world.dropHero();
  if (world.eggIsHeld()) world.releaseEgg();

  const Brush tool = saved ? brushFrom(saved->brush).value_or(Brush::grass) : Brush::grass;
  auto controller = std::make_unique<Gorsel>(host_, std::move(world), tool);
  if (saved) {
    controller->savedEconomical = saved->economical;
    controller->outgoing = saved->outgoing;
  } else {
    controller->scene.welcome = 8;
  }
  slot_ = std::move(controller);
  return 1;
}

int32_t CoreInstance::save() {
  if (!slot_) return 0;
  const Gorsel& g = *slot_;
  // A save text never records a drag or a held egg.
  if (g.w.dragging || g.w.eggIsHeld()) return 0;
  const std::optional<std::string> text =
      writeSaveText({g.w, static_cast<int32_t>(g.editor.tool), g.savedEconomical, g.outgoing});
  if (!text) return 0;
  host_.writeOutput(std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
  return 1;
}

int32_t CoreInstance::event(int32_t code, double a, double b) {
  if (!slot_ || code < 0 || code > 21) return 0;
  return slot_->event(code, a, b);
}

double CoreInstance::query(int32_t code) {
  if (!slot_ || code < 0 || code > 25) return 0.0;
  return slot_->query(code);
}

void CoreInstance::tick(double elapsed) {
  if (slot_) slot_->tick(elapsed);
}

void CoreInstance::render(int32_t layer, double width, double height, int32_t flags) {
  if (slot_) slot_->render(layer, width, height, flags);
}

int32_t CoreInstance::hitTest(int32_t card, double x, double y) {
  if (!slot_) return 0;
  return slot_->hitTest(card, x, y);
}

}  // namespace brisvale
