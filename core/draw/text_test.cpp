/*
 * Checks that both text functions hand their arguments to the host unchanged and return its width.
 * The recording host derives a width from the byte count, the size and a fixed factor, so the
 * expected numbers are exact.
 */
#include "core/draw/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

TEST(DrawStringTest, PassesArgumentsUnchanged) {
  RecordingHost host;
  CGContext context(host, 100, 50);
  // Two characters of three UTF-8 bytes each, so the width is based on 6 bytes.
  const std::string name = "小龙";
  const double width =
      drawString(context, name, 12.5, 30, 14, 0x123456, true, TextAlign::right, 80);
  EXPECT_EQ(width, name.size() * host.textWidthPerByte * 14);
  ASSERT_EQ(host.calls.size(), 1u);
  const auto& call = host.calls[0];
  EXPECT_EQ(call.name, "text");
  // The code is the numeric value of TextAlign::right.
  EXPECT_EQ(call.code, 28);
  EXPECT_EQ(call.args, (std::vector<double>{12.5, 30, 14, 0x123456, 1, 80}));
  EXPECT_EQ(call.bytes, std::vector<uint8_t>(name.begin(), name.end()));
}

TEST(DrawStringTest, MeasureOnlyAndEmptyText) {
  RecordingHost host;
  CGContext context(host, 100, 50);
  EXPECT_EQ(drawString(context, "abcd", 0, 0, 10, 0, false, TextAlign::measure, 0), 20);
  EXPECT_EQ(host.calls.back().code, 25);
  EXPECT_EQ(drawString(context, "", 0, 0, 10, 0, false, TextAlign::center, 0), 0);
  // Empty text still reaches the host; otherwise the last call would hold "abcd".
  EXPECT_TRUE(host.calls.back().bytes.empty());
}

TEST(DrawUTF8TextTest, SendsTheRecordInOrder) {
  RecordingHost host;
  CGContext context(host, 100, 50);
  const std::vector<uint8_t> bytes{'h', 'i'};
  const TextRecord record{1, 2, 3, 0xABCDEF, false, TextAlign::center, 0};
  EXPECT_EQ(drawUTF8Text(context, bytes, record), 3);
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].code, 26);
  EXPECT_EQ(host.calls[0].args, (std::vector<double>{1, 2, 3, 0xABCDEF, 0, 0}));
  EXPECT_EQ(host.calls[0].bytes, bytes);
}

}  // namespace
}  // namespace brisvale
