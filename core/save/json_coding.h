#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/json_reader.h"
#include "core/save/json_writer.h"
#include "core/save/value_coding.h"

namespace brisvale {

// The compact JSON text of a codable value (a record gives an object), or
// nothing when the write fails: a NaN or infinite double anywhere, or a string
// or URL that the reader would refuse.
template <class T>
std::optional<std::string> encodeJson(const T& value) {
  JsonWriter out;
  ValueCoding<T>::encode(out, value);
  return std::move(out).finish();
}

// Reads a whole document as a T (a record needs a top-level object). Nothing
// on the first failure of any kind, and no part of the text is kept.
template <class T>
std::optional<T> decodeJson(std::string_view text) {
  const std::optional<JsonValue> document = parseJson(text);
  if (!document) return std::nullopt;
  T value{};
  if (!ValueCoding<T>::decode(*document, value)) return std::nullopt;
  return value;
}

}  // namespace brisvale
