/*
 * Checks JSON coding end to end through encodeJson and decodeJson, using a test record, Probe,
 * that nests a smaller one, Inner. Their EnumCoding and Coding specializations must appear before
 * the tests that instantiate the templates, which is why the unnamed namespace is closed and
 * reopened around them. Small helpers splice raw text into a minimal valid document, while
 * fullProbe builds a record of extreme values for the write and round-trip tests. Tables of
 * labelled cases then cover refused and accepted texts, and the last tests look at the keyed
 * reader and key lookup directly.
 */
#include "core/save/json_coding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

namespace brisvale {
namespace {

// A test-only record that uses every value form.
enum class Mood { calm, grumpy, returnNest };

// One required and one optional field, so a nested record can fail on its own: {"rank":1} lacks
// weight and must sink the whole document.
struct Inner {
  double weight = 0;
  std::optional<int32_t> rank;
};

// The first three fields are required and the rest may be absent. The unique_ptr members make it
// move-only, so tests that change a probe build a fresh one instead of copying.
struct Probe {
  int32_t count = 0;
  double width = 0;
  std::string name;
  std::optional<uint64_t> seed;
  std::optional<bool> awake;
  std::optional<Uuid> tag;
  std::optional<Url> home;
  std::optional<std::vector<uint8_t>> blob;
  std::optional<Mood> mood;
  std::optional<std::vector<double>> samples;
  std::optional<std::set<Uuid>> marks;
  std::optional<Inner> inner;
  // A null pointer plays the part of an empty optional: the key is left out on writing, and a
  // missing or null key reads back as a null pointer.
  std::unique_ptr<Inner> boxed;
  // The list as a whole may be absent, but its elements may not be null: [{"weight":1},null] is
  // refused.
  std::optional<std::vector<std::unique_ptr<Inner>>> pieces;
  // A declared starting value that reading must not keep.
  std::optional<double> level = 6.0;
};

}  // namespace

template <>
struct EnumCoding<Mood> {
  // Indexed by the enumerator's value, so the order must follow Mood: returnNest is 2 and names[2]
  // is "returnNest".
  static constexpr std::array<std::string_view, 3> names{"calm", "grumpy", "returnNest"};
};

template <>
struct Coding<Inner> {
  enum class CodingKeys { weight, rank };
  static constexpr std::array<std::string_view, 2> keyNames{"weight", "rank"};

  // The order of these calls is the order of the keys in the text, which the exact-text tests
  // depend on.
  static void encode(const Inner& value, KeyedWriter<Inner>& out) {
    out.write(CodingKeys::weight, value.weight);
    out.write(CodingKeys::rank, value.rank);
  }
  // No result is checked between reads because the reader remembers a failure itself and later
  // reads then leave their fields alone.
  static void decode(KeyedReader<Inner>& in, Inner& value) {
    in.read(CodingKeys::weight, value.weight);
    in.read(CodingKeys::rank, value.rank);
  }
};

template <>
struct Coding<Probe> {
  enum class CodingKeys {
    count,
    width,
    name,
    seed,
    awake,
    tag,
    home,
    blob,
    mood,
    samples,
    marks,
    inner,
    boxed,
    pieces,
    level
  };
  // Must stay in step with CodingKeys: pieces is enumerator 13 and its text is entry 13. The size
  // of 15 has to grow with the enum.
  static constexpr std::array<std::string_view, 15> keyNames{
      "count", "width",   "name",  "seed",  "awake", "tag",    "home", "blob",
      "mood",  "samples", "marks", "inner", "boxed", "pieces", "level"};

