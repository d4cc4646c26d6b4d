/*
 * Runs the claim and give flows against a scripted core, a fake file system and a scripted UI. The
 * UI writes its boxes and modal changes into the same step list the core uses, so one comparison
 * checks the order of dialogs, core events and saves together. The flow tests are tables of cases,
 * each run in a new fixture, and finish with the read-only store. The texts, default buttons and
 * the drop test are checked directly.
 */
#include "host/desktop/gift_flows.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "host/store/fake_file_system.h"
#include "host/store/gift_file.h"
#include "host/store/save_protocol_table.h"

namespace brisvale {
namespace {

using Steps = std::vector<std::string>;
using testing::ScriptedCore;

const Path kFolder = "/home/user/Brisvale";
const std::u16string kGiftPath = u"/gifts/egg.brisvale";
const std::string kIdText = "0F8FAD5B-D9CB-469F-A165-70867728950E";
const Bytes kId(kIdText.begin(), kIdText.end());

// Dialogs that answer from a script and write what they showed into the
// core's step list, so that boxes and core steps read in one order.
class ScriptedUi final : public GiftUi {
 public:
  // Keeps a reference to the core's list, so the core must outlive this object.
  explicit ScriptedUi(Steps& steps) : steps_(steps) {}
  void notice(const Notice& notice) override {
    steps_.push_back("notice");
    notices.push_back(notice);
  }
  bool ask(GiftQuestion question) override {
    steps_.push_back(question == GiftQuestion::claim  ? "ask claim"
                     : question == GiftQuestion::give ? "ask give"
                                                      : "ask recover");
    // One answer serves every question; each flow asks at most one.
    return yes;
  }
  std::u16string pickGiftFile(bool save) override {
    steps_.push_back(save ? "pick save" : "pick open");
    return picked;
  }
  void enterModal() override { steps_.push_back("modal on"); }
  void leaveModal() override { steps_.push_back("modal off"); }
  void leaveHidden() override { steps_.push_back("leave hidden"); }

  bool yes = true;
  std::u16string picked;
  std::vector<Notice> notices;

 private:
  Steps& steps_;
};

// The members depend on their order: the store is built from the core and the file system, and the
// UI refers to the core's steps, so those must be constructed first.
struct Fixture {
  FakeFileSystem fs;
  ScriptedCore core;
  SaveStore store{core, fs, kFolder};
  ScriptedUi ui{core.steps};

