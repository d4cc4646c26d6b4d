/*
 * Turns JSON text into a tree of JsonValue in one forward pass by recursive descent. The parse
 * functions share the position pos_ and return false at the first error, which document() turns
 * into nullopt, so a half-built tree never gets out. Strings are unescaped and checked as UTF-8 on
 * the way, while numbers are only checked for grammar and kept as text.
 */
#include "core/save/json_reader.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/save/json_escapes.h"
#include "core/support/hex.h"
#include "core/support/utf8.h"

namespace brisvale {
namespace {

// False for the '\0' that peek() gives at the end of the text, which is what stops the digit loops
// in parseNumber.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<JsonValue> document() {
    JsonValue value;
    skipSpace();
    if (!parseValue(value, 0)) return std::nullopt;
    skipSpace();
    // Anything but white space after the value refuses the document, so {} x fails.
    if (pos_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  // '\0' may mean the end or a real NUL byte. Neither starts a value, so empty input falls through
  // to parseNumber and is refused there.
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }

  void skipSpace() {
    while (!atEnd()) {
      const char c = text_[pos_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
      ++pos_;
    }
  }

  bool consume(char c) {
    if (atEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  bool literal(std::string_view word) {
    // substr shortens itself near the end of the text, so "tru" just compares unequal.
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  bool parseValue(JsonValue& out, int depth) {
    switch (peek()) {
      case '{':
        // Only objects and arrays add a level: [[1]] reaches depth 2, and the number inside adds
        // none.
        return parseObject(out, depth + 1);
      case '[':
        return parseArray(out, depth + 1);
      case '"':
        out.kind = JsonValue::Kind::string;
        return parseString(out.text);
      case 't':
        out.kind = JsonValue::Kind::boolean;
        out.boolean = true;
        return literal("true");
      case 'f':
        out.kind = JsonValue::Kind::boolean;
        out.boolean = false;
        return literal("false");
      case 'n':
        out.kind = JsonValue::Kind::null;
        return literal("null");
      default:
        out.kind = JsonValue::Kind::number;
        return parseNumber(out.text);
    }
  }

  bool parseObject(JsonValue& out, int depth) {
    // Tested before any child is parsed, which bounds the recursion and so the stack that hostile
    // or damaged text can use.
    if (depth > kMaxJsonDepth) return false;
    out.kind = JsonValue::Kind::object;
    ++pos_;
    skipSpace();
    // The empty object is accepted only here. After a comma the loop demands a quoted key, so a
    // trailing comma is refused.
    if (consume('}')) return true;
    while (true) {
      // The reference stays valid through the pass, because parsing the member's value grows only
      // that value's own vectors.
      JsonMember& member = out.members.emplace_back();
      if (peek() != '"' || !parseString(member.key)) return false;
      skipSpace();
      if (!consume(':')) return false;
      skipSpace();
      if (!parseValue(member.value, depth)) return false;
      skipSpace();
      if (consume('}')) break;
      if (!consume(',')) return false;
      skipSpace();
    }
    return uniqueKeys(out.members);
  }

  static bool uniqueKeys(const std::vector<JsonMember>& members) {
    if (members.size() < 2) return true;
    std::vector<std::string_view> keys;
    keys.reserve(members.size());
    for (const JsonMember& member : members) keys.emplace_back(member.key);
    // Sorting puts equal keys side by side, avoiding a comparison of every pair. Only views are
    // sorted, so the members keep the order of the text.
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
  }

  bool parseArray(JsonValue& out, int depth) {
    if (depth > kMaxJsonDepth) return false;
    out.kind = JsonValue::Kind::array;
    ++pos_;
    skipSpace();
    if (consume(']')) return true;
    while (true) {
      // After a comma a closing bracket is taken as the start of a number and refused, so [1,]
      // fails.
      if (!parseValue(out.items.emplace_back(), depth)) return false;
      skipSpace();
      if (consume(']')) return true;
      if (!consume(',')) return false;
      skipSpace();
    }
  }

  // Checks the token against the JSON number grammar; conversion waits for the
  // typed reader that knows the wanted type.
  bool parseNumber(std::string& token) {
    const size_t start = pos_;
    consume('-');
    if (consume('0')) {
      // A leading zero stands alone: 007 is not a number.
    } else if (isDigit(peek())) {
      while (isDigit(peek())) ++pos_;
    } else {
      return false;
    }
    if (consume('.')) {
      if (!isDigit(peek())) return false;
      while (isDigit(peek())) ++pos_;
    }
    if (peek() == 'e' || peek() == 'E') {
      ++pos_;
      if (peek() == '+' || peek() == '-') ++pos_;
      if (!isDigit(peek())) return false;
      while (isDigit(peek())) ++pos_;
    }
    // Keeping the digits lets 18446744073709551615 reach an integer field without rounding through
    // a double.
    token.assign(text_.substr(start, pos_ - start));
    return true;
  }

  bool hex4(int32_t& out) {
    // pos_ never passes the end of the text, so this unsigned subtraction can't wrap.
    if (text_.size() - pos_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const int v = hexValue(text_[pos_ + i]);
      if (v < 0) return false;
      out = out * 16 + v;
    }
    pos_ += 4;
    return true;
  }

  static void appendCodePoint(std::string& out, int32_t codePoint) {
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t n = utf8proc_encode_char(codePoint, bytes);
    out.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(n));
  }

  bool parseEscape(std::string& out) {
    const char c = peek();
    if (atEnd()) return false;
    ++pos_;
    if (const size_t i = kJsonEscapeLetters.find(c); i != std::string_view::npos) {
      out.push_back(kJsonEscapedCharacters[i]);
      return true;
    }
    if (c != 'u') return false;
    int32_t unit = 0;
    if (!hex4(unit)) return false;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      int32_t low = 0;
      if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    appendCodePoint(out, unit);
    return true;
  }

  bool parseString(std::string& out) {
    // Skips the opening quote, which callers must have seen already.
    ++pos_;
    while (!atEnd()) {
      // Where char is signed, bytes from 0x80 up would be negative and be refused as control
      // characters.
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c == '\\') {
        ++pos_;
        if (!parseEscape(out)) return false;
      } else if (c < 0x20) {
        return false;
      } else if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        ++pos_;
      } else {
        // Overlong forms, surrogates and code points past U+10FFFF are refused.
        uint32_t codePoint = 0;
        const int n = decodeUtf8(text_, pos_, codePoint);
        if (n == 0) return false;
        out.append(text_.substr(pos_, static_cast<size_t>(n)));
        pos_ += static_cast<size_t>(n);
      }
    }
    // The text ended before a closing quote.
    return false;
  }

  // A view, so the caller's text must stay alive during the parse.
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

std::optional<JsonValue> parseJson(std::string_view text) { return Parser(text).document(); }

}  // namespace brisvale
