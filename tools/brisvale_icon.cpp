// Draws the program icon from the game's own art (a sheep on a grass mound)
// at the sizes Windows asks for, one PNG each: DIR/icon-SIZE.png.
#include <cstdio>
#include <string>

#include "core/art/sprite_frame.h"
#include "core/draw/context.h"
#include "host/canvas/core_bridge.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"
#include "tools/layer_png.h"

namespace {

using namespace brisvale;

constexpr int32_t kSizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};

// The icon in a square of `size` units, y up.
void drawIcon(CGContext& ctx, double size) {
  // The grass mound.
  ctx.setFillColor(CGColor::fromHex(0x5E8C3A));
  ctx.addEllipse(CGRect{size * 0.02, -size * 0.30, size * 0.96, size * 0.68});
  ctx.fillPath();
  ctx.setFillColor(CGColor::fromHex(0x86B84E));
  ctx.addEllipse(CGRect{size * 0.06, -size * 0.28, size * 0.88, size * 0.60});
  ctx.fillPath();
  // The sheep, standing on the mound: its 40 x 30 frame scaled so that the
  // body fills most of the width.
  SpriteCanvas canvas;
  canvas.palette = FaunaArt::basePalette();
  FaunaArt::paintSprite(Species::sheep, canvas);
  const double width = size * 1.5625;  // whole pixels a cell at 128 and 256
  ctx.drawImage(canvas.image(), CGRect{size / 2 - width / 2, size * 0.16, width, width * 0.75});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brisvale-icon DIR\n");
    return 2;
  }
  for (int32_t size : kSizes) {
    HeapSurface surface(size, size);
    HostEnv host;
    {
      FrameRenderer renderer(surface, 1.0, nullptr);
      host.renderer = &renderer;
      CGContext ctx(host, size, size);
      drawIcon(ctx, size);
      host.renderer = nullptr;
    }
    const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
    if (!writeSurfacePng(surface, path)) {
      std::fprintf(stderr, "brisvale-icon: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
