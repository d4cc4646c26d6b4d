#pragma once

// The save record: the whole text that save writes and start reads.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/value_coding.h"
#include "core/save/world_coding.h"
#include "core/support/uuid.h"
#include "core/world/world.h"

namespace brisvale {

// The version that save writes.
inline constexpr int32_t saveVersion = 3;

// A save record as read: it owns the new world until start takes it.
struct Save {
  int32_t version = 0;
  std::unique_ptr<World> world;
  int32_t brush = 0;  // the editor's brush number, not checked here
  bool economical = false;
  std::optional<Uuid> outgoing;
};

// A save record to write: it borrows the live world and changes nothing.
struct LiveSave {
  const World& world;
  int32_t brush = 0;
  bool economical = false;
  const std::optional<Uuid>& outgoing;
};

template <>
struct Coding<Save> {
  enum class CodingKeys { version, world, brush, economical, outgoing };
  static constexpr std::array<std::string_view, 5> keyNames{"version", "world", "brush",
                                                            "economical", "outgoing"};
  // Writes version 3 and the live record.
  static void encode(const LiveSave& value, KeyedWriter<Save>& out);
  static void decode(KeyedReader<Save>& in, Save& value);
};

// The compact save text, or nothing when a number in the world is not finite.
std::optional<std::string> writeSaveText(const LiveSave& save);
// Reads a whole save text; nothing on the first failure of any kind.
std::optional<Save> readSaveText(std::string_view text);

}  // namespace brisvale
