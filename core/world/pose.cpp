/*
 * Looks up a pose's name in poseCaseNames, which follows the enum's order.
 */
#include "core/world/pose.h"

#include "core/world/case_names.h"

namespace brisvale {

std::string_view caseName(Pose pose) { return caseNameOf(poseCaseNames, pose); }

}  // namespace brisvale
