#include "core/scene/sod_strip.h"
