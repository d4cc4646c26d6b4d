#include "host/store/save_store.h"

#include <utility>

namespace brisvale {

SaveStore::SaveStore(SaveCore& core, FileSystem& fs, Path folder)
    : core_(core), fs_(fs), folder_(std::move(folder)) {
  if (!folder_.empty()) savePath_ = folder_ / kSaveFileName;
}

bool SaveStore::load(double width, double height, uint64_t seed) {
  readOnly_ = true;
  return core_.start(width, height, {}, seed);
}

bool SaveStore::save() { return false; }

}  // namespace brisvale
