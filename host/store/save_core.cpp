/*
 * Passes the save store's requests to the game core through the bridge.
 */
#include "host/store/save_core.h"

#include "host/canvas/core_bridge.h"

namespace brisvale {

bool BridgeSaveCore::start(double width, double height, std::span<const uint8_t> save,
                           uint64_t seed) {
  return callStart(bridge_, width, height, save, seed);
}

Bytes BridgeSaveCore::save() { return callSave(bridge_); }

// Clearing OUTPUT first keeps bytes of an earlier call out of `output` when this event writes
// none; the two zeros stand in for the coordinates.
int32_t BridgeSaveCore::event(int32_t code, std::span<const uint8_t> input, Bytes& output) {
  bridge_.env().OUTPUT.clear();
  const int32_t status = callEvent(bridge_, code, 0, 0, input);
  output = bridge_.env().OUTPUT;
  return status;
}

double BridgeSaveCore::query(int32_t code, Bytes& output) {
  bridge_.env().OUTPUT.clear();
  const double answer = bridge_.core().query(code);
  output = bridge_.env().OUTPUT;
  return answer;
}

}  // namespace brisvale
