#pragma once

#include <cstdint>
#include <span>

#include "host/store/file_system.h"

namespace brisvale {

class CoreBridge;

// What the save store asks of the game core.
class SaveCore {
 public:
  virtual ~SaveCore() = default;
  // Starts the game from save bytes (empty for a new world); true when the
  // core accepted them.
  virtual bool start(double width, double height, std::span<const uint8_t> save, uint64_t seed) = 0;
  // The current save text, or empty bytes when the core refuses to save now.
  virtual Bytes save() = 0;
};

// The real core, reached through the core bridge.
class BridgeSaveCore final : public SaveCore {
 public:
  explicit BridgeSaveCore(CoreBridge& bridge) : bridge_(bridge) {}
  bool start(double width, double height, std::span<const uint8_t> save, uint64_t seed) override;
  Bytes save() override;

 private:
  CoreBridge& bridge_;
};

}  // namespace brisvale
