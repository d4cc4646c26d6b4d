#include "host/store/temp_file.h"

#include <utility>

namespace brisvale {

Path tempPathIn(FileSystem& fs, const Path& folder) {
  const std::string guid = fs.newGuidText();
  if (guid.empty()) return {};
  return folder / (".ov-" + guid + ".part");
}

TempFile TempFile::create(FileSystem& fs, const Path& target, std::span<const uint8_t> bytes) {
  Path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  TempFile file(fs, tempPathIn(fs, folder));
  file.writeNew(bytes);
  return file;
}

TempFile::TempFile(FileSystem& fs, Path path) : fs_(&fs), path_(std::move(path)) {}

TempFile::TempFile(TempFile&& other) noexcept
    : fs_(other.fs_),
      path_(std::move(other.path_)),
      pending_(std::exchange(other.pending_, false)) {}

TempFile::~TempFile() { discard(); }

bool TempFile::writeNew(std::span<const uint8_t>) { return pending_; }

bool TempFile::moveTo(const Path&, bool) { return false; }

void TempFile::discard() {
  if (!pending_) return;
  fs_->remove(path_);
  pending_ = false;
}

}  // namespace brisvale
