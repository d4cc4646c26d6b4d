#pragma once

#include <cstddef>
#include <span>

#include "host/canvas/bytes.h"
#include "host/store/file_system.h"

namespace brisvale {

// A gift file: 8 bytes of magic, the 36-byte identifier, its SHA-256 digest.
constexpr size_t kGiftIdBytes = 36;
constexpr size_t kGiftFileBytes = 76;

// An upper-case version-4 UUID with hyphens, 36 bytes, and nothing else.
bool isCanonicalGiftId(std::span<const uint8_t> id);
// The 76-byte file image for an identifier; empty when the identifier is not
// canonical or the digest cannot be made.
Bytes buildGiftBytes(std::span<const uint8_t> id);
// The identifier of the gift file at `path`; empty bytes when the path is not
// a gift path, or the file is missing, unreadable or not exactly a valid image.
Bytes readGiftId(FileSystem& fs, const Path& path);

}  // namespace brisvale
