#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/store/file_system.h"

namespace brisvale {

// A file system in memory for tests. Any single operation can be made to
// fail (a failing write writes half its bytes first), and the machine can "crash" after any
// operation: from then on every operation fails, and recover() keeps only what had reached the disk
// (bytes that were flushed; renames and deletions, which are durable at once).
class FakeFileSystem final : public FileSystem {
 public:
  enum class Op {
    readWholeFile,
    probe,
    createFolder,
    createNew,
    write,
    flush,
    close,
    move,
    remove,
    newGuid
  };
  enum class Kind { file, folder, link, device };

  // Setting up and inspecting (not counted as operations).
  void addFolder(const Path& path);
  void addFile(const Path& path, Bytes bytes);
  // A link or a device node at `path` (its folder must exist).
  void addSpecial(const Path& path, Kind kind);
  void erase(const Path& path);
  std::optional<Kind> kindOf(const Path& path) const;
  // The current bytes of a file; nothing for a missing path or a non-file.
  std::optional<Bytes> contents(const Path& path) const;
  // The names of everything directly in `folder`, sorted.
  std::vector<std::string> namesIn(const Path& folder) const;

  // The operations done so far, in order.
  const std::vector<Op>& log() const { return log_; }
  // Makes the operation with this index in log() fail (counting from 0).
  void failAt(size_t index) { failAt_ = index; }
  // Makes every operation of this kind fail.
  void failAlways(Op op) { failAlways_.push_back(op); }
  // The machine stops after the operation with this index has completed.
  void crashAfter(size_t index) { crashAfter_ = index; }
  bool crashed() const { return crashed_; }
  // Restarts the machine: unflushed bytes are lost, open files are gone and
  // operations work again (no fault stays armed).
  void recover();

  Bytes readWholeFile(const Path& path, uint64_t maximum) override;
  Probe probe(const Path& path) override;
  bool createFolder(const Path& path) override;
  std::unique_ptr<NewFile> createNew(const Path& path) override;
  bool move(const Path& from, const Path& to, bool replace) override;
  bool remove(const Path& path) override;
  std::string newGuidText() override;

 private:
  struct Node {
    Kind kind = Kind::file;
    Bytes bytes;    // as the program sees them
    Bytes durable;  // as they would survive a crash
    bool open = false;
  };
  class File;

  // Logs an operation; false when it must fail.
  bool begin(Op op);
  static std::string key(const Path& path);
  static std::string parentKey(const std::string& key);
  bool folderExists(const std::string& key) const;

  std::map<std::string, Node> nodes_;
  std::vector<Op> log_;
  std::optional<size_t> failAt_;
  std::optional<size_t> crashAfter_;
  std::vector<Op> failAlways_;
  bool crashed_ = false;
  uint32_t guids_ = 0;
};

}  // namespace brisvale
