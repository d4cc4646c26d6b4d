#pragma once

#include <cstdint>

#include "core/art/sprite_canvas.h"

namespace brisvale::FaunaArt {

// The painters of the animal sprites. Each sets its species' colours for the
// canvas's variant (fatal outside 0 to 2) and stamps the frame of the canvas's
// group and frame from back to front.
void paintRabbit(SpriteCanvas& canvas);
void paintDeer(SpriteCanvas& canvas);
void paintSheep(SpriteCanvas& canvas);
// kind 0 is the fox, 1 the wolf; they share a build.
void paintFoxWolf(int32_t kind, SpriteCanvas& canvas);

}  // namespace brisvale::FaunaArt
