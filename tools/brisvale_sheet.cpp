// Draws an art sheet through the canvas renderer into a PNG file.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/support/checked.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"
#include "tools/layer_png.h"
#include "tools/terrain_sheet.h"
#include "tools/text_sheet.h"

namespace {

struct Sheet {
  std::string_view name;
  double width;
  double height;
  void (*draw)(brisvale::FrameRenderer&);
};

constexpr Sheet kSheets[] = {
    {"terrain", brisvale::kTerrainSheetWidth, brisvale::kTerrainSheetHeight,
     brisvale::drawTerrainSheet},
    {"text", brisvale::kTextSheetWidth, brisvale::kTextSheetHeight, brisvale::drawTextSheet},
};

[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: brisvale-sheet -o FILE [--sheet terrain|text] [--scale S]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::string output;
  std::string_view sheetName = "terrain";
  double scale = 2;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) usage();
    const char* value = argv[++i];
    if (arg == "-o") {
      output = value;
    } else if (arg == "--sheet") {
      sheetName = value;
    } else if (arg == "--scale") {
      char* end = nullptr;
      scale = std::strtod(value, &end);
      if (*end != '\0' || !(scale >= 0.25 && scale <= 8)) usage();
    } else {
      usage();
    }
  }
  if (output.empty()) usage();
  const Sheet* sheet = nullptr;
  for (const Sheet& candidate : kSheets)
    if (candidate.name == sheetName) sheet = &candidate;
  if (sheet == nullptr) usage();

  brisvale::HeapSurface surface(brisvale::toInt32(sheet->width * scale),
                                brisvale::toInt32(sheet->height * scale));
  {
    brisvale::FrameRenderer renderer(surface, scale, nullptr);
    sheet->draw(renderer);
  }
  if (!brisvale::writeSurfacePng(surface, output)) {
    std::fprintf(stderr, "brisvale-sheet: could not write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
