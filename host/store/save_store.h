#pragma once

#include <cstdint>
#include <span>

#include "host/store/file_system.h"
#include "host/store/save_core.h"

namespace brisvale {

// Save files hold 1 byte to 4 MiB.
constexpr uint64_t kMaxSaveBytes = 4'194'304;
// The save file's name inside the save folder.
inline constexpr char kSaveFileName[] = "Gorsel.json";

// Keeps the save file: reads it at start-up, replaces it atomically at each
// save, and goes read-only for good whenever it cannot trust the file.
class SaveStore {
 public:
  // `folder` is the save folder; empty when the system gives none (the store
  // is then read-only).
  SaveStore(SaveCore& core, FileSystem& fs, Path folder);

  // Makes the folder, reads the file and starts the core from it; a new world
  // when there is no file or it cannot be used (then read-only). Returns the
  // result of the start that ran last.
  bool load(double width, double height, uint64_t seed);
  // True when the file now holds the core's current save text. False, with
  // the file untouched, in read-only mode, when the core refuses, when the
  // file changed behind the store's back (then read-only) or on any failure.
  bool save();

  // The gift transactions, each pairing the core's gift steps with saves.
  // claim: 1 claimed, 2 to 6 the core's outcome, 0 any other failure.
  int32_t claim(std::span<const uint8_t> id);
  // give: 1 given into a new file at `target`, 2 to 6 the core's outcome, 0
  // any other failure (then the egg is still in the world).
  int32_t give(const Path& target);
  // Completes an interrupted give into `target`; true when the gift's file is
  // there and the gift is final.
  bool recover(const Path& target);

  bool readOnly() const { return readOnly_; }
  const Path& folder() const { return folder_; }
  const Path& savePath() const { return savePath_; }
  // The bytes last read from or written to the file; empty when none.
  const Bytes& snapshot() const { return snapshot_; }
  FileSystem& fileSystem() { return fs_; }

 private:
  SaveCore& core_;
  FileSystem& fs_;
  Path folder_;
  Path savePath_;
  Bytes snapshot_;
  bool readOnly_ = false;
};

}  // namespace brisvale
