/*
 * Finds an object member by scanning the list and comparing keys exactly.
 */
#include "core/save/json_value.h"

namespace brisvale {

const JsonValue* JsonValue::find(std::string_view key) const {
  for (const JsonMember& member : members) {
    // The pointer leads into members and is good only while that vector stays unchanged.
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

}  // namespace brisvale
