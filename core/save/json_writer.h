#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisvale {

// Builds compact JSON text (no white space at all). The first failure sticks:
// everything after it is ignored and finish() gives nothing, so a save is
// either written whole or not at all.
class JsonWriter {
 public:
  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // The next member's key inside an object.
  void key(std::string_view name);

  void null();
  void boolean(bool value);
  void integer(int32_t value);
  void integer(uint64_t value);
  // The shortest text that reads back as the same double; fails for NaN and
  // infinities.
  void number(double value);
  // Raw UTF-8 with the quotation mark, reverse solidus, solidus and control
  // characters escaped; fails for text that is not valid UTF-8, which the
  // reader would refuse.
  void string(std::string_view value);

  // Abandons the whole text.
  void fail() { failed_ = true; }
  bool failed() const { return failed_; }

  // The text, or nothing after a failure.
  std::optional<std::string> finish() &&;

 private:
  void beginValue();

  std::string out_;
  bool needComma_ = false;
  bool failed_ = false;
};

}  // namespace brisvale
