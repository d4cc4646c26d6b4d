// Runs the game core headless: starts a world (new, or from a save file),
// advances it, and prints a readable summary.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "host/canvas/core_bridge.h"
#include "tools/layer_png.h"

namespace {

struct Options {
  uint64_t seed = 1;
  double width = 1920;
  double height = 1040;
  double seconds = 10;
  std::string savePath;
  double scale = 1;
  std::vector<std::pair<int32_t, std::string>> pngs;  // layer, file
};

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: brisvale-world [--seed N] [--width W] [--height H] [--seconds S] "
               "[--save FILE] [--png scene|profile|guide=FILE]... [--scale S]\n");
  std::exit(2);
}

// LAYER=FILE
std::pair<int32_t, std::string> pngArgument(const std::string& value) {
  const size_t equals = value.find('=');
  if (equals == std::string::npos || equals + 1 == value.size()) usage();
  const auto layer = brisvale::layerNamed(std::string_view(value).substr(0, equals));
  if (!layer) usage();
  return {*layer, value.substr(equals + 1)};
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) usage();
    const char* value = argv[++i];
    try {
      if (arg == "--seed") o.seed = std::stoull(value);
      else if (arg == "--width") o.width = std::stod(value);
      else if (arg == "--height") o.height = std::stod(value);
      else if (arg == "--seconds") o.seconds = std::stod(value);
      else if (arg == "--save") o.savePath = value;
      else if (arg == "--scale") o.scale = std::stod(value);
      else if (arg == "--png") o.pngs.push_back(pngArgument(value));
      else usage();
    } catch (const std::exception&) {
      usage();
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brisvale;
  const Options options = parse(argc, argv);

  Bytes saveText;
  if (!options.savePath.empty()) {
    std::ifstream in(options.savePath, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "brisvale-world: cannot read %s\n", options.savePath.c_str());
      return 1;
    }
    saveText.assign(std::istreambuf_iterator<char>(in), {});
  }

  CoreBridge bridge;
  if (!callStart(bridge, options.width, options.height, saveText, options.seed)) {
    std::printf("start refused: %s\n", saveText.empty() ? "no game could start" : "save rejected");
    return 1;
  }
  CoreInstance& core = bridge.core();
  // The host's frame timer at 60 ticks a second.
  const int ticks = static_cast<int>(options.seconds * 60.0);
  for (int i = 0; i < ticks; ++i) core.tick(1.0 / 60.0);

  std::printf("world %.0f x %.0f, clock %.3f s, generation %.0f, ledges %.0f\n", options.width,
              options.height, core.query(18), core.query(8), core.query(10));
  if (core.query(19) > 0)
    std::printf("hero id %.0f at (%.1f, %.1f), stage %.0f\n", core.query(22), core.query(11),
                core.query(12), core.query(9));
  else
    std::printf("no hero\n");

  for (const auto& [layer, path] : options.pngs) {
    const std::string error =
        writeLayerPng(bridge, layer, options.scale, options.width, options.height, path);
    if (!error.empty()) {
      std::fprintf(stderr, "brisvale-world: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
