/*
 * Supplies wall time, steady time and random bytes from Windows, both clocks in nanoseconds.
 */
#include <windows.h>
#include <bcrypt.h>

#include <limits>

#include "host/canvas/system_services.h"

namespace brisvale::system {

int64_t wallClockNanos() {
  FILETIME ft{};
  GetSystemTimePreciseAsFileTime(&ft);
  const uint64_t ticks = (uint64_t{ft.dwHighDateTime} << 32) | ft.dwLowDateTime;
  // 100 ns ticks since 1601; 11644473600 s separate 1601 from 1970.
  const int64_t micros = static_cast<int64_t>(ticks / 10) - 11'644'473'600'000'000LL;
  // The division by ten above leaves whole microseconds, so the last three digits of the result
  // are zero.
  return micros * 1000;
}

int64_t steadyClockNanos() {
  static const int64_t frequency = [] {
    LARGE_INTEGER f{};
    QueryPerformanceFrequency(&f);
    return f.QuadPart;
  }();
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  // Split to avoid overflowing 64 bits at high counter values.
  const int64_t seconds = now.QuadPart / frequency;
  const int64_t rest = now.QuadPart % frequency;
  // At 10 MHz a counter of 25,000,000 gives 2 s and a rest of 5,000,000, together 2,500,000,000
  // ns.
  return seconds * 1'000'000'000 + rest * 1'000'000'000 / frequency;
}

bool fillRandom(std::span<uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // The call takes a ULONG length, so larger spans are filled in several pieces. After a failure
    // the earlier pieces stay written, and the caller must go by the result.
    const ULONG chunk = static_cast<ULONG>(
        std::min<size_t>(bytes.size() - done, std::numeric_limits<ULONG>::max()));
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, bytes.data() + done, chunk,
                                        BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
      return false;
    done += chunk;
  }
  return true;
}

}  // namespace brisvale::system
