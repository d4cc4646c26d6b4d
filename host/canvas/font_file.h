#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brisvale {

// The bytes of a font file; empty when it cannot be read.
std::vector<uint8_t> readFontFile(const std::string& path);

}  // namespace brisvale
