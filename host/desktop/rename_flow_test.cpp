#include "host/desktop/rename_flow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace brisvale {
namespace {

TEST(RenameFlow, SendsConvertibleNamesAndShowsTheCoresVerdict) {
  struct Case {
    const char* name;
    std::u16string text;
    std::string utf8;
    int32_t status;                   // the core's answer
    std::optional<std::string> sent;  // what reached the core
    RenameAnswer answer;
  };
  const Case cases[] = {
      {"empty restores the default", u"", "", 1, "", RenameAnswer::done},
      {"accepted", u"小火", "小火", 1, "小火", RenameAnswer::done},
      {"refused by the core", u"一二三四五六七八九十一", "一二三四五六七八九十一", 0,
       "一二三四五六七八九十一", RenameAnswer::showHint},
      {"lone surrogate", std::u16string(1, char16_t{0xD800}), "", 1, std::nullopt,
       RenameAnswer::showHint},
  };
  for (const Case& c : cases) {
    std::vector<std::string> sent;
    const RenameAnswer answer = submitRename(c.text, c.utf8, [&](std::string_view name) {
      sent.emplace_back(name);
      return c.status;
    });
    EXPECT_EQ(answer, c.answer) << c.name;
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.name;
    if (c.sent) {
      EXPECT_EQ(sent[0], *c.sent) << c.name;
    }
  }
}

}  // namespace
}  // namespace brisvale
