#pragma once

#include <span>

#include "core/draw/context.h"

namespace brisvale {

// Dashes of the first length separated by gaps of the last, starting at the
// phase; solid lines for an empty list.
void setLineDash(CGContext& context, double phase, std::span<const double> lengths);

}  // namespace brisvale
