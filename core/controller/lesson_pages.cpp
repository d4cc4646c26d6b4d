/*
 * Holds the guide's texts as three parallel tables: lessons, tab titles and footers. A page must
 * keep the same index in all of them, because the card looks each up by page number. Each table is
 * built on the first call and lives until the program ends, so the returned references stay valid.
 */
#include "core/controller/lesson_pages.h"

namespace brisvale {

const std::array<std::vector<Lesson>, 3>& lessonPages() {
  // A lesson's place sets its row and, on the tools page, its number badge. A fifth lesson on the
  // first or last page would land at y 307 - 4 * 75 = 7, inside the footer band.
  static const std::array<std::vector<Lesson>, 3> pages = {{
      {
          {Picture::dragon,
           "把主角拖到手边",
           {"按住有翅膀的主角拖动，松手后它会飞向脚下的平台。",
            "平时点击草地、普通动物和空白处，鼠标会穿透到桌面。"}},
          {Picture::grass,
           "画出第一座浮岛",
           {"右键点主角，选草地，横向拖出平台。", "按 Esc、点右键或点「完成」，就能回到桌面。"}},
          {Picture::arrival,
           "让小动物走进来",
           {"把草地接到屏幕左边或右边。看到「迁入口」后松手。",
            "稍等几秒，动物就会从这一侧走进来。"}},
          {Picture::profile,
           "双击主角打开角色卡",
           {"双击名字给小龙取名。继承者可长按头像化龙。",
            "点右上角的 × 关闭角色卡，小龙会留在桌面上。"}},
      },
      {
          {Picture::grass, "草地", {"横拖种草，起笔决定高度。贴着地面画可以修复焦土。"}},
          {Picture::rock, "岩台", {"横拖铺岩台。宽度达到 144 点，成年龙就有地方筑巢。"}},
          {Picture::stone, "落石", {"按下定圆心，向外拖得越远，石头越大。松开让它落下。"}},
          {Picture::move, "移动", {"拖动悬空平台。脚下失去支撑的动物和巢会坠落。"}},
          {Picture::erase, "擦除", {"点一下移除悬空平台或空中的石头。底部草原会保留。"}},
      },
      {
          {Picture::hunt,
           "从幼龙到成年",
           {"兔、鹿、羊吃草。龙、狐狸和狼吃肉。幼龙吃到第二餐长成",
            "少年龙，第四餐成年。吃饱后会去宽岩台筑巢、产蛋。"}},
          {Picture::stone,
           "留神头顶和脚下",
           {"落石越重、落差越大，冲击越强。动物受惊会逃跑，",
            "从高处跌落可能丧命。连续重击还会破坏草地、封住入口。"}},
          {Picture::wings,
           "跟着星光找继承者",
           {"主角离世时先孵化完好的龙蛋。无蛋时，幸存者之一会长出",
            "翅膀，保留食性。都没有时，约 22 秒后会孵出幼龙。"}},
          {Picture::egg,
           "轻放龙蛋，或把它送给朋友",
           {"把蛋拖到巢或平台上。摔碎后，真龙会哀悼，也可能发怒。",
            "右键点蛋可赠送。把收到的 .brisvale 文件拖到角色卡上即可领取。"}},
      },
  }};
  return pages;
}

const std::array<std::string_view, 3>& guideTabTitles() {
  static const std::array<std::string_view, 3> titles = {"快速上手", "绘图工具", "生态与传承"};
  return titles;
}

const std::array<std::vector<FooterText>, 3>& guideFooters() {
  // Entries without an x are centred at 276, the middle of the card.
  static const std::array<std::vector<FooterText>, 3> footers = {{
      {{"在绘图模式下按数字键 1–5 切换工具"}},
      {{"Ctrl+Z  撤销", 72, true},
       {"Ctrl+Y  重做", 184, true},
       {"已发生的伤亡不会随编辑撤销", 414, false, true}},
      {{"每代真龙最多自然产一枚蛋，草原同时只能有一枚蛋"}},
  }};
  return footers;
}

}  // namespace brisvale
