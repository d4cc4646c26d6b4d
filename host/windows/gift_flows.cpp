#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "host/desktop/core_codes.h"
#include "host/desktop/gift_flows.h"
#include "host/windows/app_host.h"
#include "host/windows/full_gift_path.h"

// The gift flows: a waiting path is taken, claimed after a question, and the
// egg is given or an interrupted give completed, all in one modal bracket.

namespace brisvale {

namespace {

constexpr DWORD kDropNameUnits = 32768;

std::wstring asWide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }
std::u16string asUtf16(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }

// The gift flows' boxes and dialogs on the running host.
class HostGiftUi final : public GiftUi {
 public:
  explicit HostGiftUi(AppHost& host) : host_(host) {}
  void notice(const Notice& notice) override {
    host_.warn(asWide(notice.text),
               notice.icon == NoticeIcon::information ? MB_ICONINFORMATION : MB_ICONWARNING);
  }
  bool ask(GiftQuestion question) override {
    const UINT type = MB_YESNO | MB_ICONQUESTION | MB_TOPMOST | MB_SETFOREGROUND |
                      (defaultsToNo(question) ? MB_DEFBUTTON2 : 0);
    return MessageBoxW(host_.controllerWindow, asWide(questionText(question)).c_str(),
                       kControllerTitle, type) == IDYES;
  }
  std::u16string pickGiftFile(bool save) override { return asUtf16(host_.pickGiftFile(save)); }
  void enterModal() override { host_.setModal(true); }
  void leaveModal() override { host_.setModal(false); }
  void leaveHidden() override { host_.setHidden(false); }

 private:
  AppHost& host_;
};

}  // namespace

void AppHost::queueGiftPath(std::wstring path) {
  pendingGiftPath = std::move(path);
  PostMessageW(controllerWindow, WM_APP_GIFT_PATH, 0, 0);
}

void AppHost::onGiftPathMessage() {
  // A path that arrives during a dialog waits; the end of the dialog posts
  // this message again.
  if (hostFlags.modal) return;
  std::wstring path = std::move(pendingGiftPath);
  pendingGiftPath.clear();
  if (queryTrue(kQueryEditing)) setEditorOpen(false, false);
  setHidden(false);
  if (path.empty()) {
    showCard(profileCard, POINT{workArea.right, workArea.bottom}, nullptr);
    return;
  }
  hideCard(profileCard);
  claimGift(std::move(path));
}

void AppHost::onDropFiles(HDROP drop) {
  if (!hostFlags.modal) {
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    std::wstring name(kDropNameUnits, L'\0');
    const UINT length = count == 1 ? DragQueryFileW(drop, 0, name.data(), kDropNameUnits) : 0;
    name.resize(length < kDropNameUnits ? length : 0);
    if (isGiftDrop(count, asUtf16(name))) {
      std::wstring full = fullGiftPath(name);
      if (!full.empty()) queueGiftPath(std::move(full));
    }
  }
  DragFinish(drop);
}

void AppHost::claimGift(std::wstring path) {
  HostGiftUi ui(*this);
  runClaimFlow(ui, saveStore, saveCore, asUtf16(path));
}

void AppHost::giveEgg(bool recover) {
  HostGiftUi ui(*this);
  runGiveFlow(ui, saveStore, saveCore, recover);
}

}  // namespace brisvale
