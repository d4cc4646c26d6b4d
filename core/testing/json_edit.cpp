/*
 * Lets tests read and edit JSON text through dotted paths such as "a.0.b". Text is parsed into a
 * tree, jsonAt walks it one step at a time through child, and jsonText writes it back without
 * spaces. withMember joins these into one edit that returns new text and leaves its input alone.
 * Bad JSON or a path that does not exist is a mistake in the test itself and ends in require.
 */
#include "core/testing/json_edit.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "core/save/json_reader.h"
#include "core/save/json_writer.h"
#include "core/support/fatal.h"

namespace brisvale {

namespace {

JsonValue parsed(std::string_view text) {
  std::optional<JsonValue> value = parseJson(text);
  require(value.has_value(), "test JSON does not parse");
  return std::move(*value);
}

// Reads the step as an index in an array and as a key elsewhere; the first member with a matching
// key wins.
JsonValue* child(JsonValue& parent, std::string_view step) {
  if (parent.kind == JsonValue::Kind::array) {
    size_t index = 0;
    // Parsing into an unsigned type refuses "-1" as well as letters and an empty step.
    const auto result = std::from_chars(step.data(), step.data() + step.size(), index);
    if (result.ec != std::errc() || index >= parent.items.size()) return nullptr;
    return &parent.items[index];
  }
  for (JsonMember& member : parent.members)
    if (member.key == step) return &member.value;
  return nullptr;
}

// Splits "a.b.c" into the parent path "a.b" and the last step "c".
std::pair<std::string_view, std::string_view> splitLast(std::string_view path) {
  const size_t dot = path.rfind('.');
  // A path without a dot has the empty parent path, which jsonAt resolves to the document itself.
  if (dot == std::string_view::npos) return {"", path};
  return {path.substr(0, dot), path.substr(dot + 1)};
}

void append(std::string& out, const JsonValue& value) {
  switch (value.kind) {
    case JsonValue::Kind::null:
      out += "null";
      break;
    case JsonValue::Kind::boolean:
      out += value.boolean ? "true" : "false";
      break;
    case JsonValue::Kind::number:
      // Written from its text, with no conversion through a double that could change the digits.
      out += value.text;
      break;
    case JsonValue::Kind::string: {
      // The writer supplies the quotes and escapes; a fresh one is needed per string because
      // finish consumes it.
      JsonWriter writer;
      writer.string(value.text);
      out += std::move(writer).finish().value();
      break;
    }
    case JsonValue::Kind::array:
      out += '[';
      for (size_t i = 0; i < value.items.size(); ++i) {
        if (i > 0) out += ',';
        append(out, value.items[i]);
      }
      out += ']';
      break;
    case JsonValue::Kind::object:
      out += '{';
      for (size_t i = 0; i < value.members.size(); ++i) {
        if (i > 0) out += ',';
        JsonWriter writer;
        writer.string(value.members[i].key);
        out += std::move(writer).finish().value();
        out += ':';
        append(out, value.members[i].value);
      }
      out += '}';
      break;
  }
}

}  // namespace

JsonValue& jsonAt(JsonValue& document, std::string_view path) {
  JsonValue* at = &document;
  while (!path.empty()) {
    const size_t dot = path.find('.');
    // Without a dot, substr(0, npos) takes the whole rest as the last step. A key that contains a
    // dot cannot be reached.
    at = child(*at, path.substr(0, dot));
    require(at != nullptr, "test JSON path does not exist");
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return *at;
}

const JsonValue& jsonAt(const JsonValue& document, std::string_view path) {
  // The cast shares one walk between both overloads; the walk changes nothing, and the result is
  // const again.
  return jsonAt(const_cast<JsonValue&>(document), path);
}

std::string jsonText(const JsonValue& value) {
  std::string out;
  append(out, value);
  return out;
}

std::string withMember(std::string_view document, std::string_view path,
                       std::optional<std::string_view> replacement) {
  JsonValue root = parsed(document);
  const auto [parentPath, name] = splitLast(path);
  JsonValue& parent = jsonAt(root, parentPath);
  if (parent.kind == JsonValue::Kind::array) {
    require(replacement.has_value(), "test JSON removes an array element");
    // jsonAt demands an existing element, so an array element can be replaced but not appended.
    jsonAt(parent, name) = parsed(*replacement);
    return jsonText(root);
  }
  require(parent.kind == JsonValue::Kind::object, "test JSON path ends in a scalar");
  auto it = std::find_if(parent.members.begin(), parent.members.end(),
                         [&](const JsonMember& m) { return m.key == name; });
  // Removing a name that is absent leaves the members as they were.
  if (!replacement) {
    if (it != parent.members.end()) parent.members.erase(it);
  } else if (it != parent.members.end()) {
    // A replaced member keeps its place, while a new one goes last, and memberNames shows that
    // order.
    it->value = parsed(*replacement);
  } else {
    parent.members.push_back({std::string(name), parsed(*replacement)});
  }
  return jsonText(root);
}

std::string memberNames(std::string_view document, std::string_view path) {
  const JsonValue root = parsed(document);
  std::string names;
  // Names come in document order, so {"b":1,"a":2} gives "b a", and an empty object gives an empty
  // string.
  for (const JsonMember& member : jsonAt(root, path).members) {
    if (!names.empty()) names += ' ';
    names += member.key;
  }
  return names;
}

}  // namespace brisvale
