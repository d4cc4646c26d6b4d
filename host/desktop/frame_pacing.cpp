/*
 * Holds the host's timing, saving and start-up decisions as small functions without state of their
 * own. The caller keeps the clock values and the failure flag and passes them in, by reference
 * where a call updates them.
 */
#include "host/desktop/frame_pacing.h"

namespace brisvale {

namespace {

constexpr int64_t kAutosaveInterval = 15 * kNanosPerSecond;
constexpr int32_t kLeftButtonKey = 0x01;   // VK_LBUTTON
constexpr int32_t kRightButtonKey = 0x02;  // VK_RBUTTON

}  // namespace

double advanceFrameClock(int64_t& lastTickTime, int64_t now) {
  // Taken before the next line overwrites the previous tick's time.
  int64_t elapsed = now - lastTickTime;
  lastTickTime = now;
  return static_cast<double>(elapsed) / kNanosPerSecond;
}

bool worldAdvances(bool heroPressed, int64_t now, int64_t holdUntil) {
  return !heroPressed && now >= holdUntil;
}

bool autosaveDue(int64_t lastSaveTime, int64_t now) {
  // The limit is inclusive: a save is due at exactly 15 s.
  return now - lastSaveTime >= kAutosaveInterval;
}

bool saveAllowed(bool readOnly, bool coreBusy) { return !readOnly && !coreBusy; }

bool saveFailureNotice(bool saved, bool silent, bool& saveFailureReported) {
  if (saved) {
    saveFailureReported = false;
    return false;
  }
  // A silent failure returns before the flag is set, so the next failure that is not silent still
  // gets its notice.
  if (silent || saveFailureReported) return false;
  saveFailureReported = true;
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
