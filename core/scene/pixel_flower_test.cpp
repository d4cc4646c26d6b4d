#include "core/scene/pixel_flower.h"
