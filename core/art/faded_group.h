#pragma once

#include "core/draw/context.h"

namespace brisvale::FaunaArt {

// The plain offscreen layer a faded element is drawn in.
inline constexpr CGRect kFadedGroupRect{-72, -8, 144, 116};

// Draws `draw()` so that its overlapping pieces fade as one picture: inside a
// saved state at opacity `alpha`, in a plain offscreen layer over
// kFadedGroupRect. From 0.999 it draws directly; at 0.001 or less not at all.
template <typename Draw>
void drawFaded(CGContext& ctx, double alpha, Draw&& draw) {
  if (alpha <= 0.001) return;
  if (alpha >= 0.999) {
    draw();
    return;
  }
  ctx.saveGState();
  ctx.setAlpha(alpha);
  ctx.beginLayer(kFadedGroupRect, 0);
  draw();
  ctx.endLayer();
  ctx.restoreGState();
}

}  // namespace brisvale::FaunaArt
