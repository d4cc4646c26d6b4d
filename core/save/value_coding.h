#pragma once

// The value forms of the save text and the keyed containers through which a
// record's encoder and decoder hand over its properties.
//
// A persisted record type T is made codable by specialising Coding<T>:
//
//   template <> struct Coding<Sample> {
//     enum class CodingKeys { id, name };  // one case per stored property, in order
//     static constexpr std::array<std::string_view, 2> keyNames{"id", "name"};
//     static void encode(const Sample& value, KeyedWriter<Sample>& out);
//     static void decode(KeyedReader<Sample>& in, Sample& value);
//   };
//
// The encoder writes every property in declaration order; the decoder reads
// every property in the same order and must set each one (an absent optional
// is set to empty), so that a read record holds exactly what the text says.
// A persisted enumeration E is made codable by specialising EnumCoding<E> with
// `static constexpr std::array<std::string_view, N> names`, its case names in
// declaration order (the enumerators must be 0 to N-1).
//
// Value forms: int32_t, uint64_t, double, bool, std::string, Uuid, Url,
// std::vector<uint8_t> (a byte blob, as Base64), std::vector<T> (an array),
// std::set<T> (a set), std::optional<T>, std::unique_ptr<T> and
// std::shared_ptr<T> (an owned object, never null where required), coded
// enumerations and coded records.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/save/json_value.h"
#include "core/save/json_writer.h"
#include "core/support/fatal.h"
#include "core/support/url.h"
#include "core/support/uuid.h"

namespace brisvale {

template <class T>
struct Coding;

template <class E>
struct EnumCoding;

template <class T>
concept CodedRecord = requires {
  typename Coding<T>::CodingKeys;
  { Coding<T>::keyNames.size() } -> std::convertible_to<size_t>;
};

template <class E>
concept CodedEnum = std::is_enum_v<E> && requires {
  { EnumCoding<E>::names.size() } -> std::convertible_to<size_t>;
};

// The text of a key: the property's name.
template <CodedRecord T>
constexpr std::string_view keyText(typename Coding<T>::CodingKeys key) {
  return Coding<T>::keyNames[static_cast<size_t>(key)];
}

// The first key in declaration order whose text equals `text`, or nothing.
template <CodedRecord T>
constexpr std::optional<typename Coding<T>::CodingKeys> keyForText(std::string_view text) {
  for (size_t i = 0; i < Coding<T>::keyNames.size(); ++i) {
    if (Coding<T>::keyNames[i] == text) return static_cast<typename Coding<T>::CodingKeys>(i);
  }
  return std::nullopt;
}

// ValueCoding<T>::encode writes a value; decode reads one into `out` and
// returns false when the JSON value does not have T's form.
template <class T>
struct ValueCoding;

template <>
struct ValueCoding<int32_t> {
  static void encode(JsonWriter& out, int32_t value) { out.integer(value); }
  static bool decode(const JsonValue& in, int32_t& out);
};

template <>
struct ValueCoding<uint64_t> {
  static void encode(JsonWriter& out, uint64_t value) { out.integer(value); }
  static bool decode(const JsonValue& in, uint64_t& out);
};

template <>
struct ValueCoding<double> {
  static void encode(JsonWriter& out, double value) { out.number(value); }
  static bool decode(const JsonValue& in, double& out);
};

template <>
struct ValueCoding<bool> {
  static void encode(JsonWriter& out, bool value) { out.boolean(value); }
  static bool decode(const JsonValue& in, bool& out);
};

template <>
struct ValueCoding<std::string> {
  static void encode(JsonWriter& out, const std::string& value) { out.string(value); }
  static bool decode(const JsonValue& in, std::string& out);
};

template <>
struct ValueCoding<Uuid> {
  static void encode(JsonWriter& out, const Uuid& value) { out.string(value.text()); }
  static bool decode(const JsonValue& in, Uuid& out);
};

template <>
struct ValueCoding<Url> {
  // A text that is no absolute URL fails the write: the reader would refuse it.
  static void encode(JsonWriter& out, const Url& value);
  static bool decode(const JsonValue& in, Url& out);
};

template <>
struct ValueCoding<std::vector<uint8_t>> {
  static void encode(JsonWriter& out, const std::vector<uint8_t>& value);
  static bool decode(const JsonValue& in, std::vector<uint8_t>& out);
};

template <class T>
struct ValueCoding<std::vector<T>> {
  static void encode(JsonWriter& out, const std::vector<T>& value) {
    out.beginArray();
    for (const T& item : value) ValueCoding<T>::encode(out, item);
    out.endArray();
  }
  static bool decode(const JsonValue& in, std::vector<T>& out) {
    if (in.kind != JsonValue::Kind::array) return false;
    out.clear();
    out.reserve(in.items.size());
    for (const JsonValue& item : in.items) {
      if (!ValueCoding<T>::decode(item, out.emplace_back())) return false;
    }
    return true;
  }
};

// Members are written in the set's own order, so equal sets give equal text.
template <class T>
struct ValueCoding<std::set<T>> {
  static void encode(JsonWriter& out, const std::set<T>& value) {
    out.beginArray();
    for (const T& item : value) ValueCoding<T>::encode(out, item);
    out.endArray();
  }
  static bool decode(const JsonValue& in, std::set<T>& out) {
    if (in.kind != JsonValue::Kind::array) return false;
    out.clear();
    for (const JsonValue& item : in.items) {
      T member{};
      if (!ValueCoding<T>::decode(item, member)) return false;
      out.insert(std::move(member));
    }
    return true;
  }
};

// As an array element or a whole document an empty optional is null; a keyed
// optional property leaves its key out instead (KeyedWriter).
template <class T>
struct ValueCoding<std::optional<T>> {
  static void encode(JsonWriter& out, const std::optional<T>& value) {
    if (value) {
      ValueCoding<T>::encode(out, *value);
    } else {
      out.null();
    }
  }
  static bool decode(const JsonValue& in, std::optional<T>& out) {
    if (in.kind == JsonValue::Kind::null) {
      out.reset();
      return true;
    }
    T fresh{};
    if (!ValueCoding<T>::decode(in, fresh)) return false;
    out = std::move(fresh);
    return true;
  }
};

// An owned object: reading allocates a new one and keeps it only when the
// whole object reads.
template <class T>
struct ValueCoding<std::unique_ptr<T>> {
  static void encode(JsonWriter& out, const std::unique_ptr<T>& value) {
    require(value != nullptr, "encoding a missing object");
    ValueCoding<std::remove_const_t<T>>::encode(out, *value);
  }
  static bool decode(const JsonValue& in, std::unique_ptr<T>& out) {
    auto fresh = std::make_unique<std::remove_const_t<T>>();
    if (!ValueCoding<std::remove_const_t<T>>::decode(in, *fresh)) return false;
    out = std::move(fresh);
    return true;
  }
};

template <class T>
struct ValueCoding<std::shared_ptr<T>> {
  static void encode(JsonWriter& out, const std::shared_ptr<T>& value) {
    require(value != nullptr, "encoding a missing object");
    ValueCoding<std::remove_const_t<T>>::encode(out, *value);
  }
  static bool decode(const JsonValue& in, std::shared_ptr<T>& out) {
    auto fresh = std::make_shared<std::remove_const_t<T>>();
    if (!ValueCoding<std::remove_const_t<T>>::decode(in, *fresh)) return false;
    out = std::move(fresh);
    return true;
  }
};

template <CodedEnum E>
struct ValueCoding<E> {
  static void encode(JsonWriter& out, E value) {
    const auto index = static_cast<size_t>(static_cast<std::underlying_type_t<E>>(value));
    require(index < EnumCoding<E>::names.size(), "enumeration value without a name");
    out.string(EnumCoding<E>::names[index]);
  }
  static bool decode(const JsonValue& in, E& out) {
    if (in.kind != JsonValue::Kind::string) return false;
    for (size_t i = 0; i < EnumCoding<E>::names.size(); ++i) {
      if (EnumCoding<E>::names[i] == in.text) {
        out = static_cast<E>(i);
        return true;
      }
    }
    return false;
  }
};

// Hands a record's properties to the writer, each under its key.
template <CodedRecord T>
class KeyedWriter {
 public:
  using Keys = typename Coding<T>::CodingKeys;

