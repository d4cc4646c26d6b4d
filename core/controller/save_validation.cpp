#include "core/controller/save_validation.h"

namespace brisvale {

bool validateSave(const Save&) {
  // No bound is checked yet, so no save may start.
  return false;
}

}  // namespace brisvale
