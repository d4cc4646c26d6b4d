#pragma once

#include "host/store/file_system.h"

namespace brisvale {

// The file operations on Windows: links are never followed, new files never
// replace existing ones, and moves are written through.
class Win32FileSystem final : public FileSystem {
 public:
  Bytes readWholeFile(const Path& path, uint64_t maximum) override;
  Probe probe(const Path& path) override;
  bool createFolder(const Path& path) override;
  std::unique_ptr<NewFile> createNew(const Path& path) override;
  bool move(const Path& from, const Path& to, bool replace) override;
  bool remove(const Path& path) override;
  std::string newGuidText() override;
};

// The user's local application-data folder (made when missing) followed by
// "\Brisvale"; empty when the system gives no such folder.
Path saveFolderPath();

}  // namespace brisvale
