#include "core/scene/terrain_noise.h"
