#pragma once

#include <cstdint>

namespace brisvale {

constexpr int64_t kNanosPerSecond = 1'000'000'000;

// The time handed to the core: the steady-clock time since the previous tick
// or since timing last restarted (start-up, any mode change).
class FrameClock {
 public:
  // Timing starts again at `now`: time before it never reaches the core.
  void restart(int64_t now) { last_ = now; }
  // Seconds since the previous tick or restart; the next tick counts from now.
  double advance(int64_t now);
  int64_t last() const { return last_; }

 private:
  int64_t last_ = 0;
};

// Whether the core's tick runs this frame: not while a press on the hero is
// pending, nor before the double-click time after such a press has passed.
bool worldAdvances(bool heroPressed, int64_t now, int64_t holdUntil);

// The save policy of the running host: an autosave every 15 s, no attempt in
// read-only mode or while the core is busy, and one notice per run of
// failures.
class SavePolicy {
 public:
  // Timing of the autosave starts at `now` (start-up).
  void restart(int64_t now) { lastSave_ = now; }
  // The autosave's interval has passed.
  bool autosaveDue(int64_t now) const;
  // A save may be attempted at all; when true, the attempt starts at `now`.
  bool beginAttempt(int64_t now, bool readOnly, bool busy);
  // Records an attempt's result; true when the failure notice must be shown.
  bool finishAttempt(bool saved, bool silent);

  bool failureReported() const { return failureReported_; }

 private:
  int64_t lastSave_ = 0;
  bool failureReported_ = false;
};

// The one notice a start-up may post.
enum class StartupNotice { none, readOnly, recoverGift };

// Read-only mode wins over an interrupted give (query 25 above 0).
StartupNotice startupNotice(bool readOnly, double pendingGiftAnswer);

// The virtual key of the physical left button: the right one's code when the
// user swapped the buttons, since GetAsyncKeyState reads physical buttons.
int32_t physicalPrimaryButtonKey(bool buttonsSwapped);

}  // namespace brisvale
