#pragma once

// The core's drawing vocabulary: every drawing routine includes this header.
#include "core/draw/cache.h"
#include "core/draw/color.h"
#include "core/draw/context.h"
#include "core/draw/draw_op.h"
#include "core/draw/geometry.h"
#include "core/draw/gradient.h"
#include "core/draw/image.h"
#include "core/draw/path.h"
#include "core/draw/pixel_buffer.h"
#include "core/draw/text.h"
