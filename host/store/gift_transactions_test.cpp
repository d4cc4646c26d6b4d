/*
 * Drives the store's claim, give and recover against a fake disk and a scripted core, and checks
 * the order of the core's steps and the files left behind. The core lists events and saves in one
 * sequence: 17 is claim, 18 prepare, 19 give, 20 commit and 21 roll-back. To fail one chosen
 * operation, a clean give is run first to find its log index, and a fresh fixture, which repeats
 * the same operations up to there, fails at that index.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/store/fake_file_system.h"
#include "host/store/gift_file.h"
#include "host/store/save_protocol_table.h"
#include "host/store/save_store.h"

namespace brisvale {
namespace {

using Op = FakeFileSystem::Op;
using Steps = std::vector<std::string>;
using testing::ScriptedCore;

const Path kFolder = "/home/user/Brisvale";
const Path kGifts = "/gifts";
const Path kTarget = kGifts / "egg.brisvale";
const std::string kIdText = "0F8FAD5B-D9CB-469F-A165-70867728950E";
const Bytes kId(kIdText.begin(), kIdText.end());

// A loaded store on a fake disk whose core can give the egg with kId.
struct Fixture {
  FakeFileSystem fs;
  ScriptedCore core;
  SaveStore store{core, fs, kFolder};

  explicit Fixture(bool readOnly = false) {
    fs.addFolder(kFolder);
    fs.addFolder(kGifts);
    // One byte is no valid save, so loading it leaves the store read-only. The result of load is
    // then left open and readOnly() decides.
    if (readOnly) fs.addFile(kFolder / kSaveFileName, Bytes{'x'});
    EXPECT_TRUE(store.load(800, 600, 0) || readOnly);
    EXPECT_EQ(store.readOnly(), readOnly);
    core.giftId = kId;
  }
  // Nothing but the save file and, when given, the gift file was left behind.
  void expectNoStrayFile(bool targetWritten) {
    for (const std::string& name : fs.namesIn(kFolder)) EXPECT_EQ(name, kSaveFileName);
    EXPECT_EQ(fs.namesIn(kGifts), targetWritten ? std::vector<std::string>{"egg.brisvale"}
                                                : std::vector<std::string>{});
  }
};

// The index in the log of the n-th operation of one kind that a clean give
// does after the store was loaded.
size_t nthOfCleanGive(Op op, int n) {
  Fixture clean;
  // Skips what loading logged. The returned index still counts from the start of the log, as
  // failAt needs.
  const size_t start = clean.fs.log().size();
  EXPECT_EQ(clean.store.give(kTarget), 1);
  for (size_t i = start; i < clean.fs.log().size(); ++i) {
    // n drops only on a matching operation: with n = 1 the first match lowers it to 0 and the
    // second is returned.
    if (clean.fs.log()[i] == op && n-- == 0) return i;
  }
  ADD_FAILURE() << "the clean give has no such operation";
  return 0;
}

TEST(GiftTransactions, GiveWritesTheFileBetweenTheSteps) {
  Fixture f;
  EXPECT_EQ(f.store.give(kTarget), 1);
  // The gift file's move falls between the second save and event 20 but is not a core step; the
  // "move" case below pins its place.
  EXPECT_EQ(f.core.steps, (Steps{"event 18", "save", "event 19", "save", "event 20", "save"}));
  EXPECT_EQ(f.core.inputs, (std::vector<Bytes>{{}, kId, {}}))
      << "the give step gets the identifier that the prepare step wrote";
  EXPECT_EQ(f.fs.contents(kTarget), buildGiftBytes(kId));
  f.expectNoStrayFile(true);
}

TEST(GiftTransactions, GiveRefusesBeforeAnyEvent) {
  struct Case {
    const char* name;
    bool readOnly;
    Path target;
    bool targetExists;
  };
  const Case cases[] = {
      {"read-only", true, kTarget, false},
      {"existing name", false, kTarget, true},
      {"not a gift path", false, kGifts / "egg.txt", false},
  };
  for (const Case& c : cases) {
    Fixture f(c.readOnly);
    if (c.targetExists) f.fs.addFile(c.target, Bytes{'o', 'l', 'd'});
    EXPECT_EQ(f.store.give(c.target), 0) << c.name;
    EXPECT_TRUE(f.core.steps.empty()) << c.name;
    if (c.targetExists) {
      EXPECT_EQ(f.fs.contents(c.target), (Bytes{'o', 'l', 'd'})) << c.name;
    }
  }
}

TEST(GiftTransactions, GiveFailingAtEachStep) {
  struct Case {
    const char* name;
    std::optional<size_t> failingOp;     // index in the log
    std::optional<int32_t> giveRefusal;  // event 19's status
    int32_t answer;
    Steps steps;
    bool targetWritten;
  };
  // A clean give makes four moves: first save, second save, gift file, third save. If the second
  // save fails, the save on disk still has the egg, so event 21 is enough. If the gift file's move
  // fails, the saved world has already given the egg away, so a save must follow the roll-back. A
  // failed third save still answers 1, because the gift file is in place.
  const Case cases[] = {
      {"temporary file", nthOfCleanGive(Op::createNew, 0), {}, 0, {"event 18"}, false},
      {"first save", nthOfCleanGive(Op::move, 0), {}, 0, {"event 18", "save"}, false},
      {"give refused", {}, 5, 5, {"event 18", "save", "event 19"}, false},
      {"second save",
       nthOfCleanGive(Op::move, 1),
       {},
       0,
       {"event 18", "save", "event 19", "save", "event 21"},
       false},
      {"move",
       nthOfCleanGive(Op::move, 2),
       {},
       0,
       {"event 18", "save", "event 19", "save", "event 21", "save"},
       false},
      {"third save",
       nthOfCleanGive(Op::move, 3),
       {},
       1,
       {"event 18", "save", "event 19", "save", "event 20", "save"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    if (c.failingOp) f.fs.failAt(*c.failingOp);
    if (c.giveRefusal) f.core.statuses[19] = *c.giveRefusal;
    EXPECT_EQ(f.store.give(kTarget), c.answer);
    EXPECT_EQ(f.core.steps, c.steps);
    f.expectNoStrayFile(c.targetWritten);
  }
  // A refused prepare step is answered unchanged and nothing else happens.
  Fixture f;
  // 5 differs from the store's own answers 0 and 1, so it must come from the core.
  f.core.statuses[18] = 5;
  EXPECT_EQ(f.store.give(kTarget), 5);
  EXPECT_EQ(f.core.steps, Steps{"event 18"});
  f.expectNoStrayFile(false);
}

TEST(GiftTransactions, RecoverFindsTheFileInPlace) {
  Fixture f;
  f.core.giftPending = true;
  f.fs.addFile(kTarget, buildGiftBytes(kId));
  const size_t start = f.fs.log().size();
  EXPECT_TRUE(f.store.recover(kTarget));
  // The query for the pending gift leaves no step, and no gift file is written because the
  // identifier read back matches.
  EXPECT_EQ(f.core.steps, (Steps{"event 20", "save"}));
  // Only the read of the gift file comes before the save's own operations.
  EXPECT_EQ(std::vector<Op>(f.fs.log().begin() + static_cast<ptrdiff_t>(start), f.fs.log().end()),
            (std::vector<Op>{Op::readWholeFile, Op::newGuid, Op::createNew, Op::write, Op::flush,
                             Op::close, Op::move}));
}

TEST(GiftTransactions, RecoverWritesOrRefuses) {
  {
    Fixture f;
    f.core.giftPending = true;
    EXPECT_TRUE(f.store.recover(kTarget)) << "a new file";
    EXPECT_EQ(f.fs.contents(kTarget), buildGiftBytes(kId));
    EXPECT_EQ(f.core.steps, (Steps{"event 20", "save"}));
    f.expectNoStrayFile(true);
  }
  {
    Fixture f;
    f.core.giftPending = true;
    // These bytes do not read back as kId, so recover tries to write the gift, and its move
    // without replacement fails on the taken name.
    f.fs.addFile(kTarget, Bytes{'o', 'l', 'd'});
    EXPECT_FALSE(f.store.recover(kTarget)) << "another file is never replaced";
    EXPECT_EQ(f.fs.contents(kTarget), (Bytes{'o', 'l', 'd'}));
    EXPECT_TRUE(f.core.steps.empty());
    // True stands for the old file here, which has the expected name; the temporary file must be
    // gone.
    f.expectNoStrayFile(true);
  }
  {
    Fixture f;
    EXPECT_FALSE(f.store.recover(kTarget)) << "no pending gift";
    EXPECT_TRUE(f.core.steps.empty());
    f.expectNoStrayFile(false);
  }
  {
    Fixture f;
    f.core.giftPending = true;
    f.fs.failAlways(Op::move);
    EXPECT_FALSE(f.store.recover(kTarget)) << "the move fails";
    // The commit waits until the file is in place, so the core still holds the gift as pending.
    EXPECT_TRUE(f.core.steps.empty());
    f.expectNoStrayFile(false);
  }
}

TEST(GiftTransactions, ClaimSavesThenCommitsOrRollsBack) {
  {
    Fixture f;
    EXPECT_EQ(f.store.claim(kId), 1);
    EXPECT_EQ(f.core.steps, (Steps{"event 17", "save", "event 20"}));
    EXPECT_EQ(f.core.inputs.front(), kId);
  }
  {
    Fixture f;
    f.core.statuses[17] = 2;
    EXPECT_EQ(f.store.claim(kId), 2);
    EXPECT_EQ(f.core.steps, Steps{"event 17"});
  }
  {
    Fixture f;
    f.fs.failAlways(Op::move);
    EXPECT_EQ(f.store.claim(kId), 0);
    // The failed save replaced nothing on the disk, so the roll-back needs no save of its own.
    EXPECT_EQ(f.core.steps, (Steps{"event 17", "save", "event 21"}));
  }
  {
    Fixture f(true);
    EXPECT_EQ(f.store.claim(kId), 0);
    EXPECT_TRUE(f.core.steps.empty());
  }
}

}  // namespace
}  // namespace brisvale
