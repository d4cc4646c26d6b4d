#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace brisvale {

// What an animal is doing, as the behaviour and the drawing see it.
enum class Pose : int32_t {
  idle = 0,
  walk = 1,
  run = 2,
  eat = 3,
  fly = 4,
  drag = 5,
  stun = 6,
  sleep = 7,
  fall = 8,
};

// The case names in case order.
inline constexpr std::array<std::string_view, 9> poseCaseNames = {
    "idle", "walk", "run", "eat", "fly", "drag", "stun", "sleep", "fall"};

// The case name, as written in save text and developer output.
std::string_view caseName(Pose pose);

}  // namespace brisvale
