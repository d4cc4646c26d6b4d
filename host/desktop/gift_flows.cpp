/*
 * Runs the two gift dialogs, claiming an egg from a file and giving one into a file, and holds
 * their texts. Each flow first tests whether it may run at all, then opens the modal bracket and
 * goes step by step through dialogs, questions and core checks, ending at the first refusal or
 * cancelled box. The store does the actual claim, give or recovery, and its result picks the
 * closing notice.
 */
#include "host/desktop/gift_flows.h"

#include "host/desktop/core_codes.h"
#include "host/store/gift_file.h"
#include "host/store/gift_path.h"

namespace brisvale {

namespace {

constexpr std::u16string_view kReadOnlyClaim = u"当前存档为只读，无法领取龙蛋。";
constexpr std::u16string_view kUseGiftName = u"请使用 .brisvale 文件名。";
constexpr std::u16string_view kGiftSaved = u"龙蛋礼物已保存。请把这个 .brisvale 文件交给一位朋友。";
constexpr std::u16string_view kRecoverFailed =
    u"未完成恢复。请检查保存位置，再重新启动游戏以恢复上次赠送。";
constexpr std::u16string_view kNameTaken = u"已经有同名文件，龙蛋还留在草原。请换一个文件名。";
constexpr std::u16string_view kGiveFailed = u"写入失败，龙蛋保留在草原中。请检查存档和保存位置。";

// Runs a flow between entering and leaving the modal bracket.
template <typename Body>
void inModalBracket(GiftUi& ui, Body body) {
  // The bodies are lambdas, so an early return inside one ends only the body and leaveModal still
  // runs.
  ui.enterModal();
  body();
  ui.leaveModal();
}

}  // namespace

Notice claimNotice(int32_t outcome) {
  switch (outcome) {
    case 1:
      return {u"龙蛋已经安放在草原上。可以轻轻拖动它，放回巢里或平台上。", NoticeIcon::information};
    case 2:
      return {u"草原里已经有一枚蛋了。请先保留文件，等有空位时再领取。"};
    case 3:
      return {u"这枚蛋是从这片草原送出的，不能自己领取。"};
    case 4:
      return {u"这枚蛋以前已经领过了。"};
    case 5:
      return {u"小龙现在正忙，请稍后再试。"};
    case 6:
      return {u"龙蛋文件无法读取或校验失败，请向朋友索取原始的 .brisvale 文件。"};
    default:
      return {u"无法保存进度，领取已取消。请保留龙蛋文件，检查存档目录的写入权限和可用空间。"};
  }
}

std::u16string_view questionText(GiftQuestion question) {
  switch (question) {
    case GiftQuestion::claim:
      return u"要把这枚龙蛋带回草原吗？\n\n同一枚蛋在这份存档中只能领取一次。";
    case GiftQuestion::give:
      return u"要把这枚龙蛋送给朋友吗？\n\n保存成功后，蛋就会离开草原。请把生成的 .brisvale "
             u"文件交给一位朋友。";
    case GiftQuestion::recover:
      return u"上次赠送已经从草原扣除了龙蛋，保存过程可能被中断。\n\n可以选择原来的文件，或把同一枚"
             u"蛋重新保存到新位置。请只交给同一位朋友。现在恢复吗？";
  }
  // Reached only by a value outside the enum, as each enumerator returns above.
  return {};
}

bool defaultsToNo(GiftQuestion question) { return question != GiftQuestion::claim; }

bool isGiftDrop(uint32_t fileCount, std::u16string_view name) {
  return fileCount == 1 && isGiftPath(name);
}

void runClaimFlow(GiftUi& ui, SaveStore& store, SaveCore& core, std::u16string path) {
  // Tested before the bracket is entered; the notice then opens its own.
  if (store.readOnly()) {
    ui.notice({kReadOnlyClaim});
    return;
  }
  inModalBracket(ui, [&] {
    // A path handed in skips the dialog. An empty one after it means the user cancelled, which
    // ends the flow without a notice.
    if (path.empty()) path = ui.pickGiftFile(false);
    if (path.empty()) return;
    const Bytes id = readGiftId(store.fileSystem(), Path(path));
    // The core is not asked about a file that yields no identifier; the outcome for an unreadable
    // gift is shown directly.
    if (id.empty()) {
      ui.notice(claimNotice(6));
      return;
    }
    Bytes output;
    // The check precedes the question, so the user is asked only about an egg the core has just
    // accepted. The claim still returns an outcome of its own.
    const int32_t check = core.event(kEventGiftCheck, id, output);
    if (check != 1) {
      ui.notice(claimNotice(check));
      return;
    }
    if (!ui.ask(GiftQuestion::claim)) return;
    const int32_t claimed = store.claim(id);
    if (claimed == 1) ui.leaveHidden();
    ui.notice(claimNotice(claimed));
  });
}

void runGiveFlow(GiftUi& ui, SaveStore& store, SaveCore& core, bool recover) {
  Bytes output;
  // An impossible give or recovery ends here with no box and no modal bracket. Only the query's
  // number counts; what it writes to the output is not used.
  if (store.readOnly() || core.query(recover ? kQueryPendingGift : kQueryCanGiveEgg, output) <= 0) {
    return;
  }
  inModalBracket(ui, [&] {
    if (!ui.ask(recover ? GiftQuestion::recover : GiftQuestion::give)) return;
    const std::u16string chosen = ui.pickGiftFile(true);
    if (chosen.empty()) return;
    if (!isGiftPath(chosen)) {
      ui.notice({kUseGiftName});
      return;
    }
    const Path target(chosen);
    // Branches off before the test for a taken name, because a recovery may choose the original
    // file again, as its question tells the user.
    if (recover) {
      ui.notice(store.recover(target) ? Notice{kGiftSaved, NoticeIcon::information}
                                      : Notice{kRecoverFailed});
      return;
    }
    // Probed before the store is called, so a taken name gets its own notice and the core hears no
    // gift event.
    if (store.fileSystem().probe(target) == Probe::exists) {
      ui.notice({kNameTaken});
      return;
    }
    // Any status but 1 gives the same failure notice, whether the core refused or a write failed.
    ui.notice(store.give(target) == 1 ? Notice{kGiftSaved, NoticeIcon::information}
                                      : Notice{kGiveFailed});
  });
}

}  // namespace brisvale
