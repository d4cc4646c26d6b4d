/*
 * Gives the shared frame cache its limit of 640 entries.
 */
#include "core/art/sprite_cache.h"

namespace brisvale::FaunaArt {

Frames::Frames() { cache.countLimit = 640; }

Frames& Frames::shared() {
  static Frames frames;
  return frames;
}

}  // namespace brisvale::FaunaArt