  explicit KeyedWriter(JsonWriter& out) : out_(out) {}

  // A required property.
  template <class V>
  void write(Keys key, const V& value) {
    out_.key(keyText<T>(key));
    ValueCoding<V>::encode(out_, value);
  }
  // An optional property: written only when it holds a value.
  template <class V>
  void write(Keys key, const std::optional<V>& value) {
    if (value) write(key, *value);
  }
  // An owner of an object that may be missing: written only when it is set.
  template <class P>
  void writeOptional(Keys key, const P& pointer) {
    if (pointer) write(key, pointer);
  }

 private:
  JsonWriter& out_;
};

// Reads a record's properties from one JSON object by their keys. The first
// failure sticks: later reads do nothing and failed() stays true, and the
// caller drops the whole record. Keys the record does not ask for are ignored.
template <CodedRecord T>
class KeyedReader {
 public:
  using Keys = typename Coding<T>::CodingKeys;

  explicit KeyedReader(const JsonValue& object) : object_(object) {}

  // A required property: a missing key, null or a value of another form fails.
  template <class V>
  void read(Keys key, V& property) {
    if (failed_) return;
    const JsonValue* value = object_.find(keyText<T>(key));
    if (value == nullptr || value->kind == JsonValue::Kind::null ||
        !ValueCoding<V>::decode(*value, property)) {
      failed_ = true;
    }
  }
  // An optional property: a missing key or null leaves it empty.
  template <class V>
  void read(Keys key, std::optional<V>& property) {
    if (failed_) return;
    const JsonValue* value = object_.find(keyText<T>(key));
    if (value == nullptr) {
      property.reset();
      return;
    }
    if (!ValueCoding<std::optional<V>>::decode(*value, property)) failed_ = true;
  }
  // An owner of an object that may be missing: a missing key or null leaves
  // it null.
  template <class P>
  void readOptional(Keys key, P& pointer) {
    if (failed_) return;
    const JsonValue* value = object_.find(keyText<T>(key));
    if (value == nullptr || value->kind == JsonValue::Kind::null) {
      pointer = nullptr;
      return;
    }
    if (!ValueCoding<P>::decode(*value, pointer)) failed_ = true;
  }

  bool failed() const { return failed_; }

 private:
  const JsonValue& object_;
  bool failed_ = false;
};

template <CodedRecord T>
struct ValueCoding<T> {
  static void encode(JsonWriter& out, const T& value) {
    out.beginObject();
    KeyedWriter<T> keyed(out);
    Coding<T>::encode(value, keyed);
    out.endObject();
  }
  static bool decode(const JsonValue& in, T& out) {
    if (in.kind != JsonValue::Kind::object) return false;
    KeyedReader<T> keyed(in);
    Coding<T>::decode(keyed, out);
    return !keyed.failed();
  }
};

}  // namespace brisvale
