#include "core/scene/talent_art.h"

#include <gtest/gtest.h>
