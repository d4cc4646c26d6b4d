#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/store/save_core.h"
#include "host/store/save_store.h"

namespace brisvale {

enum class NoticeIcon { information, warning };
enum class GiftQuestion { claim, give, recover };

struct Notice {
  std::u16string_view text;
  NoticeIcon icon = NoticeIcon::warning;
};

// The notice for a claim's outcome: 1 claimed, 2 to 6 the core's refusals
// (6 also for a file without a valid identifier), anything else a claim that
// could not be saved and was undone.
Notice claimNotice(int32_t outcome);
// A question's text, and whether its default button is No.
std::u16string_view questionText(GiftQuestion question);
bool defaultsToNo(GiftQuestion question);

// Whether a drop of `fileCount` files, the first named `name`, is a gift
// file to claim: exactly one file with a gift path.
bool isGiftDrop(uint32_t fileCount, std::u16string_view name);

// What the gift flows need of the running host: its boxes, its file dialogs
// and its modes.
class GiftUi {
 public:
  virtual ~GiftUi() = default;
  // A notice box; opens its own modal bracket when none is open.
  virtual void notice(const Notice& notice) = 0;
  // A question box; true for Yes.
  virtual bool ask(GiftQuestion question) = 0;
  // The open (claim) or save (give) dialog; empty when nothing was chosen.
  virtual std::u16string pickGiftFile(bool save) = 0;
  virtual void enterModal() = 0;
  virtual void leaveModal() = 0;
  virtual void leaveHidden() = 0;
};

// The claim of the gift file at `path`, or of one the user picks when empty:
// read and check the file, ask, claim, and say how it went.
void runClaimFlow(GiftUi& ui, SaveStore& store, SaveCore& core, std::u16string path);
// The give of the egg into a new file the user picks, or with `recover` the
// completion of an interrupted give.
void runGiveFlow(GiftUi& ui, SaveStore& store, SaveCore& core, bool recover);

}  // namespace brisvale
