#include "core/scene/landscape.h"
