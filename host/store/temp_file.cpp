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

bool TempFile::writeNew(std::span<const uint8_t> bytes) {
  if (pending_ || path_.empty() || bytes.empty() || bytes.size() > kMaxTempFileBytes) return false;
  // When the name cannot be created nothing was made, and the file that may
  // hold the name is someone else's: never delete it.
  std::unique_ptr<NewFile> file = fs_->createNew(path_);
  if (file == nullptr) return false;
  bool written = file->write(bytes) && file->flush();
  // Closed before a delete either way: an open file cannot be deleted.
  written = file->close() && written;
  file.reset();
  if (!written) {
    fs_->remove(path_);
    return false;
  }
  pending_ = true;
  return true;
}

bool TempFile::moveTo(const Path& target, bool replace) {
  if (!pending_ || !fs_->move(path_, target, replace)) return false;
  pending_ = false;
  return true;
}

void TempFile::discard() {
  if (!pending_) return;
  fs_->remove(path_);
  pending_ = false;
}

}  // namespace brisvale
