/*
 * Answers the clock and random services with clock_gettime and getrandom, keeping no state between
 * calls.
 */
#include <sys/random.h>
#include <time.h>

#include <cerrno>

#include "host/canvas/system_services.h"

namespace brisvale::system {

int64_t wallClockNanos() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return (int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000) * 1000;
}

int64_t steadyClockNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

bool fillRandom(std::span<uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + done, bytes.size() - done, 0);
    if (got < 0) {
      // A signal can interrupt getrandom before it delivers a byte; the same request is repeated.
      if (errno == EINTR) continue;
      return false;
    }
    // getrandom may deliver fewer bytes than asked, so the next pass starts after those already
    // filled.
    done += static_cast<size_t>(got);
  }
  return true;
}

}  // namespace brisvale::system
