#pragma once

#include <cstdint>
#include <span>

#include "host/store/file_system.h"

namespace brisvale {

// The largest file the temporary-file writer accepts: one byte under 4 GiB.
constexpr uint64_t kMaxTempFileBytes = 0xFFFFFFFFu;

// The path of a new temporary file name in `folder`:
// folder/.ov-{GUID}.part; empty when no GUID could be made.
Path tempPathIn(FileSystem& fs, const Path& folder);

// A temporary file beside a target, owned by the operation that made it. While
// it is pending (on disk and not yet moved onto its target) its destructor
// deletes it, so it never outlives that operation.
class TempFile {
 public:
  // A temporary file in the target's folder ("." when the target names none)
  // holding `bytes`; check pending() for success.
  static TempFile create(FileSystem& fs, const Path& target, std::span<const uint8_t> bytes);

  TempFile(FileSystem& fs, Path path);
  ~TempFile();
  TempFile(TempFile&& other) noexcept;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  TempFile& operator=(TempFile&&) = delete;

  // Writes the bytes into a new file of this name: created (an existing file
  // is never touched), written in one piece, flushed and closed. Refuses an
  // empty path, empty contents and contents over kMaxTempFileBytes; a failed
  // step deletes the file. Returns whether the file is now pending.
  bool writeNew(std::span<const uint8_t> bytes);
  // Moves a pending file onto `target` (replacing it only with `replace`);
  // on success the file is no longer pending.
  bool moveTo(const Path& target, bool replace);
  // Deletes a pending file now.
  void discard();

  const Path& path() const { return path_; }
  bool pending() const { return pending_; }

 private:
  FileSystem* fs_;
  Path path_;
  bool pending_ = false;
};

}  // namespace brisvale
