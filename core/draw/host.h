#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace brisvale {

// Everything the core may ask of the program that runs it. The core holds one
// Host, received at creation, and never sees a host type. The drawing calls
// are valid only during CoreInstance::render.
class Host {
 public:
  virtual ~Host() = default;

  // Canvas operation `code` (0 to 24; others ignored) with six operands.
  virtual void drawOp(int32_t code, double a, double b, double c, double d, double e, double f) = 0;
  // Paints a gradient of `count` stops, five doubles each (offset, red, green,
  // blue, alpha); `stops` holds at least 5 x count values when the count is in
  // 2 to 8. Returns 0 when drawn, count - 9 and nothing drawn otherwise.
  virtual double gradient(std::span<const double> stops, int32_t count, double x0, double y0,
                          double x1, double y1, double radius) = 0;
  // Draws width x height 32-bit premultiplied pixels (BGRA, or RGBA when `rgba`)
  // stretched over the destination rectangle.
  virtual void image(std::span<const uint8_t> pixels, int32_t width, int32_t height, bool rgba,
                     double x, double y, double w, double h) = 0;
  // Draws (or with alignment 25 only measures) UTF-8 text; returns its natural width.
  virtual double text(std::string_view utf8, double x, double y, double size, uint32_t colour,
                      bool bold, int32_t alignment, double maxWidth) = 0;

  // Returns the length of INPUT; copies all of it into `destination` only when
  // the destination is set and at least that long.
  virtual uint32_t readInput(std::span<uint8_t> destination) = 0;
  // Replaces OUTPUT with `bytes`.
  virtual void writeOutput(std::span<const uint8_t> bytes) = 0;

  // Nanoseconds: clock 0 wall time since 1970 (microsecond resolution), any
  // other clock a steady monotonic time.
  virtual int64_t clockTime(int32_t clockId) = 0;
  // Fills `bytes` from the system random source; false when the source failed.
  virtual bool randomBytes(std::span<uint8_t> bytes) = 0;
  // Diagnostic text to standard output (1) or error (2); false for any other stream.
  virtual bool writeDiagnostic(int32_t stream, std::string_view text) = 0;
};

}  // namespace brisvale
