#include "host/desktop/frame_pacing.h"

namespace brisvale {

namespace {

constexpr int64_t kAutosaveInterval = 15 * kNanosPerSecond;
constexpr int32_t kLeftButtonKey = 0x01;   // VK_LBUTTON
constexpr int32_t kRightButtonKey = 0x02;  // VK_RBUTTON

}  // namespace

double FrameClock::advance(int64_t now) {
  int64_t elapsed = now - last_;
  last_ = now;
  return static_cast<double>(elapsed) / kNanosPerSecond;
}

bool worldAdvances(bool heroPressed, int64_t now, int64_t holdUntil) {
  return !heroPressed && now >= holdUntil;
}

bool SavePolicy::autosaveDue(int64_t now) const { return now - lastSave_ >= kAutosaveInterval; }

bool SavePolicy::beginAttempt(int64_t now, bool readOnly, bool busy) {
  if (readOnly || busy) return false;
  lastSave_ = now;
  return true;
}

bool SavePolicy::finishAttempt(bool saved, bool silent) {
  if (saved) {
    failureReported_ = false;
    return false;
  }
  if (silent || failureReported_) return false;
  failureReported_ = true;
  return true;
}

StartupNotice startupNotice(bool readOnly, double pendingGiftAnswer) {
  if (readOnly) return StartupNotice::readOnly;
  return pendingGiftAnswer > 0 ? StartupNotice::recoverGift : StartupNotice::none;
}

int32_t physicalPrimaryButtonKey(bool buttonsSwapped) {
  return buttonsSwapped ? kRightButtonKey : kLeftButtonKey;
}

}  // namespace brisvale
