#include "core/scene/stone_art.h"
