/*
 * Renders the guide card through a recording host and checks the recorded calls: texts by
 * position, tab and hover shapes by exact rectangle, colours by theme. The expected numbers spell
 * out the layout in drawGuideCard, so moving a row, a tab or a colour there means changing them
 * here. A test builds a Guide, sets page or guideHover on its controller and renders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controller/card_recording.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// host comes first because members are initialised in declaration order and g is constructed from
// it. Flags of 0 select the light theme.
struct Guide {
  RecordingHost host;
  Gorsel g{host, bareWorld(1000, 600, 5)};
  Calls render(int32_t flags = 0) { return renderCard(g, host, 2, flags); }
};

// Title heights follow from the rows in drawGuideCard: page 0 starts at 307 + 20 = 327 and drops
// 75 per lesson, page 1 starts at 315 + 11 = 326 and drops 59.
TEST(GuideCard, LessonsOfEachPageAtTheirHeights) {
  struct Case {
    int32_t page;
    std::vector<std::string> titles;
    std::vector<double> titleY;
    std::vector<std::vector<double>> lineY;  // of each lesson
    std::vector<std::string> footers;
  };
  const std::vector<Case> cases = {
      {0,
       {"把主角拖到手边", "画出第一座浮岛", "让小动物走进来", "双击主角打开角色卡"},
       {327, 252, 177, 102},
       {{305, 287}, {230, 212}, {155, 137}, {80, 62}},
       {"在绘图模式下按数字键 1–5 切换工具"}},
      {1,
       {"草地", "岩台", "落石", "移动", "擦除"},
       {326, 267, 208, 149, 90},
       {{304}, {245}, {186}, {127}, {68}},
       {"Ctrl+Z  撤销", "Ctrl+Y  重做", "已发生的伤亡不会随编辑撤销"}},
      {2,
       {"从幼龙到成年", "留神头顶和脚下", "跟着星光找继承者", "轻放龙蛋，或把它送给朋友"},
       {327, 252, 177, 102},
       {{305, 287}, {230, 212}, {155, 137}, {80, 62}},
       {"每代真龙最多自然产一枚蛋，草原同时只能有一枚蛋"}},
  };
  for (const Case& c : cases) {
    Guide k;
    k.g.page = c.page;
    const std::vector<CardText> texts = textsOf(k.render());
    // Lesson titles are bold at x 89; lines follow their title.
    std::vector<CardText> titles, lines, badges;
    for (const CardText& t : texts) {
      if (t.x == 89 && t.bold) titles.push_back(t);
      if (t.x == 89 && !t.bold) lines.push_back(t);
      if (t.x == 139.5) badges.push_back(t);
    }
    ASSERT_EQ(titles.size(), c.titles.size()) << c.page;
    // Runs on across the lessons, since lines holds the whole page in drawing order. The check
    // after the loop catches a line that no lesson expects.
    size_t line = 0;
    for (size_t i = 0; i < titles.size(); ++i) {
      EXPECT_EQ(titles[i].text, c.titles[i]) << c.page;
      EXPECT_EQ(titles[i].y, c.titleY[i]) << c.page << " " << c.titles[i];
      EXPECT_EQ(titles[i].size, 15);
      EXPECT_EQ(titles[i].colour, 0x193E3Au);
      for (const double y : c.lineY[i]) {
        ASSERT_LT(line, lines.size()) << c.page;
        EXPECT_EQ(lines[line].y, y) << c.page << " " << lines[line].text;
        EXPECT_EQ(lines[line].size, 13);
        EXPECT_EQ(lines[line].maxWidth, 444);
        EXPECT_EQ(lines[line].colour, 0x526763u);
        ++line;
      }
    }
    EXPECT_EQ(line, lines.size()) << c.page;
    // Only the tools have key badges, "1" to "5" on their title lines.
    ASSERT_EQ(badges.size(), c.page == 1 ? 5u : 0u) << c.page;
    for (size_t i = 0; i < badges.size(); ++i) {
      EXPECT_EQ(badges[i].text, std::to_string(i + 1));
      EXPECT_EQ(badges[i].y, c.titleY[i]);
      EXPECT_EQ(badges[i].colour, 0x11745Eu);
      EXPECT_TRUE(badges[i].bold);
    }
    // Footers sit on y 22 over the band.
    for (const std::string& footer : c.footers) {
      const auto t = textNamed(k.render(), footer);
      ASSERT_TRUE(t) << footer;
      EXPECT_EQ(t->y, 22);
      EXPECT_EQ(t->align, 26);
    }
  }
}

// Searches all texts of the page, so the extension may move to another line but must not vanish.
TEST(GuideCard, TheGiftLessonNamesTheFileExtension) {
  Guide k;
  k.g.page = 2;
  bool named = false;
  for (const CardText& t : textsOf(k.render()))
    named |= t.text.find(".brisvale") != std::string::npos;
  EXPECT_TRUE(named);
}

// Selection and hover are independent: a selected tab under the pointer has both underline and
// pill. Hover values 0 and 8 match nothing drawn on this card.
TEST(GuideCard, TabsAndHover) {
  for (int32_t page = 0; page < 3; ++page) {
    for (const int32_t hover : {0, 7, 8, 9, 10, 11}) {
      Guide k;
      k.g.page = page;
      k.g.guideHover = hover;
      const Calls calls = k.render();
      const char* titles[] = {"快速上手", "绘图工具", "生态与传承"};
      for (int32_t i = 0; i < 3; ++i) {
        const auto tab = textNamed(calls, titles[i]);
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->x, 100 + 176 * i);
        EXPECT_EQ(tab->y, 370);
        EXPECT_EQ(tab->bold, i == page);
        EXPECT_EQ(tab->colour, i == page ? 0x11745Eu : 0x526763u);
        // The pill starts 80 left of the tab's centre, 100 - 80 = 20, and the underline 31 left of
        // it, at 69.
        const auto pill = paintOf(calls, 18, {20.0 + 176 * i, 354, 160, 32, 8, 8});
        EXPECT_EQ(pill.has_value(), hover == 9 + i) << page << " " << hover;
        const auto underline = paintOf(calls, 18, {69.0 + 176 * i, 348, 62, 3, 1.5, 1.5});
        EXPECT_EQ(underline.has_value(), i == page);
      }
      const auto disc = paintOf(calls, 17, {511, 489, 28, 28});
      ASSERT_TRUE(disc);
      EXPECT_EQ(disc->colour, 0xFFFDF7u);
      EXPECT_EQ(disc->alpha, hover == 7 ? 1 : 0.8);
    }
  }
}

// A changed clock and generation must leave each call identical, because the card's animals use
// constant times. The tracker then checks that saved states are balanced by restores.
TEST(GuideCard, DrawsTheSameEveryTime) {
  Guide k;
  k.g.page = 1;
  const Calls first = k.render();
  k.g.w.now = 40;
  k.g.w.generation = 7;
  const Calls second = k.render();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(sameCall(first[i], second[i])) << i;
  const MatrixTracker tracker(first);
  EXPECT_TRUE(tracker.balanced());
  EXPECT_EQ(tracker.depth(), 0u);
}

// Each pair is a light colour and its dark counterpart. 0x193E3A occurs twice because heading and
// ink share it only in the light theme. The cloud pair carries its alpha in hundredths in the last
// two hex digits: 0.72 is 72, or 0x48, and 0.24 is 0x18.
TEST(GuideCard, DarkThemeChangesOnlyThemedColours) {
  const std::set<std::pair<uint32_t, uint32_t>> pairs = {
      {0xFFFDF7, 0x18292F}, {0xBACCC1, 0x4C6469}, {0x9EDDF0, 0x234064},     {0xFFF6CC, 0x48888C},
      {0x95D3B7, 0x376573}, {0x61B697, 0x26545C}, {0xFFFFFF48, 0xFFFFFF18}, {0x2B6761, 0xB9E8DA},
      {0x193E3A, 0xFFF9E1}, {0x193E3A, 0xF4F8F3}, {0xE4E8DE, 0x34474C},     {0x11745E, 0x7BE0C6},
      {0x526763, 0xC0D1D1}, {0xE9F4EC, 0x2A4247}};
  for (int32_t page = 0; page < 3; ++page) {
    Guide k;
    k.g.page = page;
    k.g.guideHover = 9 + page;
    expectOnlyThemedColours(k.render(0), k.render(1), pairs, "page " + std::to_string(page));
  }
}

}  // namespace
}  // namespace brisvale
