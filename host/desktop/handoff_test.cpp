/*
 * Runs the hand-off checks on payloads built byte by byte, then the argument and length tests. One
 * table walks through the refusals in the order they are tested and ends with the accepted forms;
 * the path text itself is compared after the table, because the rows look only at the refusal and
 * at the path being empty when refused.
 */
#include "host/desktop/handoff.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace brisvale {
namespace {

// A payload in an odd-aligned buffer, as another process may send it.
struct Payload {
  std::vector<uint8_t> bytes;
  // One spare byte in front shifts the text to an odd offset: 14 units take 29 bytes here, while
  // size() reports 28.
  explicit Payload(std::u16string_view units) : bytes(1 + units.size() * 2) {
    std::memcpy(bytes.data() + 1, units.data(), units.size() * 2);
  }
  const void* data() const { return bytes.data() + 1; }
  uint32_t size() const { return static_cast<uint32_t>(bytes.size() - 1); }
};

TEST(Handoff, EachRefusalInOrderAndTheAcceptedForms) {
  // The explicit length keeps the NUL in the view; built from the bare literal, the view would
  // stop before it and hold no units.
  const Payload empty(std::u16string_view(u"\0", 1));
  const Payload gift(std::u16string_view(u"C:\\a.brisvale\0", 14));
  // Without a length the view ends before the literal's own terminator, leaving 13 units or 26
  // bytes with no NUL.
  const Payload unterminated(u"C:\\a.brisvale");
  const Payload innerNul(std::u16string_view(u"C:\\a\0.brisvale\0", 15));
  const Payload notGift(std::u16string_view(u"C:\\a.txt\0", 9));
  // The largest payload: 32,767 units and the NUL make 65,536 bytes.
  std::u16string longest(32767 - 9, u'x');
  // The suffix has 9 units, so 32,758 + 9 gives the 32,767 units before the NUL.
  longest += u".brisvale";
  longest.push_back(u'\0');
  const Payload largest(longest);
  // One more unit makes 32,769 with the NUL, or 65,538 bytes: even, so only the upper limit can
  // refuse it.
  std::u16string tooLong = u"y" + longest;
  const Payload oversized(tooLong);

  struct Case {
    const char* name;
    bool modal, pending, hasRecord;
    uint64_t tag;
    const Payload* payload;
    // Kept apart from the payload's real size so that a row can claim 27 of the gift's 28 bytes.
    uint32_t size;  // bytes claimed by the record
    HandoffRefusal refusal;
  };
  const uint64_t tag = kHandoffTag;
  // Early rows also break later rules, which proves the order: the first has a waiting path, no
  // record and a wrong tag, yet must answer modal.
  const Case cases[] = {
      {"modal before anything else", true, true, false, 0, nullptr, 0, HandoffRefusal::modal},
      {"no record", false, true, false, tag, &empty, 2, HandoffRefusal::noRecord},
      {"a path already waits", false, true, true, 0, nullptr, 0, HandoffRefusal::pathPending},
      {"another tag", false, false, true, tag + 1, nullptr, 2, HandoffRefusal::wrongTag},
      {"tag letters reversed", false, false, true, 0x3147564Fu, &empty, 2,
       HandoffRefusal::wrongTag},
      {"no data", false, false, true, tag, nullptr, 2, HandoffRefusal::noData},
      {"odd size", false, false, true, tag, &gift, 27, HandoffRefusal::badSize},
      {"size 0", false, false, true, tag, &empty, 0, HandoffRefusal::badSize},
      {"above 65,536", false, false, true, tag, &oversized, 65538, HandoffRefusal::badSize},
      {"no final NUL", false, false, true, tag, &unterminated, 26, HandoffRefusal::notTerminated},
      {"NUL inside", false, false, true, tag, &innerNul, 30, HandoffRefusal::innerNul},
      {"not a gift name", false, false, true, tag, &notGift, 18, HandoffRefusal::notGiftPath},
      {"empty path", false, false, true, tag, &empty, 2, HandoffRefusal::accepted},
      {"gift path", false, false, true, tag, &gift, 28, HandoffRefusal::accepted},
      {"exactly 65,536", false, false, true, tag, &largest, 65536, HandoffRefusal::accepted},
  };
  for (const Case& c : cases) {
    HandoffRecord record{c.tag, c.size, c.payload ? c.payload->data() : nullptr};
    // readHandoff copies as many bytes as the record claims, so a row claiming more than its
    // payload holds would read past the buffer.
    ASSERT_TRUE(c.payload == nullptr || c.size <= c.payload->size()) << c.name;
    HandoffVerdict verdict = readHandoff(c.modal, c.pending, c.hasRecord ? &record : nullptr);
    EXPECT_EQ(verdict.refusal, c.refusal) << c.name;
    if (verdict.refusal != HandoffRefusal::accepted) {
      EXPECT_TRUE(verdict.path.empty()) << c.name;
    }
  }
  HandoffRecord record{tag, 28, gift.data()};
  EXPECT_EQ(readHandoff(false, false, &record).path, u"C:\\a.brisvale");
  record = {tag, 65536, largest.data()};
  // The accepted path has lost its NUL: 32,768 units went in.
  EXPECT_EQ(readHandoff(false, false, &record).path.size(), 32767u);
}

TEST(Handoff, OnlyASingleGiftArgumentCounts) {
  using Args = std::vector<std::u16string_view>;
  // The upper-case extension counts as well, and the result keeps the argument's own spelling.
  EXPECT_EQ(giftArgument(Args{u"Brisvale.exe", u"D:\\egg.BRISVALE"}),
            std::u16string_view(u"D:\\egg.BRISVALE"));
  EXPECT_EQ(giftArgument(Args{u"Brisvale.exe"}), std::nullopt);
  EXPECT_EQ(giftArgument(Args{u"Brisvale.exe", u"a.brisvale", u"b.brisvale"}), std::nullopt);
  EXPECT_EQ(giftArgument(Args{u"Brisvale.exe", u"notes.txt"}), std::nullopt);
  // A gift extension at the end is not enough: a stream name, a pipe path and a bare extension are
  // all turned down.
  EXPECT_EQ(giftArgument(Args{u"Brisvale.exe", u"C:\\a.brisvale:stream.brisvale"}), std::nullopt);
  EXPECT_EQ(giftArgument(Args{u"Brisvale.exe", u"\\\\.\\pipe\\x.brisvale"}), std::nullopt);
  EXPECT_EQ(giftArgument(Args{u"Brisvale.exe", u".brisvale"}), std::nullopt);
  // With no arguments at all, the count must be tested before argv[1] is touched.
  EXPECT_EQ(giftArgument(Args{}), std::nullopt);
}

TEST(Handoff, ExpandedPathLengths) {
  EXPECT_FALSE(fullPathUsable(0));  // the call failed
  EXPECT_TRUE(fullPathUsable(1));
  EXPECT_TRUE(fullPathUsable(32767));
  EXPECT_FALSE(fullPathUsable(32768));  // the buffer was too small
}

}  // namespace
}  // namespace brisvale
