#pragma once

namespace brisvale {

// What animals, stones and meat fall with, in points per second squared.
inline constexpr double bodyGravity = 970;

}  // namespace brisvale
