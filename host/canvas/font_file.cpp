/*
 * Reads a file to its end in binary mode, so no byte is translated on the way.
 */
#include "host/canvas/font_file.h"

#include <fstream>
#include <iterator>

namespace brisvale {

std::vector<uint8_t> readFontFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace brisvale
