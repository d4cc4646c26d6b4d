#include "host/store/gift_file.h"

#include <algorithm>
#include <array>

#include "core/controller/gift_identifier.h"
#include "host/store/gift_path.h"
#include "host/store/sha256.h"

namespace brisvale {

namespace {

constexpr std::array<uint8_t, 8> kMagic{'O', 'V', 'E', 'G', 'G', 0x0D, 0x0A, 0x01};

}  // namespace

bool isCanonicalGiftId(std::span<const uint8_t> id) {
  return giftIdentifier(std::string_view(reinterpret_cast<const char*>(id.data()), id.size()))
      .has_value();
}

Bytes buildGiftBytes(std::span<const uint8_t> id) {
  if (!isCanonicalGiftId(id)) return {};
  Bytes image(kMagic.begin(), kMagic.end());
  image.insert(image.end(), id.begin(), id.end());
  const std::optional<Sha256Digest> digest = sha256(image);
  if (!digest) return {};
  image.insert(image.end(), digest->begin(), digest->end());
  return image;
}

Bytes readGiftId(FileSystem& fs, const Path& path) {
  if (!isGiftPath(path.u16string())) return {};
  const Bytes file = fs.readWholeFile(path, kGiftFileBytes);
  if (file.size() != kGiftFileBytes) return {};
  const std::span<const uint8_t> id(file.data() + kMagic.size(), kGiftIdBytes);
  // Rebuilding the image checks the magic, the identifier and the digest at once.
  if (buildGiftBytes(id) != file) return {};
  return Bytes(id.begin(), id.end());
}

}  // namespace brisvale
