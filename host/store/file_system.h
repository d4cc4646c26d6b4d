#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/canvas/bytes.h"

namespace brisvale {

// Native paths: UTF-16 on Windows, bytes on POSIX.
using Path = std::filesystem::path;

// What an attributes probe of a path found.
enum class Probe {
  exists,    // something is there (a file, a folder, a link)
  notFound,  // the path's folder exists but the name does not
  failed,    // any other error: missing folder, denied access, ...
};

// A file made by FileSystem::createNew. Each step can fail on its own; a file
// that is destroyed without close() is closed silently.
class NewFile {
 public:
  virtual ~NewFile() = default;
  // Writes all bytes at once; false on an error or a short write.
  virtual bool write(std::span<const uint8_t> bytes) = 0;
  // Forces the written bytes to the disk; false on an error.
  virtual bool flush() = 0;
  // Closes the file; false on an error. Nothing may follow a close.
  virtual bool close() = 0;
};

// The few file operations the save store and the gift files stand on.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole file when it is a plain disk file (never a folder, link, pipe or
  // device, and never followed through a link) of 1 to `maximum` bytes, read
  // completely; otherwise empty bytes.
  virtual Bytes readWholeFile(const Path& path, uint64_t maximum) = 0;
  virtual Probe probe(const Path& path) = 0;
  // True when the folder was made or already exists.
  virtual bool createFolder(const Path& path) = 0;
  // A new file opened for writing; null when the name exists or on any error.
  // An existing file of that name is never touched.
  virtual std::unique_ptr<NewFile> createNew(const Path& path) = 0;
  // Renames `from` to `to` and waits until the rename has reached the disk.
  // Without `replace`, fails when `to` exists.
  virtual bool move(const Path& from, const Path& to, bool replace) = 0;
  // Deletes a file; false on an error.
  virtual bool remove(const Path& path) = 0;
  // A fresh GUID in its 38-character registry form ({XXXXXXXX-...}, upper
  // case); empty on failure.
  virtual std::string newGuidText() = 0;
};

}  // namespace brisvale
