/*
 * Hashes the bytes in one pass through Nettle, whose calls report no failure, so a digest is
 * always returned.
 */
#include <nettle/sha2.h>

#include "host/store/sha256.h"

namespace brisvale {

std::optional<Sha256Digest> sha256(std::span<const uint8_t> bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), bytes.data());
  Sha256Digest digest;
  sha256_digest(&context, digest.size(), digest.data());
  return digest;
}

}  // namespace brisvale
