#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace brisvale {

// A short-lived particle.
struct Spark {
  enum class Style : int32_t {
    leaf = 0,
    dust = 1,
    shine = 2,
    heart = 3,
    chip = 4,
    shock = 5,
    alert = 6,
    glint = 7,
    feather = 8,
    clod = 9,
    wool = 10,
  };

  double x = 0;
  double y = 0;
  double vx = 0;
  double vy = 0;
  double ttl = 0;    // seconds left
  double total = 0;  // the lifetime it was emitted with
  Style style = Style::leaf;
};

// The case names of Spark::Style in case order.
inline constexpr std::array<std::string_view, 11> sparkStyleCaseNames = {
    "leaf", "dust", "shine", "heart", "chip", "shock", "alert", "glint", "feather", "clod", "wool"};

// The case name, as written in save text and developer output.
std::string_view caseName(Spark::Style style);

}  // namespace brisvale
