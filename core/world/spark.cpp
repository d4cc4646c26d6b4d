#include "core/world/spark.h"

#include <array>

#include "core/world/case_names.h"

namespace brisvale {

std::string_view caseName(Spark::Style style) {
  static constexpr std::array<std::string_view, 11> names = {"leaf",    "dust",  "shine", "heart",
                                                             "chip",    "shock", "alert", "glint",
                                                             "feather", "clod",  "wool"};
  return caseNameOf(names, style);
}

}  // namespace brisvale
