#include "core/scene/rock_strip.h"
