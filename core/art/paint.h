#pragma once

#include <cstdint>
#include <optional>

#include "core/art/figure.h"
#include "core/draw/path.h"

namespace brisvale::FaunaArt {

// The paint step of every shaded part. With a bottom colour that differs from
// the top, the path is clipped and painted with a vertical gradient from the top
// colour at its box's upper edge to the bottom colour at its lower edge; without
// one (or with the same colour) it is filled flat. Then, for a width above 0,
// the path is stroked at that width in `outline`, or the figure's outline colour
// when absent.
void fillShaded(const CGMutablePath& path, uint32_t top, double width,
                std::optional<uint32_t> outline, std::optional<uint32_t> bottom,
                const Figure& figure);

// A flat fill in `color`, outlined in the figure's outline colour when width > 0.
void fillFlat(const CGMutablePath& path, uint32_t color, double width, const Figure& figure);

// Strokes the path in `color` at `width`.
void strokeIn(const CGMutablePath& path, uint32_t color, double width, const Figure& figure);

// Saves the context, then translates to (x, y), rotates by `angle` and scales
// by (sx, sy); the caller restores.
void enterFrame(CGContext& ctx, double x, double y, double angle, double sx, double sy);

}  // namespace brisvale::FaunaArt
