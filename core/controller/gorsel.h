#pragma once

namespace brisvale {

// The game controller: world, scene and editor, and the state of the pointer,
// the guide and the gifts between calls.
class Gorsel {};

}  // namespace brisvale
