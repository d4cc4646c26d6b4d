#include "core/world/pose.h"

#include <array>

#include "core/world/case_names.h"

namespace brisvale {

std::string_view caseName(Pose pose) {
  static constexpr std::array<std::string_view, 9> names = {"idle", "walk", "run",   "eat", "fly",
                                                            "drag", "stun", "sleep", "fall"};
  return caseNameOf(names, pose);
}

}  // namespace brisvale
