#include "host/desktop/modes.h"

#include <cmath>

#include "core/support/checked.h"

namespace brisvale {

namespace {

constexpr int32_t kHiddenCardRate = 12;
constexpr int32_t kCalmRate = 20;
// No window timer runs faster than once a millisecond.
constexpr int32_t kFastestRate = 1000;

}  // namespace

int32_t wantedFrameRate(const Modes& modes, bool profileCardVisible, double coreFramesWanted) {
  if (modes.stopped()) return 0;
  if (modes.hidden) return profileCardVisible ? kHiddenCardRate : 0;
  // Before the core runs a scene it answers 0; the frame loop must still go on.
  if (!(coreFramesWanted >= 1)) return kCalmRate;
  if (coreFramesWanted >= kFastestRate) return kFastestRate;
  return toInt32(coreFramesWanted);
}

uint32_t timerPeriodMs(int32_t frameRate) {
  int32_t period = 1000 / frameRate;
  return period < 2 ? 1 : static_cast<uint32_t>(period);
}

FrameTimerChange retimeFrameTimer(int32_t& frameRate, int32_t wantedRate) {
  if (wantedRate == frameRate) return FrameTimerChange::none;
  frameRate = wantedRate;
  return frameRate > 0 ? FrameTimerChange::start : FrameTimerChange::stop;
}

}  // namespace brisvale
