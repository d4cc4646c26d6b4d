/*
 * Hashes a buffer with Windows' CNG library, opening and closing the algorithm provider within the
 * call; a failure at any step gives nullopt.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <bcrypt.h>

#include <limits>

#include "host/store/sha256.h"

namespace brisvale {

std::optional<Sha256Digest> sha256(std::span<const uint8_t> bytes) {
  // BCryptHash takes its length as a ULONG: from 4 GiB on the cast would drop the high bits and
  // hash a shorter input.
  if (bytes.size() > std::numeric_limits<ULONG>::max()) return std::nullopt;
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  if (!BCRYPT_SUCCESS(
          BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0))) {
    return std::nullopt;
  }
  Sha256Digest digest{};
  const NTSTATUS status = BCryptHash(algorithm, nullptr, 0, const_cast<PUCHAR>(bytes.data()),
                                     static_cast<ULONG>(bytes.size()), digest.data(),
                                     static_cast<ULONG>(digest.size()));
  // Closed before the status is checked, so a failed hash releases the handle too.
  BCryptCloseAlgorithmProvider(algorithm, 0);
  if (!BCRYPT_SUCCESS(status)) return std::nullopt;
  return digest;
}

}  // namespace brisvale
