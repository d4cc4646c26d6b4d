/*
 * Gives an egg place its case name through the checked table lookup.
 */
#include "core/world/egg.h"

#include "core/world/case_names.h"

namespace brisvale {

std::string_view caseName(Egg::Place place) { return caseNameOf(eggPlaceCaseNames, place); }

}  // namespace brisvale
