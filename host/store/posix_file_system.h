#pragma once

#include "host/store/file_system.h"

namespace brisvale {

// The file operations on POSIX systems, for the native tools and tests: links,
// pipes and devices are refused rather than followed or waited on, new files
// never replace existing ones, and files and renames are synced to the disk.
class PosixFileSystem final : public FileSystem {
 public:
  Bytes readWholeFile(const Path& path, uint64_t maximum) override;
  Probe probe(const Path& path) override;
  bool createFolder(const Path& path) override;
  std::unique_ptr<NewFile> createNew(const Path& path) override;
  bool move(const Path& from, const Path& to, bool replace) override;
  bool remove(const Path& path) override;
  std::string newGuidText() override;
};

}  // namespace brisvale
