#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/store/fake_file_system.h"
#include "host/store/file_system.h"
#include "host/store/save_core.h"

// Test support: the save protocol's cases, run against each file system.
namespace brisvale::testing {

// A core that accepts save text starting with '{' and hands out numbered
// save texts, recording every start; its gift steps answer as scripted.
class ScriptedCore final : public SaveCore {
 public:
  bool start(double width, double height, std::span<const uint8_t> save, uint64_t seed) override;
  Bytes save() override;
  int32_t event(int32_t code, std::span<const uint8_t> input, Bytes& output) override;
  double query(int32_t code, Bytes& output) override;
  // The text of the n-th save (from 1).
  static Bytes text(int n);

  bool refuseAll = false;  // refuse every non-empty save
  bool busy = false;       // refuse to save, as while the hero is dragged
  std::vector<Bytes> starts;
  int saves = 0;

  // Every event and save attempt in order ("event 18", "save"), and the
  // input of each event.
  std::vector<std::string> steps;
  std::vector<Bytes> inputs;
  std::map<int32_t, int32_t> statuses;  // an event's status; 1 when not set
  Bytes giftId;                         // OUTPUT of the prepare step and of query 25
  bool giftPending = false;             // query 25's answer
  std::map<int32_t, double> answers;    // every other query's answer; 0 when not set
};

// A disk the cases prepare and inspect around a file system under test.
class Disk {
 public:
  virtual ~Disk() = default;
  virtual FileSystem& fs() = 0;
  // A fresh, empty folder for one case.
  virtual Path root() = 0;
  virtual void writeFile(const Path& path, const Bytes& bytes) = 0;
  virtual void makeFolder(const Path& path) = 0;
  // False when this system cannot make links.
  virtual bool makeLink(const Path& link, const Path& target) = 0;
  virtual void removeFile(const Path& path) = 0;
  // A plain file's bytes; nothing for a missing path or anything else.
  virtual std::optional<Bytes> readFile(const Path& path) = 0;
  virtual std::vector<std::string> namesIn(const Path& folder) = 0;
  // The fake, when this disk is one.
  virtual FakeFileSystem* fake() { return nullptr; }
};

// A disk of the real file system through std::filesystem, under a fresh
// temporary folder per root() and removed afterwards.
class RealDisk final : public Disk {
 public:
  explicit RealDisk(FileSystem& fs) : fs_(fs) {}
  ~RealDisk() override;
  FileSystem& fs() override { return fs_; }
  Path root() override;
  void writeFile(const Path& path, const Bytes& bytes) override;
  void makeFolder(const Path& path) override;
  bool makeLink(const Path& link, const Path& target) override;
  void removeFile(const Path& path) override;
  std::optional<Bytes> readFile(const Path& path) override;
  std::vector<std::string> namesIn(const Path& folder) override;

 private:
  FileSystem& fs_;
  std::vector<Path> roots_;
};

// A disk in memory.
class FakeDisk final : public Disk {
 public:
  FileSystem& fs() override { return fs_; }
  Path root() override;
  void writeFile(const Path& path, const Bytes& bytes) override { fs_.addFile(path, bytes); }
  void makeFolder(const Path& path) override { fs_.addFolder(path); }
  bool makeLink(const Path& link, const Path&) override;
  void removeFile(const Path& path) override { fs_.erase(path); }
  std::optional<Bytes> readFile(const Path& path) override { return fs_.contents(path); }
  std::vector<std::string> namesIn(const Path& folder) override { return fs_.namesIn(folder); }
  FakeFileSystem* fake() override { return &fs_; }

 private:
  FakeFileSystem fs_;
  int roots_ = 0;
};

// Temporary files the store left in a folder.
std::vector<std::string> strayTempFiles(Disk& disk, const Path& folder);

// Checks what every file system must do on its disk: plain files read whole
// within the maximum, the three probe outcomes, new files that never replace,
// moves with and without replace, deletion, folders and fresh GUIDs.
void runFileSystemContract(Disk& disk);

// Runs every case of the protocol table on the disk, each in a fresh root,
// reporting failures through GoogleTest.
void runSaveProtocolTable(Disk& disk);

}  // namespace brisvale::testing
