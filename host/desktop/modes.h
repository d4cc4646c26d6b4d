#pragma once

#include <cstdint>

namespace brisvale {

// The four states that hold the game back.
struct Modes {
  bool hidden = false;     // the user hid the grassland
  bool suspended = false;  // the system is going to sleep
  bool locked = false;     // the session is locked
  bool modal = false;      // a host dialog, box or menu is open

  bool paused() const { return suspended || locked; }
  // No frame timer, no tick, no host input.
  bool stopped() const { return paused() || modal; }
  // The scene and hit windows are hidden.
  bool sceneHidden() const { return hidden || paused(); }
};

// The frame timer's rate (frames per second, 0 = stopped) for the modes,
// whether the profile card is visible, and the core's answer to query 2. An
// answer below 1 frame per second, or not a number, is taken as the calm 20.
int32_t wantedFrameRate(const Modes& modes, bool profileCardVisible, double coreFramesWanted);

// The frame timer's period in milliseconds for a rate above 0: 1000 / rate,
// or 1 when that is below 2.
uint32_t timerPeriodMs(int32_t frameRate);

// How the frame timer changes for a wanted rate: a new rate restarts it once
// (start: with timerPeriodMs of the new rate), the same rate leaves the
// running timer alone. `frameRate` is the rate it runs at, 0 when stopped.
enum class FrameTimerChange { none, start, stop };
FrameTimerChange retimeFrameTimer(int32_t& frameRate, int32_t wantedRate);

}  // namespace brisvale
