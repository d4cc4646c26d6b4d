#include "host/desktop/core_codes.h"
#include "host/store/gift_file.h"
#include "host/store/gift_path.h"
#include "host/store/save_store.h"
#include "host/store/temp_file.h"

// The gift transactions: each pairs the core's gift steps with saves and, for
// a give, the move of the gift file into place. Every transaction in which the
// core's claim or give succeeded ends with a commit or a roll-back.

namespace brisvale {

int32_t SaveStore::claim(std::span<const uint8_t> id) {
  if (readOnly_) return 0;
  Bytes output;
  const int32_t status = core_.event(kEventGiftClaim, id, output);
  if (status != 1) return status;
  if (!save()) {
    core_.event(kEventGiftRollback, {}, output);
    return 0;
  }
  core_.event(kEventGiftCommit, {}, output);
  return 1;
}

int32_t SaveStore::give(const Path& target) {
  if (readOnly_ || !isGiftPath(target.u16string()) || fs_.probe(target) != Probe::notFound) {
    return 0;
  }
  Bytes output;
  int32_t status = core_.event(kEventGiftPrepare, {}, output);
  if (status != 1) return status;
  // The saves below replace OUTPUT, so the identifier is kept here.
  const Bytes id = output;
  const Bytes image = buildGiftBytes(id);
  if (image.empty()) return 0;
  TempFile temp = TempFile::create(fs_, target, image);
  if (!temp.pending()) return 0;
  if (!save()) return 0;
  status = core_.event(kEventGiftGive, id, output);
  if (status != 1) return status;
  if (!save()) {
    core_.event(kEventGiftRollback, {}, output);
    return 0;
  }
  if (!temp.moveTo(target, false)) {
    core_.event(kEventGiftRollback, {}, output);
    save();
    return 0;
  }
  core_.event(kEventGiftCommit, {}, output);
  // A failure here leaves the gift pending in the saved world, and a recovery
  // after the next start finds the file in place.
  save();
  return 1;
}

bool SaveStore::recover(const Path& target) {
  if (readOnly_) return false;
  Bytes output;
  if (core_.query(kQueryPendingGift, output) <= 0) return false;
  const Bytes id = output;
  if (!isGiftPath(target.u16string())) return false;
  if (readGiftId(fs_, target) != id) {
    const Bytes image = buildGiftBytes(id);
    if (image.empty()) return false;
    TempFile temp = TempFile::create(fs_, target, image);
    if (!temp.pending() || !temp.moveTo(target, false)) return false;
  }
  core_.event(kEventGiftCommit, {}, output);
  return save();
}

}  // namespace brisvale
