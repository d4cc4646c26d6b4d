// Draws an art sheet through the real canvas renderer into a PNG file.
#include <cstdio>
#include <string>

#include "core/support/checked.h"
#include "host/canvas/core_bridge.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"
#include "tools/brood_sheet.h"
#include "tools/egg_sheet.h"
#include "tools/figure_sheet.h"
#include "tools/layer_png.h"
#include "tools/morph_sheet.h"
#include "tools/scene_sheet.h"
#include "tools/sprite_sheet.h"
#include "tools/terrain_sheet.h"
#include "tools/text_sheet.h"

namespace {

using namespace brisvale;

// Sizes are in the page's own units and scale is the number of pixels per unit. Both arguments
// reach draw because the text page draws on the renderer, while the other pages build a CGContext
// from the host.
struct Page {
  const char* name;
  double width;
  double height;
  double scale;
  void (*draw)(FrameRenderer&, HostEnv&);
};

// A page of labelled art cells, sized to its rows.
template <std::vector<ArtRow> (*Rows)(), const ArtGridStyle& Style>
Page gridPage(const char* name, double scale) {
  // Rows() runs here to measure the page, while kPages is initialised before main, and again when
  // the page is drawn. The lambda captures nothing, since Rows and Style are template arguments,
  // so it converts to the plain function pointer in Page.
  const CGRect page = artGridBounds(Rows(), Style);
  return {name, page.width, page.height, scale, [](FrameRenderer&, HostEnv& host) {
            const std::vector<ArtRow> rows = Rows();
            const CGRect bounds = artGridBounds(rows, Style);
            CGContext ctx(host, bounds.width, bounds.height);
            drawArtGrid(ctx, rows, Style);
          }};
}

const Page kPages[] = {
    // One unit a pixel: each sprite pixel covers 2 x 2 pixels of the sheet.
    {"sprites", kSpriteSheetWidth, kSpriteSheetHeight, 1.0,
     [](FrameRenderer&, HostEnv& host) {
       CGContext ctx(host, kSpriteSheetWidth, kSpriteSheetHeight);
       drawSpriteSheet(ctx);
     }},
    {"terrain", kTerrainSheetWidth, kTerrainSheetHeight, 2.0,
     [](FrameRenderer&, HostEnv& host) {
       CGContext ctx(host, kTerrainSheetWidth, kTerrainSheetHeight);
       drawTerrainSheet(ctx);
     }},
    {"figures", kFigureSheetWidth, kFigureSheetHeight, 1.5,
     [](FrameRenderer&, HostEnv& host) {
       CGContext ctx(host, kFigureSheetWidth, kFigureSheetHeight);
       drawFigureSheet(ctx);
     }},
    gridPage<eggSheetRows, kEggSheetStyle>("eggs", 2.0),
    gridPage<broodSheetRows, kBroodSheetStyle>("brood", 1.5),
    gridPage<morphSheetRows, kMorphSheetStyle>("morph", 1.0),
    gridPage<sceneSheetRows, kSceneSheetStyle>("scene", 1.0),
    {"text", kTextSheetWidth, kTextSheetHeight, 2.0,
     [](FrameRenderer& renderer, HostEnv&) { drawTextSheet(renderer); }},
};

[[noreturn]] void usage() {
  std::string names;
  for (const Page& page : kPages) names += std::string(names.empty() ? "" : "|") + page.name;
  std::fprintf(stderr, "usage: brisvale-sheet [--page %s] -o FILE\n", names.c_str());
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::string output;
  // Without --page the first entry, sprites, is drawn.
  const Page* page = &kPages[0];
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Both options take a value, so an argument with nothing after it ends the program here,
    // before argv is read past its end.
    if (i + 1 >= argc) usage();
    const std::string value = argv[++i];
    if (arg == "-o") {
      output = value;
    } else if (arg == "--page") {
      // Null marks a name that has not matched yet, so an unknown page is told apart from the
      // default.
      page = nullptr;
      for (const Page& p : kPages)
        if (value == p.name) page = &p;
      if (page == nullptr) usage();
    } else {
      usage();
    }
  }
  if (output.empty()) usage();

  // The surface is sized in pixels. The figures page is 3028 x 2048 units at scale 1.5, which
  // gives 4542 x 3072.
  HeapSurface surface(toInt32(page->width * page->scale), toInt32(page->height * page->scale));
  HostEnv host;
  {
    // The renderer lives only in this inner scope and is destroyed before the PNG is written. The
    // host holds a bare pointer to it, so that pointer is set before drawing and cleared before
    // the renderer goes away.
    FrameRenderer renderer(surface, page->scale, nullptr);
    host.renderer = &renderer;
    page->draw(renderer, host);
    host.renderer = nullptr;
  }
  if (!writeSurfacePng(surface, output)) {
    std::fprintf(stderr, "brisvale-sheet: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
