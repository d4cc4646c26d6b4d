// Draws the art sheets through the real canvas renderer into a PNG file.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/support/checked.h"
#include "host/canvas/core_bridge.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"
#include "tools/layer_png.h"
#include "tools/sprite_sheet.h"

int main(int argc, char** argv) {
  using namespace brisvale;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc) {
      output = argv[++i];
    } else {
      output.clear();
      break;
    }
  }
  if (output.empty()) {
    std::fprintf(stderr, "usage: brisvale-sheet -o FILE\n");
    return 2;
  }

  HeapSurface surface(toInt32(kSpriteSheetWidth), toInt32(kSpriteSheetHeight));
  HostEnv host;
  {
    // One unit a pixel: each sprite pixel covers 2 x 2 pixels of the sheet.
    FrameRenderer renderer(surface, 1.0, nullptr);
    host.renderer = &renderer;
    CGContext ctx(host, kSpriteSheetWidth, kSpriteSheetHeight);
    drawSpriteSheet(ctx);
    host.renderer = nullptr;
  }
  if (!writeSurfacePng(surface, output)) {
    std::fprintf(stderr, "brisvale-sheet: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
