#include "core/save/value_coding.h"

#include <charconv>
#include <system_error>

#include "core/save/absolute_url.h"
#include "core/save/base64.h"

namespace brisvale {
namespace {

// Converts the whole token; false when anything is left over or out of range.
// For integers from_chars takes only an optional minus and digits, so a
// fraction or an exponent (3.0, 3e0) is left over and refused.
template <class N>
bool convertToken(const std::string& token, N& out) {
  N value{};
  const char* end = token.data() + token.size();
  const auto result = std::from_chars(token.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return false;
  out = value;
  return true;
}

}  // namespace

bool ValueCoding<int32_t>::decode(const JsonValue& in, int32_t& out) {
  return in.kind == JsonValue::Kind::number && convertToken(in.text, out);
}

bool ValueCoding<uint64_t>::decode(const JsonValue& in, uint64_t& out) {
  // from_chars for unsigned types refuses a minus sign, so -0 is refused too.
  return in.kind == JsonValue::Kind::number && convertToken(in.text, out);
}

bool ValueCoding<double>::decode(const JsonValue& in, double& out) {
  // Out of range covers overflow (1e400) and underflow to zero (1e-400) alike;
  // subnormals such as 5e-324 read exactly.
  return in.kind == JsonValue::Kind::number && convertToken(in.text, out);
}

bool ValueCoding<bool>::decode(const JsonValue& in, bool& out) {
  if (in.kind != JsonValue::Kind::boolean) return false;
  out = in.boolean;
  return true;
}

bool ValueCoding<std::string>::decode(const JsonValue& in, std::string& out) {
  if (in.kind != JsonValue::Kind::string) return false;
  out = in.text;
  return true;
}

bool ValueCoding<Uuid>::decode(const JsonValue& in, Uuid& out) {
  if (in.kind != JsonValue::Kind::string) return false;
  const std::optional<Uuid> id = Uuid::parse(in.text);
  if (!id) return false;
  out = *id;
  return true;
}

void ValueCoding<Url>::encode(JsonWriter& out, const Url& value) {
  if (!isAbsoluteUrl(value.absolute)) {
    out.fail();
    return;
  }
  out.string(value.absolute);
}

bool ValueCoding<Url>::decode(const JsonValue& in, Url& out) {
  if (in.kind != JsonValue::Kind::string || !isAbsoluteUrl(in.text)) return false;
  out.absolute = in.text;
  return true;
}

void ValueCoding<std::vector<uint8_t>>::encode(JsonWriter& out, const std::vector<uint8_t>& value) {
  out.string(base64Encode(value));
}

bool ValueCoding<std::vector<uint8_t>>::decode(const JsonValue& in, std::vector<uint8_t>& out) {
  if (in.kind != JsonValue::Kind::string) return false;
  std::optional<std::vector<uint8_t>> bytes = base64Decode(in.text);
  if (!bytes) return false;
  out = std::move(*bytes);
  return true;
}

}  // namespace brisvale
