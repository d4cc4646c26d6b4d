#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/draw/host.h"

namespace brisvale {

// A host for core tests: keeps INPUT and OUTPUT, logs every callback with its
// arguments, and answers the system services deterministically.
class RecordingHost final : public Host {
 public:
  struct Call {
    std::string name;            // "drawOp", "gradient", "image", "text", "readInput", ...
    int32_t code = 0;            // draw-op code, gradient stop count, text alignment, stream
    std::vector<double> args;    // the numeric arguments in order
    std::vector<double> stops;   // gradient stops as given
    std::vector<uint8_t> bytes;  // image pixels, text bytes or output bytes
  };

  std::vector<uint8_t> INPUT;
  std::vector<uint8_t> OUTPUT;
  std::vector<Call> calls;

  // Random bytes come from this counter-driven SplitMix64 sequence.
  uint64_t randomState = 0x0123456789ABCDEFull;
  bool randomFails = false;
  // Each clockTime call advances the steady clock by this many nanoseconds.
  int64_t steadyStep = 1000;
  int64_t steadyNow = 0;
  int64_t wallNow = 1'700'000'000'000'000'000;
  // Width answered by text(): this many units per byte of text times the size.
  double textWidthPerByte = 0.5;

  void drawOp(int32_t code, double a, double b, double c, double d, double e, double f) override;
  double gradient(std::span<const double> stops, int32_t count, double x0, double y0, double x1,
                  double y1, double radius) override;
  void image(std::span<const uint8_t> pixels, int32_t width, int32_t height, bool rgba, double x,
             double y, double w, double h) override;
  double text(std::string_view utf8, double x, double y, double size, uint32_t colour, bool bold,
              int32_t alignment, double maxWidth) override;
  uint32_t readInput(std::span<uint8_t> destination) override;
  void writeOutput(std::span<const uint8_t> bytes) override;
  int64_t clockTime(int32_t clockId) override;
  bool randomBytes(std::span<uint8_t> bytes) override;
  bool writeDiagnostic(int32_t stream, std::string_view text) override;

  // The number of logged calls with this name.
  size_t count(std::string_view name) const;
  // Sets INPUT from text.
  void setInput(std::string_view text);
  std::string outputText() const { return std::string(OUTPUT.begin(), OUTPUT.end()); }
};

}  // namespace brisvale
