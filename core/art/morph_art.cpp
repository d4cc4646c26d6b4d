#include "core/art/morph_art.h"

namespace brisvale::FaunaArt {

void drawMorph(const MorphFrame& frame) {
  // The frames are painted by the transformation art; until then nothing.
  (void)frame;
}

}  // namespace brisvale::FaunaArt
