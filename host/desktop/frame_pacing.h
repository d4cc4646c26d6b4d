#pragma once

#include <cstdint>

namespace brisvale {

constexpr int64_t kNanosPerSecond = 1'000'000'000;

// Seconds from `lastTickTime` (the previous tick, or the last restart of the
// timing) to `now`, which becomes the new `lastTickTime`. Restarting the timing
// at a mode change means storing the clock there, so the core never receives
// time that passed while nothing ticked.
double advanceFrameClock(int64_t& lastTickTime, int64_t now);

// Whether the core's tick runs this frame: not while a press on the hero is
// pending, nor before the double-click time after such a press has passed.
bool worldAdvances(bool heroPressed, int64_t now, int64_t holdUntil);

// The autosave's 15 s have passed since the last save attempt.
bool autosaveDue(int64_t lastSaveTime, int64_t now);

// A save is attempted at all: never in read-only mode nor while the core is
// busy (then the last attempt's time stays as it was).
bool saveAllowed(bool readOnly, bool coreBusy);

// Records a save attempt's result in `saveFailureReported`; true when the
// failure notice must be shown: the first failure after a success, unless the
// save point is silent.
bool saveFailureNotice(bool saved, bool silent, bool& saveFailureReported);

// The one notice a start-up may post.
enum class StartupNotice { none, readOnly, recoverGift };

// Read-only mode wins over an interrupted give (query 25 above 0).
StartupNotice startupNotice(bool readOnly, double pendingGiftAnswer);

// The virtual key of the physical left button: the right one's code when the
// user swapped the buttons, since GetAsyncKeyState reads physical buttons.
int32_t physicalPrimaryButtonKey(bool buttonsSwapped);

}  // namespace brisvale
