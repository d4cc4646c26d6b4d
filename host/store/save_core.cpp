#include "host/store/save_core.h"

#include "host/canvas/core_bridge.h"

namespace brisvale {

bool BridgeSaveCore::start(double width, double height, std::span<const uint8_t> save,
                           uint64_t seed) {
  return callStart(bridge_, width, height, save, seed);
}

Bytes BridgeSaveCore::save() { return callSave(bridge_); }

}  // namespace brisvale
