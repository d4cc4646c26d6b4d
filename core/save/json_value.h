#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisvale {

struct JsonMember;

// One parsed JSON value. Numbers keep their text so that each typed reader can
// convert the exact token (a 20-digit seed must never pass through a double).
struct JsonValue {
  enum class Kind { null, boolean, number, string, array, object };

  Kind kind = Kind::null;
  bool boolean = false;
  // The number's token, or the decoded UTF-8 of a string.
  std::string text;
  std::vector<JsonValue> items;
  // Object members in the order of the text; keys are unique.
  std::vector<JsonMember> members;

  // The member with this key, or nullptr (also for a value that is no object).
  const JsonValue* find(std::string_view key) const;
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

}  // namespace brisvale