  explicit Fixture(bool readOnly = false) {
    fs.addFolder(kFolder);
    fs.addFolder("/gifts");
    // A save file of one stray byte is what puts the store into read-only mode, so it has to exist
    // before load runs.
    if (readOnly) fs.addFile(kFolder / kSaveFileName, Bytes{'x'});
    store.load(800, 600, 0);
    core.giftId = kId;
    // Query 4 answers that an egg can be given, unless a test changes it.
    core.answers[4] = 1;
  }
  void expectOneNotice(const Notice& expected) {
    // Guards the index below: on a wrong count the assertion leaves this helper, and the calling
    // test goes on.
    ASSERT_EQ(ui.notices.size(), 1u);
    EXPECT_EQ(ui.notices[0].text, expected.text);
    EXPECT_EQ(ui.notices[0].icon, expected.icon);
  }
};

TEST(GiftFlows, ClaimNoticesAndQuestions) {
  EXPECT_EQ(claimNotice(1).icon, NoticeIcon::information);
  // 0, 7 and -1 lie outside the listed outcomes and take the default notice, which is a warning
  // like the refusals 2 to 6.
  for (int32_t outcome : {0, 2, 3, 4, 5, 6, 7, -1}) {
    EXPECT_EQ(claimNotice(outcome).icon, NoticeIcon::warning) << outcome;
  }
  EXPECT_EQ(claimNotice(3).text, u"这枚蛋是从这片草原送出的，不能自己领取。");
  EXPECT_EQ(claimNotice(0).text, claimNotice(-1).text) << "every other outcome says the same";
  EXPECT_NE(claimNotice(0).text, claimNotice(6).text);
  EXPECT_FALSE(defaultsToNo(GiftQuestion::claim));
  EXPECT_TRUE(defaultsToNo(GiftQuestion::give));
  EXPECT_TRUE(defaultsToNo(GiftQuestion::recover));
}

TEST(GiftFlows, OnlyOneDroppedGiftFileCounts) {
  EXPECT_TRUE(isGiftDrop(1, u"C:\\gifts\\egg.brisvale"));
  EXPECT_FALSE(isGiftDrop(2, u"C:\\gifts\\egg.brisvale"));
  // No files, a wrong extension and an empty name are each refused as well as a drop of two files.
  EXPECT_FALSE(isGiftDrop(0, u""));
  EXPECT_FALSE(isGiftDrop(1, u"C:\\gifts\\egg.txt"));
  EXPECT_FALSE(isGiftDrop(1, u""));
}

TEST(GiftFlows, ClaimRunsInItsOrder) {
  struct Case {
    const char* name;
    std::u16string path;    // handed to the flow
    std::u16string picked;  // the open dialog's answer
    bool fileGood;          // a valid gift file at kGiftPath
    int32_t check;          // event 16's status
    bool yes;
    bool saveFails;
    Steps steps;
    int32_t outcome;  // the notice shown; 99 for none
  };
  // A good claim is event 17, a save, then event 20. When the save fails, event 21 takes the place
  // of 20, the UI does not leave hidden, and outcome 0 selects the default notice. Cases that stop
  // earlier must show no later step, but the bracket always closes.
  const Case cases[] = {
      {"dialog cancelled",
       u"",
       u"",
       true,
       1,
       true,
       false,
       {"modal on", "pick open", "modal off"},
       99},
      {"not a gift", kGiftPath, u"", false, 1, true, false, {"modal on", "notice", "modal off"}, 6},
      {"refused by the check",
       kGiftPath,
       u"",
       true,
       3,
       true,
       false,
       {"modal on", "event 16", "notice", "modal off"},
       3},
      {"answered no",
       kGiftPath,
       u"",
       true,
       1,
       false,
       false,
       {"modal on", "event 16", "ask claim", "modal off"},
       99},
      {"claimed",
       kGiftPath,
       u"",
       true,
       1,
       true,
       false,
       {"modal on", "event 16", "ask claim", "event 17", "save", "event 20", "leave hidden",
        "notice", "modal off"},
       1},
      {"picked and claimed",
       u"",
       kGiftPath,
       true,
       1,
       true,
       false,
       {"modal on", "pick open", "event 16", "ask claim", "event 17", "save", "event 20",
        "leave hidden", "notice", "modal off"},
       1},
      {"save fails",
       kGiftPath,
       u"",
       true,
       1,
       true,
       true,
       {"modal on", "event 16", "ask claim", "event 17", "save", "event 21", "notice", "modal off"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    // The file exists in every case; a bad one holds two bytes that are no gift, so the case tests
    // the content and not a missing file.
    f.fs.addFile(Path(kGiftPath), c.fileGood ? buildGiftBytes(kId) : Bytes{'n', 'o'});
    f.core.statuses[16] = c.check;
    f.ui.yes = c.yes;
    f.ui.picked = c.picked;
    // Only moves fail, so the gift file can still be read and the flow gets as far as the save.
    if (c.saveFails) f.fs.failAlways(FakeFileSystem::Op::move);
    runClaimFlow(f.ui, f.store, f.core, c.path);
    EXPECT_EQ(f.core.steps, c.steps);
    if (c.outcome == 99) {
      EXPECT_TRUE(f.ui.notices.empty());
    } else {
      f.expectOneNotice(claimNotice(c.outcome));
    }
    // Empty for the cases that end before event 16, where there is no input to compare.
    if (!f.core.inputs.empty()) {
      EXPECT_EQ(f.core.inputs[0], kId) << "the check gets the file's identifier";
    }
  }
  // Read-only: the notice opens its own bracket, and nothing else happens.
  Fixture f(true);
  runClaimFlow(f.ui, f.store, f.core, kGiftPath);
  // The scripted UI logs just the notice, so a "modal on" here would mean that the flow had opened
  // the bracket itself.
  EXPECT_EQ(f.core.steps, Steps{"notice"});
  f.expectOneNotice({u"当前存档为只读，无法领取龙蛋。"});
}

TEST(GiftFlows, GiveAndRecover) {
  // The texts are written out again because the flow's constants are local to its source file.
  const Notice saved{u"龙蛋礼物已保存。请把这个 .brisvale 文件交给一位朋友。",
                     NoticeIcon::information};
  const Notice badName{u"请使用 .brisvale 文件名。"};
  const Notice taken{u"已经有同名文件，龙蛋还留在草原。请换一个文件名。"};
  const Notice giveFailed{u"写入失败，龙蛋保留在草原中。请检查存档和保存位置。"};
  const Notice recoverFailed{u"未完成恢复。请检查保存位置，再重新启动游戏以恢复上次赠送。"};
  struct Case {
    const char* name;
    bool recover;
    bool possible;  // query 4 or 25 above 0
    bool yes;
    std::u16string picked;
    bool targetExists;
    int32_t prepare;  // event 18's status
    Steps steps;
    std::optional<Notice> notice;
  };
  const std::u16string other = u"/gifts/other.txt";
  // A give saves after each of events 18, 19 and 20. A recovery sends only event 20 and saves
  // once, since the egg was already deducted. If event 18 answers 5, the give stops before any
  // save. The impossible cases expect no steps at all, not even the modal bracket.
  const Case cases[] = {
      {"give impossible", false, false, true, kGiftPath, false, 1, {}, {}},
      {"give answered no",
       false,
       true,
       false,
       kGiftPath,
       false,
       1,
       {"modal on", "ask give", "modal off"},
       {}},
      {"give dialog cancelled",
       false,
       true,
       true,
       u"",
       false,
       1,
       {"modal on", "ask give", "pick save", "modal off"},
       {}},
      {"give bad name",
       false,
       true,
       true,
       other,
       false,
       1,
       {"modal on", "ask give", "pick save", "notice", "modal off"},
       badName},
      {"give existing name",
       false,
       true,
       true,
       kGiftPath,
       true,
       1,
       {"modal on", "ask give", "pick save", "notice", "modal off"},
       taken},
      {"given",
       false,
       true,
       true,
       kGiftPath,
       false,
       1,
       {"modal on", "ask give", "pick save", "event 18", "save", "event 19", "save", "event 20",
        "save", "notice", "modal off"},
       saved},
      {"give refused",
       false,
       true,
       true,
       kGiftPath,
       false,
       5,
       {"modal on", "ask give", "pick save", "event 18", "notice", "modal off"},
       giveFailed},
      {"nothing to recover", true, false, true, kGiftPath, false, 1, {}, {}},
      {"recover answered no",
       true,
       true,
       false,
       kGiftPath,
       false,
       1,
       {"modal on", "ask recover", "modal off"},
       {}},
      {"recovered",
       true,
       true,
       true,
       kGiftPath,
       false,
       1,
       {"modal on", "ask recover", "pick save", "event 20", "save", "notice", "modal off"},
       saved},
      {"recover onto another file",
       true,
       true,
       true,
       kGiftPath,
       true,
       1,
       {"modal on", "ask recover", "pick save", "notice", "modal off"},
       recoverFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    // Only the query that belongs to the flow is made to answer yes. A flow that asked the other
    // one would stop at once and leave the step list empty.
    f.core.answers[4] = c.possible && !c.recover ? 1 : 0;
    f.core.giftPending = c.possible && c.recover;
    f.core.statuses[18] = c.prepare;
    f.ui.yes = c.yes;
    f.ui.picked = c.picked;
    // These bytes are not the pending gift. A give is stopped by the taken name before the store
    // is called, while a recovery goes to the store, which refuses to replace the file.
    if (c.targetExists) f.fs.addFile(Path(kGiftPath), Bytes{'o', 'l', 'd'});
    runGiveFlow(f.ui, f.store, f.core, c.recover);
    EXPECT_EQ(f.core.steps, c.steps);
    if (c.notice) {
      f.expectOneNotice(*c.notice);
    } else {
      EXPECT_TRUE(f.ui.notices.empty());
    }
  }
  // Read-only: neither flow does anything, not even a question.
  for (const bool recover : {false, true}) {
    Fixture f(true);
    // With this and the fixture's answer to query 4, both flows would be possible, so read-only
    // mode alone must stop them.
    f.core.giftPending = true;
    runGiveFlow(f.ui, f.store, f.core, recover);
    EXPECT_TRUE(f.core.steps.empty());
  }
}

}  // namespace
}  // namespace brisvale
