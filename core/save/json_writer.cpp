/*
 * Appends JSON tokens to one string, with a single flag telling whether the next value needs a
 * comma before it. There is no stack of open containers, so the caller must pair the begin and end
 * calls and give a key before each object member. Once failed_ is set the writing methods return
 * at once, and finish drops whatever was already appended.
 */
#include "core/save/json_writer.h"

#include <charconv>
#include <cmath>

#include "core/save/json_escapes.h"
#include "core/support/utf8.h"

namespace brisvale {

// Opening a container leaves the flag clear, so its first element gets no comma; a finished value
// or a closed container sets it. In [1,{}] the 1 sets the flag, the brace writes the comma and
// clears it, and the closing brace sets it again.
void JsonWriter::beginValue() {
  if (needComma_) out_.push_back(',');
  needComma_ = false;
}

void JsonWriter::beginObject() {
  if (failed_) return;
  beginValue();
  out_.push_back('{');
}

void JsonWriter::endObject() {
  if (failed_) return;
  out_.push_back('}');
  needComma_ = true;
}

void JsonWriter::beginArray() {
  if (failed_) return;
  beginValue();
  out_.push_back('[');
}

void JsonWriter::endArray() {
  if (failed_) return;
  out_.push_back(']');
  needComma_ = true;
}

// string writes the comma before the key and then sets needComma_; clearing it here keeps a comma
// from following the colon.
void JsonWriter::key(std::string_view name) {
  string(name);
  if (failed_) return;
  out_.push_back(':');
  needComma_ = false;
}

void JsonWriter::null() {
  if (failed_) return;
  beginValue();
  out_.append("null");
  needComma_ = true;
}

void JsonWriter::boolean(bool value) {
  if (failed_) return;
  beginValue();
  out_.append(value ? "true" : "false");
  needComma_ = true;
}

void JsonWriter::integer(int32_t value) {
  if (failed_) return;
  beginValue();
  // The longest int32, -2147483648, has 11 characters, so to_chars cannot run out of room and its
  // error code needs no check.
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, result.ptr);
  needComma_ = true;
}

void JsonWriter::integer(uint64_t value) {
  if (failed_) return;
  beginValue();
  // The largest uint64 has 20 digits.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, result.ptr);
  needComma_ = true;
}

void JsonWriter::number(double value) {
  if (failed_) return;
  // JSON has no spelling for NaN or infinity.
  if (!std::isfinite(value)) {
    failed_ = true;
    return;
  }
  beginValue();
  // Shortest round-trip form: 600, -0, 0.1, 1e-07, 5e-324.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, result.ptr);
  needComma_ = true;
}

void JsonWriter::string(std::string_view value) {
  if (failed_) return;
  beginValue();
  static constexpr char hex[] = "0123456789abcdef";
  out_.push_back('"');
  for (size_t i = 0; i < value.size();) {
    const auto c = static_cast<unsigned char>(value[i]);
    // A byte from 0x80 up must start a whole UTF-8 sequence, which is copied unchanged and skipped
    // in one step.
    if (c >= 0x80) {
      uint32_t codePoint = 0;
      const int n = decodeUtf8(value, i, codePoint);
      if (n == 0) {
        failed_ = true;
        return;
      }
      out_.append(value.substr(i, static_cast<size_t>(n)));
      i += static_cast<size_t>(n);
      continue;
    }
    if (const size_t e = kJsonEscapedCharacters.find(static_cast<char>(c));
        e != std::string_view::npos) {
      out_.push_back('\\');
      out_.push_back(kJsonEscapeLetters[e]);
    } else if (c < 0x20) {
      out_.append("\\u00");
      out_.push_back(hex[c >> 4]);
      out_.push_back(hex[c & 0x0F]);
    } else {
      out_.push_back(static_cast<char>(c));
    }
    ++i;
  }
  out_.push_back('"');
  needComma_ = true;
}

std::optional<std::string> JsonWriter::finish() && {
  if (failed_) return std::nullopt;
  return std::move(out_);
}

}  // namespace brisvale
