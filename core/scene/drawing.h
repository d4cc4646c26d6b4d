#pragma once

// The core's drawing vocabulary: every drawing routine includes this header.
#include "core/scene/cache.h"
#include "core/scene/color.h"
#include "core/scene/context.h"
#include "core/scene/draw_op.h"
#include "core/scene/geometry.h"
#include "core/scene/gradient.h"
#include "core/scene/image.h"
#include "core/scene/path.h"
#include "core/scene/pixel_buffer.h"
#include "core/scene/text.h"
