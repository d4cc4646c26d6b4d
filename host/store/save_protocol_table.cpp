/*
 * Runs the save store through a table of disk and core situations, on a real or an in-memory disk.
 * Each case prepares a fresh root, loads a store over a scripted core, optionally changes the disk
 * behind the store's back, saves twice and compares the results with the expected ones. The
 * scripted core numbers its save texts and records what it receives, so the bytes in the file show
 * which save wrote them. A separate contract check exercises the file system calls directly,
 * including the failure results the store depends on.
 */
#include "host/store/save_protocol_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>

#include "host/store/save_store.h"

namespace brisvale::testing {

// Empty bytes are accepted even under `refuseAll`, so the store's fallback to a new world
// succeeds. The emptiness test must come first, because it guards `save[0]`.
bool ScriptedCore::start(double, double, std::span<const uint8_t> save, uint64_t) {
  starts.emplace_back(save.begin(), save.end());
  return save.empty() || (!refuseAll && save[0] == '{');
}

// A busy attempt is still logged in `steps` but uses up no number: after one refusal the next text
// is still {"save":1}.
Bytes ScriptedCore::save() {
  steps.push_back("save");
  if (busy) return {};
  return text(++saves);
}

// `inputs` grows only with events, while `steps` also holds saves, so the two lists do not share
// indexes once a save has been logged.
int32_t ScriptedCore::event(int32_t code, std::span<const uint8_t> input, Bytes& output) {
  steps.push_back("event " + std::to_string(code));
  inputs.emplace_back(input.begin(), input.end());
  // Like the core, every event replaces OUTPUT; only the prepare step fills it.
  output.clear();
  const auto scripted = statuses.find(code);
  const int32_t status = scripted == statuses.end() ? 1 : scripted->second;
  // A scripted status other than 1 for event 18 leaves OUTPUT empty, so a failed prepare hands out
  // no id.
  if (code == 18 && status == 1) output = giftId;
  return status;
}

// Queries are not recorded in `steps`. Code 25 is answered from `giftPending` alone, so an entry
// for it in `answers` has no effect.
double ScriptedCore::query(int32_t code, Bytes& output) {
  output.clear();
  if (code != 25) {
    const auto answer = answers.find(code);
    return answer == answers.end() ? 0 : answer->second;
  }
  if (giftPending) output = giftId;
  return giftPending ? 1 : 0;
}

Bytes ScriptedCore::text(int n) {
  const std::string text = "{\"save\":" + std::to_string(n) + "}";
  return Bytes(text.begin(), text.end());
}

RealDisk::~RealDisk() {
  std::error_code ignored;
  // The error code overload reports a failed removal without throwing; an exception leaving a
  // destructor would end the test program.
  for (const Path& root : roots_) std::filesystem::remove_all(root, ignored);
}

Path RealDisk::root() {
  // CTest runs cases in parallel: every root is a new folder of its own.
  std::random_device random;
  const Path base = std::filesystem::temp_directory_path();
  for (;;) {
    Path root = base / ("brisvale-store-" + std::to_string(random()) + std::to_string(random()));
    // create_directory returns false when the name is already taken, and the loop then draws
    // another. Other errors throw, so an unusable temporary folder does not loop forever. The root
    // is recorded only once made, which limits the destructor to folders this disk created.
    if (std::filesystem::create_directory(root)) {
      roots_.push_back(root);
      return root;
    }
  }
}

void RealDisk::writeFile(const Path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // ASSERT_TRUE returns from this function only; the calling case is marked failed but carries on.
  ASSERT_TRUE(out.good()) << path;
}

void RealDisk::makeFolder(const Path& path) { std::filesystem::create_directories(path); }

bool RealDisk::makeLink(const Path& link, const Path& target) {
  std::error_code error;
  std::filesystem::create_symlink(target, link, error);
  // Wine accepts the call but makes nothing.
  return !error && std::filesystem::is_symlink(std::filesystem::symlink_status(link));
}

void RealDisk::removeFile(const Path& path) { std::filesystem::remove(path); }

std::optional<Bytes> RealDisk::readFile(const Path& path) {
  // symlink_status looks at the link itself, so a link gives nothing even when its target is a
  // plain file. The link case relies on this for its unset `finalFile`.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> RealDisk::namesIn(const Path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a missing folder lists as empty instead of throwing; cases whose save
  // folder was never made still ask for its names.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.push_back(entry.path().filename().string());
  // Directory order is unspecified, so callers can compare whole lists only after sorting.
  std::sort(names.begin(), names.end());
  return names;
}

// All cases share one fake file system, and the counter keeps them apart: the first root is
// /disk/1, the second /disk/2.
Path FakeDisk::root() {
  const Path root = Path("/disk") / std::to_string(++roots_);
  fs_.addFolder(root);
  return root;
}

// The target is dropped: the fake stores only the fact that a link stands at this path.
bool FakeDisk::makeLink(const Path& link, const Path&) {
  fs_.addSpecial(link, FakeFileSystem::Kind::link);
  return true;
}

std::vector<std::string> strayTempFiles(Disk& disk, const Path& folder) {
  std::vector<std::string> stray;
  for (const std::string& name : disk.namesIn(folder))
    if (name.starts_with(".ov-") && name.ends_with(".part")) stray.push_back(name);
  return stray;
}

namespace {

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

const Bytes kOldSave = bytesOf("{\"old\":true}");

// One row of the table. The fields up to `fakeFailures` set the scene, and the rest are the
// results runCase expects; their defaults describe a store that stays writable but whose saves
// fail.
struct Case {
  std::string name{};
  // Prepares the disk under `root`; returns the save folder (empty for none).
  std::function<Path(Disk&, const Path& root)> setup{};
  // Done after the load and before the two saves.
  std::function<void(Disk&, const Path& savePath)> meanwhile = [](Disk&, const Path&) {};
  bool refuseAll = false;
  bool busy = false;
  bool needsLinks = false;
  // These operations fail from before the load until the end of the case. A disk without a fake
  // skips the row.
  std::vector<FakeFileSystem::Op> fakeFailures{};  // for cases only the fake can stage

