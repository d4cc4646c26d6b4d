/*
 * Turns a raw record from another instance into an owned UTF-16 path or the first reason to refuse
 * it. Host state and the record's presence are tested first, then tag, pointer and size, and only
 * then is the payload copied and its text checked.
 */
#include "host/desktop/handoff.h"

#include <cstring>

#include "host/store/gift_path.h"

namespace brisvale {

HandoffVerdict readHandoff(bool modal, bool pathPending, const HandoffRecord* record) {
  auto refuse = [](HandoffRefusal why) { return HandoffVerdict{why, {}}; };
  if (modal) return refuse(HandoffRefusal::modal);
  if (record == nullptr) return refuse(HandoffRefusal::noRecord);
  if (pathPending) return refuse(HandoffRefusal::pathPending);
  if (record->tag != kHandoffTag) return refuse(HandoffRefusal::wrongTag);
  if (record->data == nullptr) return refuse(HandoffRefusal::noData);
  // An even size of at least 2 guarantees one whole unit, which back() and pop_back() below rely
  // on: 28 bytes become 14 units, 13 without the NUL.
  if (record->byteCount % 2 != 0 || record->byteCount < 2 || record->byteCount > kHandoffMaxBytes) {
    return refuse(HandoffRefusal::badSize);
  }
  // The sender's buffer need not be aligned for 16-bit units.
  std::u16string units(record->byteCount / 2, u'\0');
  std::memcpy(units.data(), record->data, record->byteCount);
  if (units.back() != u'\0') return refuse(HandoffRefusal::notTerminated);
  units.pop_back();
  if (units.find(u'\0') != std::u16string::npos) return refuse(HandoffRefusal::innerNul);
  // An empty path skips the path test and is accepted.
  if (!units.empty() && !isGiftPath(units)) return refuse(HandoffRefusal::notGiftPath);
  return HandoffVerdict{HandoffRefusal::accepted, std::move(units)};
}

std::optional<std::u16string_view> giftArgument(std::span<const std::u16string_view> argv) {
  if (argv.size() != 2 || !isGiftPath(argv[1])) return std::nullopt;
  return argv[1];
}

bool fullPathUsable(uint32_t length) { return length >= 1 && length <= 32767; }

}  // namespace brisvale
