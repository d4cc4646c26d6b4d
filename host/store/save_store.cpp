#include "host/store/save_store.h"

#include <utility>

#include "host/store/temp_file.h"

namespace brisvale {

SaveStore::SaveStore(SaveCore& core, FileSystem& fs, Path folder)
    : core_(core), fs_(fs), folder_(std::move(folder)) {
  if (!folder_.empty()) savePath_ = folder_ / kSaveFileName;
}

bool SaveStore::load(double width, double height, uint64_t seed) {
  readOnly_ = folder_.empty();
  if (!readOnly_ && !fs_.createFolder(folder_)) readOnly_ = true;
  if (!readOnly_) {
    switch (fs_.probe(savePath_)) {
      case Probe::exists:
        // An empty or unreadable file never reaches the core: empty INPUT
        // would start a new world that the next save writes over the old one.
        snapshot_ = fs_.readWholeFile(savePath_, kMaxSaveBytes);
        if (!snapshot_.empty() && core_.start(width, height, snapshot_, seed)) return true;
        readOnly_ = true;
        break;
      case Probe::notFound:
        break;  // a first start
      case Probe::failed:
        readOnly_ = true;
        break;
    }
  }
  return core_.start(width, height, {}, seed);
}

bool SaveStore::save() {
  if (readOnly_) return false;
  const Bytes text = core_.save();
  if (text.empty() || text.size() > kMaxSaveBytes) return false;
  TempFile temp = TempFile::create(fs_, savePath_, text);
  if (!temp.pending()) return false;
  if (!snapshot_.empty() && fs_.readWholeFile(savePath_, kMaxSaveBytes) != snapshot_) {
    // Another program changed or removed the file: keep its version.
    readOnly_ = true;
    return false;
  }
  // Replace only a file this process knows; a file that appeared since the
  // start belongs to someone else.
  if (!temp.moveTo(savePath_, !snapshot_.empty())) return false;
  snapshot_ = text;
  return true;
}

}  // namespace brisvale