  bool readOnlyAfterLoad = false;
  // `{{}}` means one start with no bytes, a new world. `{nuls, {}}` means a start the core
  // refused, followed by a new world.
  std::vector<Bytes> starts{};  // the bytes each start received
  bool saves = false;           // the result of each of the two saves
  bool readOnlyAtEnd = false;
  // An unset value differs from `Bytes{}`, which demands that an empty file is still there.
  std::optional<Bytes> finalFile{};  // nothing: no plain file at the save path
};

// Only names the folder; the store's load has to create it.
Path folderIn(Disk&, const Path& root) { return root / "Brisvale"; }

std::function<Path(Disk&, const Path&)> withSave(Bytes bytes) {
  // `bytes` is captured by value because the setup runs long after withSave has returned.
  return [bytes](Disk& disk, const Path& root) {
    disk.makeFolder(root / "Brisvale");
    disk.writeFile(root / "Brisvale" / kSaveFileName, bytes);
    return root / "Brisvale";
  };
}

std::vector<Case> cases() {
  const Bytes largest = [] {
    // Exactly 4,194,304 bytes. The leading '{' makes the scripted core accept them, so only the
    // size limit is tested; `tooLarge` adds one space and has 4,194,305.
    Bytes b(kMaxSaveBytes, ' ');
    b[0] = '{';
    return b;
  }();
  Bytes tooLarge = largest;
  tooLarge.push_back(' ');
  const Bytes nuls(4096, 0);
  const Bytes edited = bytesOf("{\"edited\":1}");
  const Bytes other = bytesOf("{\"other\":1}");
  const Bytes text1 = ScriptedCore::text(1), text2 = ScriptedCore::text(2);

  std::vector<Case> list;
  // The first save has no snapshot and moves its file without replacing; the second finds its own
  // bytes and replaces them. The file therefore ends as {"save":2}.
  list.push_back({.name = "no file: the first save creates it, the next replaces it",
                  .setup = folderIn,
                  .starts = {{}},
                  .saves = true,
                  .finalFile = text2});
  list.push_back({.name = "an existing save is started from and replaced",
                  .setup = withSave(kOldSave),
                  .starts = {kOldSave},
                  .saves = true,
                  .finalFile = text2});
  list.push_back({.name = "exactly 4 MiB is read",
                  .setup = withSave(largest),
                  .starts = {largest},
                  .saves = true,
                  .finalFile = text2});
  // The read returns empty for an oversized file, so the store goes read-only and the core sees
  // just the new-world start.
  list.push_back({.name = "one byte over 4 MiB is never read",
                  .setup = withSave(tooLarge),
                  .readOnlyAfterLoad = true,
                  .starts = {{}},
                  .readOnlyAtEnd = true,
                  .finalFile = tooLarge});
  list.push_back({.name = "an empty file never reaches the core",
                  .setup = withSave({}),
                  .readOnlyAfterLoad = true,
                  .starts = {{}},
                  .readOnlyAtEnd = true,
                  .finalFile = Bytes{}});
  // The bytes can be read, but the first is not '{'. The core is therefore started twice: with the
  // file, then with nothing.
  list.push_back({.name = "a file of NUL bytes is refused by the core and kept",
                  .setup = withSave(nuls),
                  .readOnlyAfterLoad = true,
                  .starts = {nuls, {}},
                  .readOnlyAtEnd = true,
                  .finalFile = nuls});
  list.push_back({.name = "a save the core rejects is kept",
                  .setup = withSave(kOldSave),
                  .refuseAll = true,
                  .readOnlyAfterLoad = true,
                  .starts = {kOldSave, {}},
                  .readOnlyAtEnd = true,
                  .finalFile = kOldSave});
  // The path exists but yields no bytes as a file. `finalFile` stays unset because a folder is not
  // a plain file.
  list.push_back({.name = "a folder at the save path",
                  .setup =
                      [](Disk& disk, const Path& root) {
                        disk.makeFolder(root / "Brisvale" / kSaveFileName);
                        return root / "Brisvale";
                      },
                  .readOnlyAfterLoad = true,
                  .starts = {{}},
                  .readOnlyAtEnd = true});
  // The target holds a save the core would accept, so following the link would show up as
  // `kOldSave` in `starts`.
  list.push_back({.name = "a link at the save path is never followed",
                  .setup =
                      [](Disk& disk, const Path& root) {
                        disk.makeFolder(root / "Brisvale");
                        disk.writeFile(root / "target.json", kOldSave);
                        disk.makeLink(root / "Brisvale" / kSaveFileName, root / "target.json");
                        return root / "Brisvale";
                      },
                  .needsLinks = true,
                  .readOnlyAfterLoad = true,
                  .starts = {{}},
                  .readOnlyAtEnd = true});
  list.push_back({.name = "no save folder",
                  .setup = [](Disk&, const Path&) { return Path(); },
                  .readOnlyAfterLoad = true,
                  .starts = {{}},
                  .readOnlyAtEnd = true});
  // The parent "missing" does not exist, and createFolder makes one level only, so the load fails
  // at its first step.
  list.push_back({.name = "a save folder that cannot be made",
                  .setup = [](Disk&, const Path& root) { return root / "missing" / "Brisvale"; },
                  .readOnlyAfterLoad = true,
                  .starts = {{}},
                  .readOnlyAtEnd = true});
  list.push_back({.name = "a file where the save folder should be",
                  .setup =
                      [](Disk& disk, const Path& root) {
                        disk.writeFile(root / "Brisvale", kOldSave);
                        return root / "Brisvale";
                      },
                  .readOnlyAfterLoad = true,
                  .starts = {{}},
                  .readOnlyAtEnd = true});
  list.push_back({.name = "the folder cannot be made for a reason the fake stages",
                  .setup = folderIn,
                  .fakeFailures = {FakeFileSystem::Op::createFolder},
                  .readOnlyAfterLoad = true,
                  .starts = {{}},
                  .readOnlyAtEnd = true});
  // A failed probe must not count as "no file": the save is there, and treating this as a first
  // start would leave the store writable.
  list.push_back({.name = "the save path cannot be examined",
                  .setup = withSave(kOldSave),
                  .fakeFailures = {FakeFileSystem::Op::probe},
                  .readOnlyAfterLoad = true,
                  .starts = {{}},
                  .readOnlyAtEnd = true,
                  .finalFile = kOldSave});
  list.push_back({.name = "an existing file that cannot be read",
                  .setup = withSave(kOldSave),
                  .fakeFailures = {FakeFileSystem::Op::readWholeFile},
                  .readOnlyAfterLoad = true,
                  .starts = {{}},
                  .readOnlyAtEnd = true,
                  .finalFile = kOldSave});
  // The load succeeds, so the store is still writable. The first save finds bytes that differ from
  // its snapshot and turns it read-only; the second returns at once.
  list.push_back(
      {.name = "an outside edit is kept and stops the saving",
       .setup = withSave(kOldSave),
       .meanwhile = [edited](Disk& disk, const Path& path) { disk.writeFile(path, edited); },
       .starts = {kOldSave},
       .readOnlyAtEnd = true,
       .finalFile = edited});
  // Reading the missing file gives empty bytes, which differ from the snapshot, so the store goes
  // read-only and does not create the file again.
  list.push_back({.name = "an outside deletion stops the saving",
                  .setup = withSave(kOldSave),
                  .meanwhile = [](Disk& disk, const Path& path) { disk.removeFile(path); },
                  .starts = {kOldSave},
                  .readOnlyAtEnd = true});
  // A refusal by the core is temporary: both saves fail, yet the store does not become read-only.
  list.push_back({.name = "busy: the core refuses to save",
                  .setup = withSave(kOldSave),
                  .busy = true,
                  .starts = {kOldSave},
                  .finalFile = kOldSave});
  // With an empty snapshot there is nothing to compare, so the move without replace is what
  // protects the new file. It fails in both saves, and the store stays writable.
  list.push_back(
      {.name = "another program creates the file before the first save",
       .setup = folderIn,
       .meanwhile = [other](Disk& disk, const Path& path) { disk.writeFile(path, other); },
       .starts = {{}},
       .finalFile = other});
  return list;
}

void runCase(Disk& disk, const Case& c) {
  SCOPED_TRACE(c.name);
  FakeFileSystem* fake = disk.fake();
  if (!c.fakeFailures.empty() && fake == nullptr) return;
  const Path root = disk.root();
  // Tries a link in the root, outside the save folder, and skips the case where the system makes
  // none. The target need not exist.
  if (c.needsLinks && !disk.makeLink(root / "probe", root / "nothing")) return;
  const Path folder = c.setup(disk, root);
  if (fake != nullptr) {
    fake->recover();  // no fault of an earlier case stays armed
    // Armed after the setup and before the load, so the load already meets the faults.
    for (FakeFileSystem::Op op : c.fakeFailures) fake->failAlways(op);
  }

  ScriptedCore core;
  core.refuseAll = c.refuseAll;
  core.busy = c.busy;
  SaveStore store(core, disk.fs(), folder);
  // True even in the read-only cases, since load reports the start that ran last and the scripted
  // core accepts an empty one.
  EXPECT_TRUE(store.load(1920, 1040, 0));
  EXPECT_EQ(store.readOnly(), c.readOnlyAfterLoad);
  EXPECT_EQ(core.starts, c.starts);

  c.meanwhile(disk, store.savePath());
  // Taken after `meanwhile`, so the comparison below covers the two saves alone.
  const size_t before = fake != nullptr ? fake->log().size() : 0;
  EXPECT_EQ(store.save(), c.saves);
  // The second save shows that the first left the right state behind, be it a new snapshot,
  // read-only mode or another chance to try.
  EXPECT_EQ(store.save(), c.saves);
  EXPECT_EQ(store.readOnly(), c.readOnlyAtEnd);
  // Read-only or busy: not a single file operation.
  if (fake != nullptr && (c.readOnlyAfterLoad || c.busy)) {
    EXPECT_EQ(fake->log().size(), before);
  }

  // Without a save folder the store has no save path, so there is no file to inspect.
  if (!folder.empty()) {
    EXPECT_EQ(disk.readFile(store.savePath()), c.finalFile);
    EXPECT_TRUE(strayTempFiles(disk, folder).empty());
  }
  if (c.saves) {
    EXPECT_EQ(store.snapshot(), c.finalFile);
  }
}

}  // namespace

// The steps build on each other: "taken" and "new" are created, moved and removed in turn, so
// their order matters.
void runFileSystemContract(Disk& disk) {
  FileSystem& fs = disk.fs();
  const Path root = disk.root();
  const Bytes old{'o', 'l', 'd'}, fresh{'n', 'e', 'w', '!'};
  disk.writeFile(root / "taken", old);
  disk.makeFolder(root / "folder");

  // The maximum is inclusive: 3 bytes fit a limit of 3. With a limit of 2 the result is empty, not
  // the first 2 bytes.
  EXPECT_EQ(fs.readWholeFile(root / "taken", 3), old);
  EXPECT_TRUE(fs.readWholeFile(root / "taken", 2).empty());
  for (const char* name : {"folder", "none"})
    EXPECT_TRUE(fs.readWholeFile(root / name, 100).empty()) << name;
  EXPECT_EQ(fs.probe(root / "taken"), Probe::exists);
  EXPECT_EQ(fs.probe(root / "folder"), Probe::exists);
  EXPECT_EQ(fs.probe(root / "none"), Probe::notFound);
  // A missing parent is a failure, not notFound, which the store would take for a first start.
  EXPECT_EQ(fs.probe(root / "none" / "deeper"), Probe::failed);

  EXPECT_EQ(fs.createNew(root / "taken"), nullptr);
  EXPECT_EQ(fs.createNew(root / "none" / "file"), nullptr);
  auto file = fs.createNew(root / "new");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->write(fresh));
  EXPECT_TRUE(file->flush());
  EXPECT_TRUE(file->close());
  file.reset();
  // A refused move must leave both files as they were; the store counts on this when a file
  // appears before its first save.
  EXPECT_FALSE(fs.move(root / "new", root / "taken", false));
  EXPECT_EQ(disk.readFile(root / "taken"), old);
  EXPECT_EQ(disk.readFile(root / "new"), fresh);
  EXPECT_TRUE(fs.move(root / "new", root / "taken", true));
  EXPECT_EQ(disk.readFile(root / "taken"), fresh);
  EXPECT_TRUE(fs.move(root / "taken", root / "moved", false));
  // The exact list also proves that the moves left neither "new" nor "taken" behind.
  EXPECT_EQ(disk.namesIn(root), (std::vector<std::string>{"folder", "moved"}));
  EXPECT_TRUE(fs.remove(root / "moved"));
  EXPECT_FALSE(fs.remove(root / "moved"));

  // An existing folder counts as success, because the store calls createFolder at every load that
  // has a folder.
  EXPECT_TRUE(fs.createFolder(root / "folder"));
  EXPECT_TRUE(fs.createFolder(root / "made"));
  EXPECT_EQ(fs.probe(root / "made"), Probe::exists);
  EXPECT_FALSE(fs.createFolder(root / "none" / "folder"));

  const std::regex shape(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})");
  const std::string a = fs.newGuidText(), b = fs.newGuidText();
  EXPECT_TRUE(std::regex_match(a, shape)) << a;
  EXPECT_NE(a, b);
}

void runSaveProtocolTable(Disk& disk) {
  // The cases share the disk but not the root, and a failed expectation does not stop the rows
  // after it.
  for (const Case& c : cases()) runCase(disk, c);
}

}  // namespace brisvale::testing
