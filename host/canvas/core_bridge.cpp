/*
 * Joins the game core to its host in both directions. Drawing callbacks go to the renderer set in
 * HostEnv and draw nothing while there is none. Byte strings cross through two buffers: callStart
 * and callEvent fill INPUT for the core to fetch with readInput, and callSave returns what the
 * core left through writeOutput.
 */
#include "host/canvas/core_bridge.h"

#include <algorithm>

#include "host/canvas/frame_renderer.h"
#include "host/canvas/system_services.h"

namespace brisvale {

void HostEnv::drawOp(int32_t code, double a, double b, double c, double d, double e, double f) {
  if (renderer != nullptr) renderer->drawOp(code, a, b, c, d, e, f);
}

double HostEnv::gradient(std::span<const double> stops, int32_t count, double x0, double y0,
                         double x1, double y1, double radius) {
  // Without a renderer the count is still judged: an accepted one gives 0, and a refused n gives n
  // - 9.
  if (renderer == nullptr) return isGradientStopCount(count) ? 0.0 : count - 9.0;
  return renderer->fillGradient(stops, count, x0, y0, x1, y1, radius);
}

void HostEnv::image(std::span<const uint8_t> pixels, int32_t width, int32_t height, bool rgba,
                    double x, double y, double w, double h) {
  if (renderer != nullptr) renderer->drawImage(pixels, width, height, rgba, x, y, w, h);
}

double HostEnv::text(std::string_view utf8, double x, double y, double size, uint32_t colour,
                     bool bold, int32_t alignment, double maxWidth) {
  if (renderer == nullptr) return 0.0;
  return renderer->drawText(utf8, x, y, size, colour, bold, alignment, maxWidth);
}

uint32_t HostEnv::readInput(std::span<uint8_t> destination) {
  const auto length = static_cast<uint32_t>(INPUT.size());
  // Nothing is copied unless all of it fits: 100 bytes offered a 64-byte buffer return 100 and
  // leave it untouched, so the caller can retry with enough room.
  if (destination.data() == nullptr || destination.size() < length) return length;
  std::copy(INPUT.begin(), INPUT.end(), destination.begin());
  return length;
}

void HostEnv::writeOutput(std::span<const uint8_t> bytes) {
  OUTPUT.assign(bytes.begin(), bytes.end());
}

int64_t HostEnv::clockTime(int32_t clockId) {
  return clockId == 0 ? system::wallClockNanos() : system::steadyClockNanos();
}

bool HostEnv::randomBytes(std::span<uint8_t> bytes) { return system::fillRandom(bytes); }

bool HostEnv::writeDiagnostic(int32_t stream, std::string_view text) {
  return system::writeStream(stream, text);
}

CoreBridge::CoreBridge() {
  env_.backPointer = nullptr;
  instance_ = std::make_unique<CoreInstance>(env_);
  // Set before initialize, so that a callback made during it already finds the core.
  env_.backPointer = instance_.get();
  instance_->initialize();
}

CoreBridge::~CoreBridge() {
  // Members die in reverse order, which would destroy env_ before the core that was built on it.
  instance_.reset();
  env_.backPointer = nullptr;
}

bool callStart(CoreBridge& bridge, double width, double height, std::span<const uint8_t> save,
               uint64_t seed) {
  HostEnv& env = bridge.env();
  env.INPUT.assign(save.begin(), save.end());
  const int32_t status = bridge.core().start(width, height, seed);
  env.INPUT.clear();
  return status == 1;
}

Bytes callSave(CoreBridge& bridge) {
  HostEnv& env = bridge.env();
  // Without this, bytes from an earlier write could pass for the new save.
  env.OUTPUT.clear();
  if (bridge.core().save() != 1) return {};
  return env.OUTPUT;
}

int32_t callEvent(CoreBridge& bridge, int32_t code, double a, double b,
                  std::span<const uint8_t> input) {
  HostEnv& env = bridge.env();
  // The input must not be a view of INPUT itself, because assign may not read from its own vector.
  env.INPUT.assign(input.begin(), input.end());
  const int32_t status = bridge.core().event(code, a, b);
  env.INPUT.clear();
  return status;
}

}  // namespace brisvale
