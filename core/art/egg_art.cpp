#include "core/art/egg_art.h"

namespace brisvale::FaunaArt {

void drawEgg(CGContext& context, double clock, double progress) {
  // The egg's look is painted by the egg art; until then it draws nothing.
  (void)context;
  (void)clock;
  (void)progress;
}

}  // namespace brisvale::FaunaArt
