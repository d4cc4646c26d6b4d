#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brisvale {

// The icon of a lesson.
enum class Picture : int32_t {
  dragon,
  grass,
  arrival,
  profile,
  rock,
  stone,
  move,
  erase,
  hunt,
  wings,
  egg,
};

// One lesson of the guide: an icon, a bold title and one or two lines.
struct Lesson {
  Picture icon = Picture::dragon;
  std::string_view title;
  std::vector<std::string_view> lines;
};

// One text of a page's footer, centred on x.
struct FooterText {
  std::string_view text;
  double x = 276;
  bool bold = false;
  bool muted = false;  // in the muted colour rather than the accent
};

// The lessons of the three guide pages.
const std::array<std::vector<Lesson>, 3>& lessonPages();

// The tab titles, in page order.
const std::array<std::string_view, 3>& guideTabTitles();

// The footer texts of each page.
const std::array<std::vector<FooterText>, 3>& guideFooters();

}  // namespace brisvale
