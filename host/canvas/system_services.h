#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The few system services the core may use, answered by the platform: one
// implementation per platform (POSIX here, Win32 in host/windows).
namespace brisvale::system {

// Wall-clock nanoseconds since 1970-01-01 UTC, taken in microseconds.
int64_t wallClockNanos();
// Nanoseconds of a steady, monotonic clock.
int64_t steadyClockNanos();
// Fills the bytes from the system's preferred random source; false when it fails.
bool fillRandom(std::span<uint8_t> bytes);
// Writes diagnostic text to standard output (1) or error (2); false for any other stream.
bool writeStream(int32_t stream, std::string_view text);

}  // namespace brisvale::system
