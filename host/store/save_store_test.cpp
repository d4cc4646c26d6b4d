#include "host/store/save_store.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "host/canvas/core_bridge.h"
#include "host/store/fake_file_system.h"
#include "host/store/save_protocol_table.h"

namespace brisvale {
namespace {

using Op = FakeFileSystem::Op;
using testing::FakeDisk;
using testing::ScriptedCore;

const Path kFolder = "/home/user/Brisvale";
const Path kSavePath = kFolder / kSaveFileName;

TEST(SaveStore, ProtocolTableOnTheFake) {
  FakeDisk disk;
  testing::runSaveProtocolTable(disk);
}

TEST(SaveStore, SavesInStepOrder) {
  FakeFileSystem fs;
  fs.addFolder(kFolder);
  ScriptedCore core;
  SaveStore store(core, fs, kFolder);
  ASSERT_TRUE(store.load(800, 600, 0));
  EXPECT_EQ(fs.log(), (std::vector<Op>{Op::createFolder, Op::probe}));

  // The first save has nothing to compare with; a later one checks the file
  // between writing the temporary file and moving it.
  const std::vector<Op> written{Op::newGuid, Op::createNew, Op::write, Op::flush, Op::close};
  for (const bool first : {true, false}) {
    const size_t before = fs.log().size();
    ASSERT_TRUE(store.save());
    std::vector<Op> expected = written;
    if (!first) expected.push_back(Op::readWholeFile);
    expected.push_back(Op::move);
    EXPECT_EQ(std::vector<Op>(fs.log().begin() + static_cast<ptrdiff_t>(before), fs.log().end()),
              expected);
  }
  EXPECT_EQ(fs.namesIn(kFolder), std::vector<std::string>{kSaveFileName});
}

// One save scenario: the disk before the save (nothing, or an old save).
struct Scenario {
  const char* name;
  std::optional<Bytes> old;
};

const Bytes kOld = ScriptedCore::text(41);
const Scenario kScenarios[] = {{"first save", std::nullopt}, {"replacing save", kOld}};
// The save after one that this run wrote: the file holds the first save text.
const Scenario kAfterOwnSave{"save after an earlier one", ScriptedCore::text(1)};
const Scenario* const kSaveScenarios[] = {&kScenarios[0], &kScenarios[1], &kAfterOwnSave};

// A store loaded on a fresh fake disk; returns the index of the save's first
// operation.
size_t prepare(FakeFileSystem& fs, ScriptedCore& core, SaveStore& store, const Scenario& s) {
  fs.addFolder(kFolder);
  const bool own = &s == &kAfterOwnSave;
  if (s.old && !own) fs.addFile(kSavePath, *s.old);
  EXPECT_TRUE(store.load(800, 600, 0));
  if (own) {
    EXPECT_TRUE(store.save());
  }
  EXPECT_FALSE(store.readOnly());
  core.starts.clear();
  return fs.log().size();
}

// The number of operations of one clean save.
size_t saveLength(const Scenario& s) {
  FakeFileSystem fs;
  ScriptedCore core;
  SaveStore store(core, fs, kFolder);
  const size_t first = prepare(fs, core, store, s);
  EXPECT_TRUE(store.save());
  return fs.log().size() - first;
}

TEST(SaveStore, AFailureAtAnyOperationLeavesTheOldSave) {
  int tried = 0;
  // Loading: any failure starts a world and leaves the file as it was.
  for (const Scenario& s : kScenarios) {
    const size_t length = s.old ? 3 : 2;  // folder, probe, and the read of a file
    for (size_t i = 0; i < length; ++i) {
      SCOPED_TRACE(std::string(s.name) + ", failing load operation " + std::to_string(i));
      FakeFileSystem fs;
      fs.addFolder(kFolder);
      if (s.old) fs.addFile(kSavePath, *s.old);
      fs.failAt(i);
      ScriptedCore core;
      SaveStore store(core, fs, kFolder);
      EXPECT_TRUE(store.load(800, 600, 0));
      EXPECT_EQ(fs.log().size(), i + 1);  // nothing after the failure
      EXPECT_TRUE(store.readOnly());
      EXPECT_EQ(fs.contents(kSavePath), s.old);
      ++tried;
    }
  }
  // Saving.
  for (const Scenario* scenario : kSaveScenarios) {
    const Scenario& s = *scenario;
    const size_t length = saveLength(s);
    ASSERT_GE(length, 6u);
    for (size_t i = 0; i < length; ++i) {
      SCOPED_TRACE(std::string(s.name) + ", failing operation " + std::to_string(i));
      FakeFileSystem fs;
      ScriptedCore core;
      SaveStore store(core, fs, kFolder);
      const size_t first = prepare(fs, core, store, s);
      fs.failAt(first + i);
      EXPECT_FALSE(store.save());
      EXPECT_EQ(fs.contents(kSavePath), s.old);
      EXPECT_EQ(fs.namesIn(kFolder).size(), s.old ? 1u : 0u);  // no temporary file left
      ++tried;
      // The check found an unreadable file: read-only. Any other failure: the
      // next save point tries again and succeeds.
      const bool checkFailed = fs.log()[first + i] == Op::readWholeFile;
      EXPECT_EQ(store.readOnly(), checkFailed);
      if (!checkFailed) {
        EXPECT_TRUE(store.save());
        EXPECT_EQ(fs.contents(kSavePath), ScriptedCore::text(core.saves));
      }
    }
  }
  std::printf("injected faults tried: %d\n", tried);
}

TEST(SaveStore, ACrashAtAnyMomentLeavesTheOldOrTheNewSave) {
  int tried = 0;
  for (const Scenario* scenario : kSaveScenarios) {
    const Scenario& s = *scenario;
    const size_t length = saveLength(s);
    // From a crash before the save's first operation to one after its last.
    for (size_t i = 0; i <= length; ++i) {
      SCOPED_TRACE(std::string(s.name) + ", crash after " + std::to_string(i) + " operations");
      FakeFileSystem fs;
      ScriptedCore core;
      SaveStore store(core, fs, kFolder);
      fs.crashAfter(prepare(fs, core, store, s) + i - 1);
      const bool saved = store.save();
      const Bytes fresh = ScriptedCore::text(core.saves);
      fs.recover();
      ++tried;
      const std::optional<Bytes> after = fs.contents(kSavePath);
      if (saved) {
        EXPECT_EQ(after, fresh);  // a save reported done has reached the disk
      } else {
        EXPECT_TRUE(after == s.old || after == fresh);
      }

      // The next run starts from whichever complete save is there.
      ScriptedCore next;
      SaveStore restarted(next, fs, kFolder);
      EXPECT_TRUE(restarted.load(800, 600, 0));
      EXPECT_FALSE(restarted.readOnly());
      EXPECT_EQ(next.starts.front(), after.value_or(Bytes{}));
    }
  }
  std::printf("crash points tried: %d\n", tried);
}

TEST(SaveStore, AnUnflushedRenameWouldBeCaught) {
  // The fake itself must be able to show the power-cut failure that the
  // protocol avoids: bytes renamed into place before a flush are lost.
  FakeFileSystem fs;
  fs.addFile(kSavePath, kOld);
  auto file = fs.createNew(kFolder / "new");
  ASSERT_TRUE(file->write(ScriptedCore::text(1)));
  ASSERT_TRUE(file->close());
  file.reset();
  ASSERT_TRUE(fs.move(kFolder / "new", kSavePath, true));
  fs.recover();
  EXPECT_EQ(fs.contents(kSavePath), Bytes{});
}

TEST(SaveStore, TheRealCoreStartsANewWorldBesideAFileItCannotRead) {
  // Until save text is validated the core refuses any save: the store keeps
  // the file and goes read-only; without a file the core's text is saved.
  for (const bool withFile : {true, false}) {
    FakeFileSystem fs;
    fs.addFolder(kFolder);
    if (withFile) fs.addFile(kSavePath, kOld);
    CoreBridge bridge;
    BridgeSaveCore core(bridge);
    SaveStore store(core, fs, kFolder);
    EXPECT_TRUE(store.load(800, 600, 0));
    EXPECT_EQ(store.readOnly(), withFile);
    const Bytes text = callSave(bridge);
    EXPECT_EQ(store.save(), !withFile && !text.empty());
    if (withFile) {
      EXPECT_EQ(fs.contents(kSavePath), kOld);
    } else if (!text.empty()) {
      EXPECT_EQ(fs.contents(kSavePath), store.snapshot());
    }
  }
}

}  // namespace
}  // namespace brisvale
