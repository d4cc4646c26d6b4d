/*
 * Stands in for a real host by logging each callback with copies of its arguments and answering
 * from plain fields a test can set beforehand. Input, output, clocks and random bytes all come
 * from these fields, so equal call sequences give equal answers.
 */
#include "core/testing/recording_host.h"

#include <algorithm>
#include <cstring>

#include "core/support/split_mix.h"

namespace brisvale {

void RecordingHost::drawOp(int32_t code, double a, double b, double c, double d, double e,
                           double f) {
  calls.push_back({"drawOp", code, {a, b, c, d, e, f}, {}, {}});
}

double RecordingHost::gradient(std::span<const double> stops, int32_t count, double x0, double y0,
                               double x1, double y1, double radius) {
  calls.push_back({"gradient",
                   count,
                   {x0, y0, x1, y1, radius},
                   std::vector<double>(stops.begin(), stops.end()),
                   {}});
  return count < 2 || count > 8 ? count - 9.0 : 0.0;
}

void RecordingHost::image(std::span<const uint8_t> pixels, int32_t width, int32_t height, bool rgba,
                          double x, double y, double w, double h) {
  calls.push_back({"image",
                   rgba ? 1 : 0,
                   {double(width), double(height), x, y, w, h},
                   {},
                   std::vector<uint8_t>(pixels.begin(), pixels.end())});
}

double RecordingHost::text(std::string_view utf8, double x, double y, double size, uint32_t colour,
                           bool bold, int32_t alignment, double maxWidth) {
  calls.push_back({"text",
                   alignment,
                   {x, y, size, double(colour), bold ? 1.0 : 0.0, maxWidth},
                   {},
                   std::vector<uint8_t>(utf8.begin(), utf8.end())});
  // Counts bytes, not characters, and ignores maxWidth: 4 bytes at size 10 answer 20 with the
  // default factor.
  return static_cast<double>(utf8.size()) * textWidthPerByte * size;
}

uint32_t RecordingHost::readInput(std::span<uint8_t> destination) {
  const auto length = static_cast<uint32_t>(INPUT.size());
  calls.push_back({"readInput", 0, {double(destination.size())}, {}, {}});
  // Copies all of the input or none of it. A null or short destination stays untouched, and the
  // returned length tells the caller how much room is needed.
  if (destination.data() != nullptr && destination.size() >= length)
    std::copy(INPUT.begin(), INPUT.end(), destination.begin());
  return length;
}

void RecordingHost::writeOutput(std::span<const uint8_t> bytes) {
  // Replaces the previous output, while the log keeps its own copy of every write.
  OUTPUT.assign(bytes.begin(), bytes.end());
  calls.push_back({"writeOutput", 0, {double(bytes.size())}, {}, OUTPUT});
}

int64_t RecordingHost::clockTime(int32_t clockId) {
  calls.push_back({"clockTime", clockId, {}, {}, {}});
  if (clockId == 0) return wallNow;
  // Advances before answering, so the first steady reading is 1000 by default. Any clock id but 0
  // lands here.
  steadyNow += steadyStep;
  return steadyNow;
}

bool RecordingHost::randomBytes(std::span<uint8_t> bytes) {
  calls.push_back({"randomBytes", 0, {double(bytes.size())}, {}, {}});
  // The request is already logged, so failed ones count too, but the random state does not move.
  if (randomFails) return false;
  for (size_t i = 0; i < bytes.size(); i += 8) {
    randomState += 0x9E3779B97F4A7C15ull;
    const uint64_t z = mix64(randomState);
    uint8_t word[8];
    std::memcpy(word, &z, 8);
    // The last word is cut to the space left: 12 bytes take 8 from the first word and 4 from the
    // second. The unused rest is dropped, and the next request starts with a new word.
    std::copy_n(word, std::min<size_t>(8, bytes.size() - i), bytes.begin() + i);
  }
  return true;
}

bool RecordingHost::writeDiagnostic(int32_t stream, std::string_view text) {
  calls.push_back(
      {"writeDiagnostic", stream, {}, {}, std::vector<uint8_t>(text.begin(), text.end())});
  return stream == 1 || stream == 2;
}

size_t RecordingHost::count(std::string_view name) const {
  return static_cast<size_t>(
      std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.name == name; }));
}

void RecordingHost::setInput(std::string_view text) { INPUT.assign(text.begin(), text.end()); }

}  // namespace brisvale
