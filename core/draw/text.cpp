/*
 * Forwards text to the context's host and returns the width the host reports. drawString packs its
 * arguments into a TextRecord and goes through drawUTF8Text, so both share one host call.
 */
#include "core/draw/text.h"

namespace brisvale {

double drawString(CGContext& context, std::string_view text, double x, double y, double size,
                  uint32_t color, bool bold, TextAlign align, double maxWidth) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  return drawUTF8Text(context, {bytes, text.size()},
                      TextRecord{x, y, size, color, bold, align, maxWidth});
}

double drawUTF8Text(CGContext& context, std::span<const uint8_t> utf8, const TextRecord& record) {
  // A view of the caller's bytes, with no copy and no terminator needed.
  const std::string_view text(reinterpret_cast<const char*>(utf8.data()), utf8.size());
  return context.host_.text(text, record.x, record.y, record.size, record.color, record.bold,
                            static_cast<int32_t>(record.align), record.maxWidth);
}

}  // namespace brisvale
