#pragma once

#include "core/draw/cache.h"
#include "core/draw/image.h"

namespace brisvale::FaunaArt {

// The one cache of painted sprite frames, animals and meat alike. Its keys
// never collide and number far fewer than the limit, so it never empties.
class Frames {
 public:
  // The instance, made on first use and kept until the process ends.
  static Frames& shared();

  NSCache<NSNumber, CGImage> cache;

  Frames(const Frames&) = delete;
  Frames& operator=(const Frames&) = delete;

 private:
  Frames();
};

}  // namespace brisvale::FaunaArt
