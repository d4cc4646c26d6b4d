#include "core/controller/core_instance.h"

#include "core/controller/gorsel.h"
#include "core/support/fatal.h"

namespace brisvale {

CoreInstance::CoreInstance(Host& host) : host_(host) {}

CoreInstance::~CoreInstance() = default;

void CoreInstance::initialize() {
  require(!initialized_, "initialize called twice");
  initialized_ = true;
}

int32_t CoreInstance::start(double width, double height, uint64_t seed) {
  (void)width;
  (void)height;
  (void)seed;
  // No controller exists yet: nothing can start.
  return 0;
}

int32_t CoreInstance::save() {
  if (!slot_) return 0;
  return 0;
}

int32_t CoreInstance::event(int32_t code, double a, double b) {
  (void)a;
  (void)b;
  if (!slot_ || code < 0 || code > 21) return 0;
  return 0;
}

double CoreInstance::query(int32_t code) {
  if (!slot_ || code < 0 || code > 25) return 0.0;
  return 0.0;
}

void CoreInstance::tick(double elapsed) {
  (void)elapsed;
  if (!slot_) return;
}

void CoreInstance::render(int32_t layer, double width, double height, int32_t flags) {
  (void)layer;
  (void)width;
  (void)height;
  (void)flags;
  if (!slot_) return;
}

int32_t CoreInstance::hitTest(int32_t card, double x, double y) {
  (void)card;
  (void)x;
  (void)y;
  if (!slot_) return 0;
  return 0;
}

}  // namespace brisvale
