#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brisvale {

// The editor's tools; the numbers are the toolbar's and the save's.
enum class Brush : int32_t { grass = 0, stone = 1, drop = 2, move = 3, erase = 4 };

inline constexpr std::array<Brush, 5> allBrushes = {Brush::grass, Brush::stone, Brush::drop,
                                                    Brush::move, Brush::erase};

// The brush with this number; absent outside 0 to 4.
constexpr std::optional<Brush> brushFrom(int32_t value) {
  if (value < 0 || value > 4) return std::nullopt;
  return static_cast<Brush>(value);
}

// The brush's toolbar label.
constexpr std::string_view label(Brush brush) {
  switch (brush) {
    case Brush::grass:
      return "草地";
    case Brush::stone:
      return "岩台";
    case Brush::drop:
      return "落石";
    case Brush::move:
      return "移动";
    case Brush::erase:
      return "擦除";
  }
  return "";
}

// The sentence the hint bubble shows while the brush is chosen.
constexpr std::string_view hint(Brush brush) {
  switch (brush) {
    case Brush::grass:
      return "横拖种草，接到屏幕边缘会有动物迁入。贴着地面画可修复草原";
    case Brush::stone:
      return "横拖铺设悬空岩台，可以承重，动物不会从岩台迁入";
    case Brush::drop:
      return "按下确定落点上方的圆心，向外拖得越远，石头越重";
    case Brush::move:
      return "拖动悬空平台，小动物会从失去支撑的地方掉下去";
    case Brush::erase:
      return "点击要移除的平台或落石，底部草原会保留";
  }
  return "";
}

}  // namespace brisvale
