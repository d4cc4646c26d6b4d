/*
 * Looks up a spark style's text name in the header's table.
 */
#include "core/world/spark.h"

#include "core/world/case_names.h"

namespace brisvale {

std::string_view caseName(Spark::Style style) { return caseNameOf(sparkStyleCaseNames, style); }

}  // namespace brisvale
