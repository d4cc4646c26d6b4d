#pragma once

#include <compare>
#include <string>

namespace brisvale {

// A URL kept as its absolute text; the save coding checks the form.
struct Url {
  std::string absolute;
  auto operator<=>(const Url&) const = default;
};

}  // namespace brisvale
