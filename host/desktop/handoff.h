#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brisvale {

// The tag of the hand-off record: "OVG1", the first letter in the top byte.
constexpr uint64_t kHandoffTag =
    (uint64_t{'O'} << 24) | (uint64_t{'V'} << 16) | (uint64_t{'G'} << 8) | uint64_t{'1'};
// The largest hand-off payload in bytes, the final NUL included.
constexpr uint32_t kHandoffMaxBytes = 65536;

// The copy-data record a second instance sends, as the receiver sees it.
struct HandoffRecord {
  uint64_t tag = 0;
  uint32_t byteCount = 0;
  const void* data = nullptr;  // byteCount bytes, any alignment
};

// Why a hand-off was refused, in the order the tests run; accepted is 0.
enum class HandoffRefusal : int32_t {
  accepted = 0,
  modal,
  noRecord,
  pathPending,
  wrongTag,
  noData,
  badSize,
  notTerminated,
  innerNul,
  notGiftPath,
};

struct HandoffVerdict {
  HandoffRefusal refusal = HandoffRefusal::accepted;
  std::u16string path;  // only when accepted; may be empty
};

// Checks a received hand-off; the first failing test gives the refusal.
HandoffVerdict readHandoff(bool modal, bool pathPending, const HandoffRecord* record);

// The command-line argument worth expanding: only with exactly the program and
// one argument, and only when that argument passes the gift-path test.
std::optional<std::u16string_view> giftArgument(std::span<const std::u16string_view> argv);

// Whether a full-path expansion of `length` units (the result of the system
// call) is used: 1 to 32,767 units.
bool fullPathUsable(uint32_t length);

}  // namespace brisvale
