#pragma once

#include <cstdint>

namespace brisvale {

// The kinds of creature; the numbers are fixed by the save text and the
// sprite keys.
enum class Species : int32_t { dragon, rabbit, deer, sheep, fox, wolf };

// What a creature is doing; the numbers are fixed by the save text.
enum class Pose : int32_t { idle, walk, run, eat, fly, drag, stun, sleep, fall };

}  // namespace brisvale