  static void encode(const Probe& value, KeyedWriter<Probe>& out) {
    out.write(CodingKeys::count, value.count);
    out.write(CodingKeys::width, value.width);
    out.write(CodingKeys::name, value.name);
    out.write(CodingKeys::seed, value.seed);
    out.write(CodingKeys::awake, value.awake);
    out.write(CodingKeys::tag, value.tag);
    out.write(CodingKeys::home, value.home);
    out.write(CodingKeys::blob, value.blob);
    out.write(CodingKeys::mood, value.mood);
    out.write(CodingKeys::samples, value.samples);
    out.write(CodingKeys::marks, value.marks);
    out.write(CodingKeys::inner, value.inner);
    // boxed is a unique_ptr rather than a std::optional, so it goes through writeOptional here and
    // readOptional in decode.
    out.writeOptional(CodingKeys::boxed, value.boxed);
    out.write(CodingKeys::pieces, value.pieces);
    out.write(CodingKeys::level, value.level);
  }
  static void decode(KeyedReader<Probe>& in, Probe& value) {
    in.read(CodingKeys::count, value.count);
    in.read(CodingKeys::width, value.width);
    in.read(CodingKeys::name, value.name);
    in.read(CodingKeys::seed, value.seed);
    in.read(CodingKeys::awake, value.awake);
    in.read(CodingKeys::tag, value.tag);
    in.read(CodingKeys::home, value.home);
    in.read(CodingKeys::blob, value.blob);
    in.read(CodingKeys::mood, value.mood);
    in.read(CodingKeys::samples, value.samples);
    in.read(CodingKeys::marks, value.marks);
    in.read(CodingKeys::inner, value.inner);
    in.readOptional(CodingKeys::boxed, value.boxed);
    in.read(CodingKeys::pieces, value.pieces);
    in.read(CodingKeys::level, value.level);
  }
};

namespace {

// The smallest document Probe accepts: just the three required keys. The helpers below repeat its
// shape, and with() relies on its last character being the closing brace.
const std::string kBase = R"({"count":1,"width":2,"name":"a"})";

// The base document with one more member.
std::string with(std::string_view member) {
  // Drops the closing brace, adds a comma and the member, and closes again: "seed":-1 gives
  // {"count":1,"width":2,"name":"a","seed":-1}. The member must bring its own quoted key.
  return kBase.substr(0, kBase.size() - 1) + "," + std::string(member) + "}";
}
// The token goes in unquoted and unchecked, so malformed numbers such as 007 reach the parser
// exactly as written.
std::string countIs(std::string_view token) {
  return R"({"count":)" + std::string(token) + R"(,"width":2,"name":"a"})";
}
std::string widthIs(std::string_view token) {
  return R"({"count":1,"width":)" + std::string(token) + R"(,"name":"a"})";
}
// The body is not escaped, which lets raw control bytes, broken UTF-8 and hand-written escapes
// through. An unescaped quote in it would end the string early.
std::string nameIs(std::string_view body) {
  return R"({"count":1,"width":2,"name":")" + std::string(body) + "\"}";
}

// Dereferences the parse result without a check, so pass only well-formed UUID text.
Uuid uuid(std::string_view text) { return *Uuid::parse(text); }

// Compares doubles by representation, since == calls -0.0 and 0.0 equal and would miss a lost
// sign.
uint64_t bits(double value) { return std::bit_cast<uint64_t>(value); }

// Fills the fields with values that are easy to damage: integer limits, negative zero, non-ASCII
// text and characters that need escaping. A change here must be matched in the expected text of
// the first test.
Probe fullProbe() {
  Probe p;
  p.count = std::numeric_limits<int32_t>::min();
  p.width = -0.0;
  p.name = "龙/\"x\"\n";
  p.seed = std::numeric_limits<uint64_t>::max();
  p.awake = false;
  p.tag = uuid("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
  p.home = Url{"file:///C:/Users/Lin/Gifts%20box/"};
  p.blob = std::vector<uint8_t>{0x00, 0x01, 0x02, 0xFE, 0xFF};
  p.mood = Mood::returnNest;
  // Covers both ends of the double range: 5e-324 is the smallest subnormal and min() the smallest
  // normal value. The sum 0.1 + 0.2 needs 17 significant digits to read back as the same double.
  p.samples = std::vector<double>{-0.0,
                                  5e-324,
                                  0.1,
                                  1e-7,
                                  600.0,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  0.1 + 0.2};
  // Listed in descending order on purpose of the check: std::set sorts them, so the text must show
  // the 00000000 entry first.
  p.marks = std::set<Uuid>{uuid("FFFFFFFF-0000-0000-0000-000000000000"),
                           uuid("00000000-0000-0000-0000-000000000001")};
  p.inner = Inner{2.5, 3};
  // The empty rank must vanish from the nested object as well, leaving {"weight":5e-324}.
  p.boxed = std::make_unique<Inner>(Inner{5e-324, std::nullopt});
  p.pieces.emplace();
  p.pieces->push_back(std::make_unique<Inner>(Inner{1.0, std::nullopt}));
  p.pieces->push_back(std::make_unique<Inner>(Inner{-0.0, -1}));
  // level is declared as 6.0, so without this reset the key would be written. Left empty, it also
  // shows that reading doesn't bring 6.0 back.
  p.level.reset();
  return p;
}

TEST(JsonCoding, WritesKeysInDeclarationOrderAndLeavesEmptyOptionalsOut) {
  Probe small;
  small.count = 7;
  small.width = 600.0;
  small.name = "n";
  // Needed because a new Probe starts with level at 6.0, which would add a fourth key to the
  // expected text.
  small.level.reset();
  EXPECT_EQ(encodeJson(small), R"({"count":7,"width":600,"name":"n"})");

  // Pins the exact spelling: slashes are escaped, a UUID given in lower case comes out in upper
  // case, 600.0 loses its fraction, and 1e-7 gets a two-digit exponent.
  EXPECT_EQ(encodeJson(fullProbe()),
            "{\"count\":-2147483648,\"width\":-0,\"name\":\"龙\\/\\\"x\\\"\\n\","
            "\"seed\":18446744073709551615,\"awake\":false,"
            "\"tag\":\"6BA7B810-9DAD-11D1-80B4-00C04FD430C8\","
            "\"home\":\"file:\\/\\/\\/C:\\/Users\\/Lin\\/Gifts%20box\\/\","
            "\"blob\":\"AAEC\\/v8=\",\"mood\":\"returnNest\","
            "\"samples\":[-0,5e-324,0.1,1e-07,600,1.7976931348623157e+308,"
            "2.2250738585072014e-308,0.30000000000000004],"
            "\"marks\":[\"00000000-0000-0000-0000-000000000001\","
            "\"FFFFFFFF-0000-0000-0000-000000000000\"],"
            "\"inner\":{\"weight\":2.5,\"rank\":3},\"boxed\":{\"weight\":5e-324},"
            "\"pieces\":[{\"weight\":1},{\"weight\":-0,\"rank\":-1}]}");
}

TEST(JsonCoding, RoundTripIsByteIdenticalWithBitIdenticalDoubles) {
  const Probe original = fullProbe();
  const std::optional<std::string> first = encodeJson(original);
  ASSERT_TRUE(first);
  const std::optional<Probe> read = decodeJson<Probe>(*first);
  ASSERT_TRUE(read);
  // Writing the read record again compares it as a whole, including fields not checked one by one
  // below. The separate checks then compare against the original values, so an error made alike in
  // both writes can't hide.
  EXPECT_EQ(encodeJson(*read), first);

  EXPECT_EQ(read->count, original.count);
  EXPECT_EQ(bits(read->width), bits(-0.0));
  EXPECT_EQ(read->name, original.name);
  EXPECT_EQ(read->seed, original.seed);
  EXPECT_EQ(read->tag, original.tag);
  EXPECT_EQ(read->home, original.home);
  EXPECT_EQ(read->blob, original.blob);
  EXPECT_EQ(read->mood, original.mood);
  EXPECT_EQ(read->marks, original.marks);
  // An ASSERT because the loop below indexes both vectors with the original's length.
  ASSERT_EQ(read->samples->size(), original.samples->size());
  for (size_t i = 0; i < original.samples->size(); ++i) {
    EXPECT_EQ(bits((*read->samples)[i]), bits((*original.samples)[i])) << i;
  }
  EXPECT_EQ(bits(read->boxed->weight), bits(5e-324));
  // The second piece holds -0.0, so the sign of zero must survive inside a list of owned records
  // too.
  EXPECT_EQ(bits((*read->pieces)[1]->weight), bits(-0.0));
  EXPECT_EQ((*read->pieces)[1]->rank, -1);
}

// One bad value, at the top level, in a list or behind a pointer, must give nullopt rather than a
// partial document. The last two cases are a URL without a scheme and a byte that can't occur in
// UTF-8.
TEST(JsonCoding, AnyUnwritableValueFailsTheWholeWrite) {
  const std::function<void(Probe&)> cases[] = {
      [](Probe& p) { p.width = std::numeric_limits<double>::quiet_NaN(); },
      [](Probe& p) { (*p.samples)[3] = std::numeric_limits<double>::infinity(); },
      [](Probe& p) { (*p.pieces)[1]->weight = -std::numeric_limits<double>::infinity(); },
      [](Probe& p) { p.boxed->weight = std::nan(""); },
      [](Probe& p) { p.home = Url{"relative/path"}; },
      [](Probe& p) { p.name = "\xFF"; },
  };
  for (const auto& spoil : cases) {
    // Built anew for each case so that an earlier spoiled value can't cause the failure being
    // tested.
    Probe p = fullProbe();
    spoil(p);
    EXPECT_EQ(encodeJson(p), std::nullopt);
  }
}

TEST(JsonCoding, RefusesMalformedOrMistypedDocuments) {
  // 100000 nested arrays under a key Probe doesn't have. The parser recurses for each level before
  // keys are matched to fields, so its depth limit has to apply to unknown keys as well.
  const std::string deepUnknown =
      with("\"junk\":" + std::string(100000, '[') + std::string(100000, ']'));
  // The label is what a failing run prints, so keep it distinct. Numbers, keys and strings are
  // varied through the helpers to keep the rest of the document valid, so that a refusal comes
  // from the named defect.
  const std::pair<const char*, std::string> cases[] = {
      // Shape.
      {"empty input", ""},
      {"white space only", " \n\t"},
      {"top-level array", "[" + kBase + "]"},
      {"top-level string", "\"a\""},
      {"empty object", "{}"},
      {"trailing text", kBase + " x"},
      {"two documents", kBase + kBase},
      {"block comment", kBase + "/* c */"},
      {"line comment", R"({"count":1, // c
"width":2,"name":"a"})"},
      {"trailing comma", R"({"count":1,"width":2,"name":"a",})"},
      {"trailing comma in array", with(R"("samples":[1,])")},
      {"unquoted key", R"({count:1,"width":2,"name":"a"})"},
      {"single quotes", R"({'count':1,"width":2,"name":"a"})"},
      {"missing colon", R"({"count" 1,"width":2,"name":"a"})"},
      {"missing comma", R"({"count":1 "width":2,"name":"a"})"},
      {"unclosed object", kBase.substr(0, kBase.size() - 1)},
      {"byte-order mark", "\xEF\xBB\xBF" + kBase},
      {"UTF-16 text", std::string("{\0\"\0", 4)},
      {"nesting past the cap in an unknown key", deepUnknown},
      // Numbers.
      {"leading zero", countIs("007")},
      {"leading zero before fraction", widthIs("01.5")},
      {"plus sign", countIs("+1")},
      {"bare minus", countIs("-")},
      {"point without digits", widthIs("1.")},
      {"fraction without integer", widthIs(".5")},
      {"empty exponent", widthIs("1e")},
      {"signed empty exponent", widthIs("1e+")},
      {"hexadecimal", countIs("0x10")},
      {"NaN", widthIs("NaN")},
      {"Infinity", widthIs("Infinity")},
      {"negative Infinity", widthIs("-Infinity")},
      {"Int above range", countIs("2147483648")},
      {"Int below range", countIs("-2147483649")},
      {"Int with fraction", countIs("3.0")},
      {"Int with exponent", countIs("3e0")},
      {"Double overflow", widthIs("1e400")},
      {"negative Double overflow", widthIs("-1e400")},
      {"Double underflow", widthIs("1e-400")},
      {"UInt64 above range", with(R"("seed":18446744073709551616)")},
      {"UInt64 negative", with(R"("seed":-1)")},
      {"UInt64 negative zero", with(R"("seed":-0)")},
      {"UInt64 with fraction", with(R"("seed":1.0)")},
      {"number as string", countIs("\"1\"")},
      // Keys.
      {"key in another case", R"({"Count":1,"width":2,"name":"a"})"},
      {"missing required key", R"({"count":1,"name":"a"})"},
      {"null for required key", countIs("null")},
      {"duplicate key", R"({"count":1,"count":1,"width":2,"name":"a"})"},
      {"missing key in nested record", with(R"("inner":{"rank":1})")},
      {"null in nested record", with(R"("inner":{"weight":null})")},
      {"nested record of wrong type", with(R"("inner":[])")},
      {"null element of an object list", with(R"("pieces":[{"weight":1},null])")},
      // Literals.
      {"capitalised literal", with(R"("awake":True)")},
      {"short literal", with(R"("awake":tru)")},
      {"Bool as number", with(R"("awake":1)")},
      {"Bool as string", with(R"("awake":"true")")},
      {"misspelled null", with(R"("tag":nul)")},
      // Strings and control characters.
      {"raw line feed", nameIs("a\nb")},
      {"raw tab", nameIs("a\tb")},
      {"raw control character", nameIs("a\x01")},
      {"unknown escape", nameIs("\\x41")},
      {"short unicode escape", nameIs("\\u12")},
      {"capital U escape", nameIs("\\U00e9")},
      {"unterminated string", R"({"count":1,"width":2,"name":"a)"},
      // Invalid UTF-8.
      {"truncated sequence", nameIs("\xC3")},
      {"lone continuation byte", nameIs("\x80")},
      {"overlong form", nameIs("\xC0\x80")},
      {"encoded surrogate", nameIs("\xED\xA0\x80")},
      {"past U+10FFFF", nameIs("\xF4\x90\x80\x80")},
      {"invalid byte", nameIs("\xFF")},
      {"invalid UTF-8 in an unknown key", with("\"\xFE\":1")},
      // Surrogate escapes.
      {"lone high surrogate", nameIs("\\ud800")},
      {"lone low surrogate", nameIs("\\udc00")},
      {"high surrogate before a letter", nameIs("\\ud800\\u0041")},
      {"high surrogate before text", nameIs("\\ud83dx")},
      {"swapped surrogates", nameIs("\\ude00\\ud83d")},
      // UUID, URL, Base64 and enumeration text.
      {"short UUID", with(R"("tag":"6BA7B810-9DAD-11D1-80B4")")},
      {"UUID without hyphens", with(R"("tag":"6BA7B8109DAD11D180B400C04FD430C8")")},
      {"UUID in braces", with(R"("tag":"{6BA7B810-9DAD-11D1-80B4-00C04FD430C8}")")},
      {"UUID with a non-hex digit", with(R"("tag":"6BA7B810-9DAD-11D1-80B4-00C04FD430CG")")},
      {"UUID as number", with(R"("tag":5)")},
      {"bad member in a set", with(R"("marks":["00000000-0000-0000-0000-000000000001","x"])")},
      {"relative URL", with(R"("home":"gifts/box")")},
      {"URL with a space", with(R"("home":"file:///C:/a b")")},
      {"empty URL", with(R"("home":"")")},
      {"Base64 with bad length", with(R"("blob":"QQ=")")},
      {"Base64 with URL alphabet", with(R"("blob":"-_-_")")},
      {"Base64 with a line break", with(R"("blob":"QUJD\nQUJD")")},
      {"Base64 as array", with(R"("blob":[65])")},
      {"enumeration in another case", with(R"("mood":"Calm")")},
      {"enumeration with a space", with(R"("mood":"calm ")")},
      {"enumeration as number", with(R"("mood":0)")},
      {"array of wrong elements", with(R"("samples":[1,"2"])")},
  };
  for (const auto& [label, text] : cases) {
    // decodeJson gives the same empty result for every cause, so this proves refusal but not the
    // reason for it.
    EXPECT_FALSE(decodeJson<Probe>(text).has_value()) << label;
  }
}

// Pairs a text that must be read with a check on the resulting record. The check takes a const
// reference because Probe can't be copied.
struct AcceptCase {
  const char* label;
  std::string text;
  std::function<void(const Probe&)> check;
};

TEST(JsonCoding, AcceptsEveryValidForm) {
  const AcceptCase cases[] = {
      {"extra keys at every depth",
       R"({"zz":{"deep":[1,{"x":null}]},"count":1,"width":2,"name":"a",)"
       R"("inner":{"weight":1,"extra":[true]},"pieces":[{"weight":2,"extra":"x"}]})",
       [](const Probe& p) {
         // Reaching these values shows that the unknown members beside them, some nested, were
         // passed over without failing the record.
         EXPECT_EQ(p.inner->weight, 1.0);
         EXPECT_EQ((*p.pieces)[0]->weight, 2.0);
       }},
      {"keys in any order", R"({"name":"a","width":2,"count":1})",
       [](const Probe& p) { EXPECT_EQ(p.count, 1); }},
      {"absent optionals are empty, even with a declared value", kBase,
       [](const Probe& p) {
         EXPECT_FALSE(p.tag);
         EXPECT_FALSE(p.boxed);
         // The field starts at 6.0 in a new Probe, so an empty result proves that reading an
         // absent key clears it.
         EXPECT_FALSE(p.level);
       }},
      {"null optionals are empty",
       with(R"("tag":null,"inner":null,"boxed":null,"pieces":null,"level":null)"),
       [](const Probe& p) {
         // An explicit null has the same effect as a missing key, for optionals, the owning
         // pointer and the list alike.
         EXPECT_FALSE(p.tag);
         EXPECT_FALSE(p.inner);
         EXPECT_FALSE(p.boxed);
         EXPECT_FALSE(p.pieces);
         EXPECT_FALSE(p.level);
       }},
      {"lower-case UUID", with(R"("tag":"6ba7b810-9dad-11d1-80b4-00c04fd430c8")"),
       [](const Probe& p) { EXPECT_EQ(p.tag, uuid("6BA7B810-9DAD-11D1-80B4-00C04FD430C8")); }},
      {"integer token in a double field", widthIs("600"),
       [](const Probe& p) { EXPECT_EQ(bits(p.width), bits(600.0)); }},
      {"negative zero", widthIs("-0"),
       [](const Probe& p) { EXPECT_EQ(bits(p.width), bits(-0.0)); }},
      {"negative zero with fraction", widthIs("-0.0e5"),
       [](const Probe& p) { EXPECT_EQ(bits(p.width), bits(-0.0)); }},
      {"exponent forms", widthIs("1E-7"),
       [](const Probe& p) { EXPECT_EQ(bits(p.width), bits(1e-7)); }},
      {"smallest subnormal", widthIs("4.9406564584124654e-324"),
       [](const Probe& p) { EXPECT_EQ(bits(p.width), bits(5e-324)); }},
      {"zero with a huge exponent", widthIs("0e-999"),
       [](const Probe& p) { EXPECT_EQ(bits(p.width), bits(0.0)); }},
      {"Int extremes", countIs("-2147483648"),
       [](const Probe& p) { EXPECT_EQ(p.count, std::numeric_limits<int32_t>::min()); }},
      {"Int negative zero", countIs("-0"), [](const Probe& p) { EXPECT_EQ(p.count, 0); }},
      {"largest UInt64", with(R"("seed":18446744073709551615)"),
       [](const Probe& p) { EXPECT_EQ(p.seed, std::numeric_limits<uint64_t>::max()); }},
      {"white space between tokens and after the document",
       " {\n\t\"count\" : 1 ,\r\n\"width\":2,\"name\":\"a\" } \n\r\t ",
       [](const Probe& p) { EXPECT_EQ(p.name, "a"); }},
      {"escapes and raw UTF-8", nameIs(R"(\/\u9f99\ud83d\ude00\u0000 小龙)"),
       [](const Probe& p) {
         // The text holds a NUL in the middle, so the length is passed explicitly; a constructor
         // given only the pointer would stop there. sizeof counts the literal's terminator, hence
         // the minus one.
         EXPECT_EQ(p.name, std::string("/龙😀\0 小龙", sizeof("/龙😀\0 小龙") - 1));
       }},
      {"duplicates in a set collapse",
       with(R"("marks":["00000000-0000-0000-0000-0000000000AA",)"
            R"("00000000-0000-0000-0000-0000000000aa","00000000-0000-0000-0000-000000000001"])"),
       [](const Probe& p) { EXPECT_EQ(p.marks->size(), 2u); }},
      {"empty blob", with(R"("blob":"")"),
       [](const Probe& p) { EXPECT_EQ(p.blob, std::vector<uint8_t>{}); }},
      {"padded blob", with(R"("blob":"QUI=")"),
       [](const Probe& p) {
         // QUI= carries two bytes, 0x41 and 0x42, with one padding character. The extra
         // parentheses keep the comma in the braces from splitting the macro's arguments.
         EXPECT_EQ(p.blob, (std::vector<uint8_t>{'A', 'B'}));
       }},
      {"enumeration by case name", with(R"("mood":"returnNest")"),
       [](const Probe& p) { EXPECT_EQ(p.mood, Mood::returnNest); }},
      {"file URL", with(R"("home":"file:\/\/\/C:\/Users\/Lin\/Gifts%20box\/")"),
       [](const Probe& p) { EXPECT_EQ(p.home->absolute, "file:///C:/Users/Lin/Gifts%20box/"); }},
      {"array keeps the order of the text", with(R"("samples":[3,1,2])"),
       [](const Probe& p) {
         // Unlike marks, which a std::set sorts, a vector must come back as 3, 1, 2.
         EXPECT_EQ(p.samples, (std::vector<double>{3, 1, 2}));
       }},
  };
  for (const AcceptCase& c : cases) {
    const std::optional<Probe> read = decodeJson<Probe>(c.text);
    // Must stop the test on failure, since the check dereferences the record. The cases after the
    // failing one are then not run.
    ASSERT_TRUE(read) << c.label;
    c.check(*read);
  }
}

TEST(JsonCoding, UnknownKeysAreNotKept) {
  const std::optional<Probe> read =
      decodeJson<Probe>(R"({"count":1,"Count":5,"width":2,"name":"a","inner":{"weight":1,"x":2}})");
  ASSERT_TRUE(read);
  // Neither the top-level Count, which differs from count only in case, nor the nested x returns
  // on writing. Count must not overwrite count either, so the value stays 1.
  EXPECT_EQ(encodeJson(*read), R"({"count":1,"width":2,"name":"a","inner":{"weight":1}})");
}

// Drives KeyedReader by hand, because decodeJson discards a failed value and couldn't show which
// fields were touched.
TEST(JsonCoding, TheFirstFailureEndsTheRecord) {
  // rank is present and valid but weight, which is required, is missing. The object must outlive
  // the reader in this test, so it is kept in a named variable.
  const std::optional<JsonValue> object = parseJson(R"({"rank":4})");
  ASSERT_TRUE(object);
  KeyedReader<Inner> reader(*object);
  Inner inner{1.5, std::nullopt};
  reader.read(Coding<Inner>::CodingKeys::weight, inner.weight);
  EXPECT_TRUE(reader.failed());
  // This key would read as 4 on its own; after the failure it must be ignored.
  reader.read(Coding<Inner>::CodingKeys::rank, inner.rank);
  EXPECT_TRUE(reader.failed());
  // A failed read leaves the field as it was: weight keeps its starting 1.5 and rank stays empty.
  EXPECT_EQ(inner.weight, 1.5);
  EXPECT_FALSE(inner.rank);
}

TEST(JsonCoding, KeysAreLookedUpByTheirExactText) {
  using Keys = Coding<Probe>::CodingKeys;
  EXPECT_EQ(keyText<Probe>(Keys::pieces), "pieces");
  // The lookup is the inverse of keyText and is case-sensitive, so "Samples" and the empty text
  // match no key.
  EXPECT_EQ(keyForText<Probe>("samples"), Keys::samples);
  EXPECT_EQ(keyForText<Probe>("Samples"), std::nullopt);
  EXPECT_EQ(keyForText<Probe>(""), std::nullopt);
}

}  // namespace
}  // namespace brisvale
