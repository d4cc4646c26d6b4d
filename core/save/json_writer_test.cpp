/*
 * Drives JsonWriter directly and compares the finished text character for character. One table
 * covers number forms, escapes and comma placement; the other covers values that make the whole
 * write fail. Each case gets a new writer, because finish gives its text away and a failure cannot
 * be undone.
 */
#include "core/save/json_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace brisvale {
namespace {

// Describes one write and its full text. The expected view points into a string literal, so it
// stays good for the whole run.
struct WriterCase {
  const char* name;
  std::function<void(JsonWriter&)> write;
  std::string_view expected;
};

TEST(JsonWriter, WritesTheExactText) {
  // Doubles print in their shortest form, so 600.0 has no fraction, and an exponent has at least
  // two digits, as in 1e-07. The escape case passes the length 14 because its last character is a
  // zero byte, which a view built from the bare literal would leave out. In the expected text 0x7f
  // stays raw, since it lies above the control range that needs escaping.
  const WriterCase cases[] = {
      {"whole double", [](JsonWriter& w) { w.number(600.0); }, "600"},
      {"negative zero", [](JsonWriter& w) { w.number(-0.0); }, "-0"},
      {"tenth", [](JsonWriter& w) { w.number(0.1); }, "0.1"},
      {"small", [](JsonWriter& w) { w.number(1e-7); }, "1e-07"},
      {"smallest subnormal", [](JsonWriter& w) { w.number(5e-324); }, "5e-324"},
      {"smallest normal", [](JsonWriter& w) { w.number(std::numeric_limits<double>::min()); },
       "2.2250738585072014e-308"},
      {"largest double", [](JsonWriter& w) { w.number(std::numeric_limits<double>::max()); },
       "1.7976931348623157e+308"},
      {"large", [](JsonWriter& w) { w.number(1e21); }, "1e+21"},
      {"fraction", [](JsonWriter& w) { w.number(-1234.5678); }, "-1234.5678"},
      {"largest seed", [](JsonWriter& w) { w.integer(std::numeric_limits<uint64_t>::max()); },
       "18446744073709551615"},
      {"zero seed", [](JsonWriter& w) { w.integer(uint64_t{0}); }, "0"},
      {"int32 lowest", [](JsonWriter& w) { w.integer(std::numeric_limits<int32_t>::min()); },
       "-2147483648"},
      {"int32 highest", [](JsonWriter& w) { w.integer(std::numeric_limits<int32_t>::max()); },
       "2147483647"},
      {"booleans and null",
       [](JsonWriter& w) {
         w.beginArray();
         w.boolean(true);
         w.boolean(false);
         w.null();
         w.endArray();
       },
       "[true,false,null]"},
      {"every escape",
       [](JsonWriter& w) { w.string(std::string_view("\"\\/\b\f\n\r\t\x01\x1f\x7f ~\0", 14)); },
       "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f ~\\u0000\""},
      {"Chinese as raw UTF-8", [](JsonWriter& w) { w.string("小龙·火焰 😀"); }, "\"小龙·火焰 😀\""},
      {"compact nesting",
       [](JsonWriter& w) {
         w.beginObject();
         w.key("a");
         w.beginArray();
         // A plain int literal picks the int32_t overload; the zero seed case above spells out
         // uint64_t to reach the other one.
         w.integer(1);
         // Empty containers test both sides of the comma flag: nothing may appear between the
         // braces, yet a comma must come before the array that follows.
         w.beginObject();
         w.endObject();
         w.beginArray();
         w.endArray();
         w.endArray();
         // The comma before this key comes from the endArray just above. Keys go through the same
         // escaping as strings, so the slash comes out as \/.
         w.key("b/c");
         w.string("");
         w.endObject();
       },
       "{\"a\":[1,{},[]],\"b\\/c\":\"\"}"},
  };
  for (const WriterCase& c : cases) {
    JsonWriter writer;
    c.write(writer);
    // The optional is compared with a string, so a writer that failed also fails the check and
    // does not throw.
    EXPECT_EQ(std::move(writer).finish(), std::string(c.expected)) << c.name;
  }
}

TEST(JsonWriter, NonFiniteNumbersAndInvalidTextFailTheWholeWrite) {
  // The encoded surrogate decodes to U+D800, which UTF-8 does not allow, and the overlong form
  // spells U+0000 in two bytes where one is enough.
  const std::function<void(JsonWriter&)> cases[] = {
      [](JsonWriter& w) { w.number(std::numeric_limits<double>::quiet_NaN()); },
      [](JsonWriter& w) { w.number(std::numeric_limits<double>::infinity()); },
      [](JsonWriter& w) { w.number(-std::numeric_limits<double>::infinity()); },
      [](JsonWriter& w) { w.string("\xC3"); },          // truncated sequence
      [](JsonWriter& w) { w.string("\xED\xA0\x80"); },  // encoded surrogate
      [](JsonWriter& w) { w.string("\xC0\x80"); },      // overlong form
  };
  for (const auto& write : cases) {
    JsonWriter writer;
    // The member before the bad value is already in the buffer when the failure comes, so the test
    // shows that finish gives up good text as well.
    writer.beginObject();
    writer.key("before");
    writer.integer(1);
    writer.key("bad");
    write(writer);
    // These calls come after the failure and must neither add text nor clear it.
    writer.key("after");
    writer.number(2.0);
    writer.endObject();
    EXPECT_TRUE(writer.failed());
    EXPECT_EQ(std::move(writer).finish(), std::nullopt);
  }
}

}  // namespace
}  // namespace brisvale
