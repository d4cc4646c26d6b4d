#include <gtest/gtest.h>

#include "core/world/brood_fixture.h"

namespace brisvale {
namespace {}  // namespace
}  // namespace brisvale
