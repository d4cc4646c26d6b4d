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
  // Sends an event without coordinates with `input` in INPUT; the status, and
  // OUTPUT afterwards in `output`.
  virtual int32_t event(int32_t code, std::span<const uint8_t> input, Bytes& output) = 0;
  // Runs a query; its answer, and OUTPUT afterwards in `output`.
  virtual double query(int32_t code, Bytes& output) = 0;
};

// The real core, reached through the core bridge.
class BridgeSaveCore final : public SaveCore {
 public:
  explicit BridgeSaveCore(CoreBridge& bridge) : bridge_(bridge) {}
  bool start(double width, double height, std::span<const uint8_t> save, uint64_t seed) override;
  Bytes save() override;
  int32_t event(int32_t code, std::span<const uint8_t> input, Bytes& output) override;
  double query(int32_t code, Bytes& output) override;

 private:
  CoreBridge& bridge_;
};

}  // namespace brisvale
