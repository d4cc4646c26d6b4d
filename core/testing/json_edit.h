#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/json_value.h"

namespace brisvale {

// The value at a dotted path of member names and array indices
// ("world.ledges.0.x"; "" is the document itself); a missing step is fatal.
const JsonValue& jsonAt(const JsonValue& document, std::string_view path);
JsonValue& jsonAt(JsonValue& document, std::string_view path);

// The compact text of a parsed value, numbers as their original tokens.
std::string jsonText(const JsonValue& value);

// The document text with one member changed: set to the JSON text
// `replacement`, or removed when there is none. The parent must exist.
std::string withMember(std::string_view document, std::string_view path,
                       std::optional<std::string_view> replacement);

// The member names of the object at the path, in the order of the text.
std::string memberNames(std::string_view document, std::string_view path);

}  // namespace brisvale
