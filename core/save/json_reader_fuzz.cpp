// libFuzzer target for the save text reader. Any input must be read or
// refused without a crash, and whatever reads must write again, read back and
// write the same text a second time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/json_coding.h"

namespace brisvale {
namespace {

// EnumCoding<Shade>::names spells these three names in the same order, so change the two lists
// together.
enum class Shade { leaf, dust, returnNest };

// One generation costs two levels of JSON nesting, the object and its children array, so nested
// input also drives nested decode and encode calls.
struct Node {
  double x = 0;
  std::optional<int32_t> tint;
  std::vector<Node> children;
};

// Puts many kinds of field side by side. Only version is not optional, and a missing optional key
// reads as none, so a text as short as {"version":0} gets past decoding to the write checks.
struct Document {
  int32_t version = 0;
  std::optional<uint64_t> seed;
  std::optional<double> width;
  std::optional<bool> flag;
  std::optional<std::string> name;
  std::optional<Uuid> id;
  std::optional<Url> directory;
  std::optional<std::vector<uint8_t>> blob;
  std::optional<std::set<Uuid>> sent;
  std::optional<Shade> shade;
  std::optional<Node> root;
};

}  // namespace

template <>
struct EnumCoding<Shade> {
  static constexpr std::array<std::string_view, 3> names{"leaf", "dust", "returnNest"};
};

template <>
struct Coding<Node> {
  // Enumerator and key name stand at the same position: tint is 1 and keyNames[1] is "tint".
  enum class CodingKeys { x, tint, children };
  static constexpr std::array<std::string_view, 3> keyNames{"x", "tint", "children"};
  static void encode(const Node& value, KeyedWriter<Node>& out) {
    out.write(CodingKeys::x, value.x);
    out.write(CodingKeys::tint, value.tint);
    out.write(CodingKeys::children, value.children);
  }
  static void decode(KeyedReader<Node>& in, Node& value) {
    in.read(CodingKeys::x, value.x);
    in.read(CodingKeys::tint, value.tint);
    in.read(CodingKeys::children, value.children);
  }
};

template <>
struct Coding<Document> {
  enum class CodingKeys {
    version,
    seed,
    width,
    flag,
    name,
    id,
    directory,
    blob,
    sent,
    shade,
    root
  };
  static constexpr std::array<std::string_view, 11> keyNames{
      "version",   "seed", "width", "flag",  "name", "id",
      "directory", "blob", "sent",  "shade", "root"};
  static void encode(const Document& value, KeyedWriter<Document>& out) {
    out.write(CodingKeys::version, value.version);
    out.write(CodingKeys::seed, value.seed);
    out.write(CodingKeys::width, value.width);
    out.write(CodingKeys::flag, value.flag);
    out.write(CodingKeys::name, value.name);
    out.write(CodingKeys::id, value.id);
    out.write(CodingKeys::directory, value.directory);
    out.write(CodingKeys::blob, value.blob);
    out.write(CodingKeys::sent, value.sent);
    out.write(CodingKeys::shade, value.shade);
    out.write(CodingKeys::root, value.root);
  }
  // Keep one read for each key that encode writes: a field without one would stay at its default
  // in both rounds, and the final text comparison would still match.
  static void decode(KeyedReader<Document>& in, Document& value) {
    in.read(CodingKeys::version, value.version);
    in.read(CodingKeys::seed, value.seed);
    in.read(CodingKeys::width, value.width);
    in.read(CodingKeys::flag, value.flag);
    in.read(CodingKeys::name, value.name);
    in.read(CodingKeys::id, value.id);
    in.read(CodingKeys::directory, value.directory);
    in.read(CodingKeys::blob, value.blob);
    in.read(CodingKeys::sent, value.sent);
    in.read(CodingKeys::shade, value.shade);
    in.read(CodingKeys::root, value.root);
  }
};

}  // namespace brisvale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brisvale;
  // The input has no terminating zero, so its size travels with it and zero bytes inside it reach
  // the reader.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)parseJson(text);
  // A text can be valid JSON and still not fit Document, "[]" for one; that counts as refused and
  // ends the run quietly.
  const std::optional<Document> read = decodeJson<Document>(text);
  if (!read) return 0;
  // A read document holds only finite numbers, valid UTF-8 and absolute URLs,
  // so it must write, and its text must be stable.
  const std::optional<std::string> first = encodeJson(*read);
  // Aborting is how the target reports a finding, since libFuzzer treats the signal as a crash.
  if (!first) std::abort();
  const std::optional<Document> again = decodeJson<Document>(*first);
  if (!again) std::abort();
  // Compares with the first written text and not with the input, which may differ in white space
  // or number form: 600.0 comes in and 600 goes out. Text also tells -0 from 0, which == on
  // doubles does not. A second write that fails gives an empty optional, which differs from first
  // and aborts too.
  if (encodeJson(*again) != first) std::abort();
  return 0;
}
