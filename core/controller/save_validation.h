#pragma once

#include "core/save/save_record.h"

namespace brisvale {

// Whether a decoded save lies within the bounds that the game relies on, so
// that start may build from it. Changes nothing.
bool validateSave(const Save& save);

}  // namespace brisvale
