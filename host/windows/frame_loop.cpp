/*
 * Drives the world from a timer on the controller window and changes between the paused, modal and
 * hidden modes. Each tick measures the time since the last one, follows the pointer, advances the
 * core, saves when due and presents. The mode changes end any drag where needed and restart
 * lastTickTime, so that time spent in a mode is not handed to the world.
 */
#include <windows.h>

#include "host/canvas/hit_masks.h"
#include "host/desktop/core_codes.h"
#include "host/desktop/frame_pacing.h"
#include "host/windows/app_host.h"

namespace brisvale {

void AppHost::updateFrameTimer() {
  const int32_t wanted = wantedFrameRate(modes(), profileCard.visible(), query(kQueryFramesWanted));
  switch (retimeFrameTimer(frameRate, wanted)) {
    case FrameTimerChange::start:
      // A timer the system would not start is retried at the next retiming.
      if (SetTimer(controllerWindow, kFrameTimer, timerPeriodMs(frameRate), nullptr) == 0) {
        frameRate = 0;
      }
      break;
    case FrameTimerChange::stop:
      KillTimer(controllerWindow, kFrameTimer);
      break;
    case FrameTimerChange::none:
      break;
  }
}

void AppHost::tick() {
  // KillTimer leaves a WM_TIMER that is already queued, so a late tick can still arrive after the
  // timer stopped.
  if (modes().stopped() || frameRate == 0) return;
  const int64_t now = steadyNow();
  // Taken even while hidden or when the world is held back below; that time is dropped, not made
  // up later.
  const double elapsed = advanceFrameClock(lastTickTime, now);
  if (!hostFlags.hidden) {
    POINT cursor{};
    if (GetCursorPos(&cursor)) {
      // A drag follows the pointer every frame, and a release the window
      // never saw still ends the press.
      if (captureWindow() != nullptr && cardOf(captureWindow()) == nullptr) {
        // GetAsyncKeyState reads the physical buttons, so swapped buttons need the other key. A
        // negative result means the button is down.
        const int key = physicalPrimaryButtonKey(GetSystemMetrics(SM_SWAPBUTTON) != 0);
        if (GetAsyncKeyState(key) < 0) {
          onWorldMouse(captureWindow(), WM_MOUSEMOVE, cursor);
        } else {
          onWorldMouse(captureWindow(), WM_LBUTTONUP, heroPressed() ? heroPressPoint() : cursor);
        }
      }
      // The scene spans the work area's width but sits on its bottom, so y counts from the scene's
      // own top.
      const int32_t sceneX = cursor.x - workArea.left;
      const int32_t sceneY = cursor.y - sceneOrigin().y;
      const bool hover = captureWindow() == nullptr && !queryTrue(kQueryEditing) &&
                         !maskContains(eggSurface, sceneX, sceneY) &&
                         maskContains(heroSurface, sceneX, sceneY) &&
                         WindowFromPoint(cursor) == heroWindow;
      callEvent(bridge, kEventHover, hover ? 1 : 0, 0);
    }
    if (worldAdvances(heroPressed(), now, holdUntil())) bridge.core().tick(elapsed);
    if (autosaveDue(lastSaveTime, now) &&
        saveAllowed(saveStore.readOnly(), queryTrue(kQueryBusy))) {
      // Set before the outcome is known, so a failed save waits for the next interval instead of
      // retrying every frame.
      lastSaveTime = steadyNow();
      if (saveFailureNotice(saveStore.save(), false, hostFlags.saveFailureReported)) {
        // Posted, so the notice box opens after this tick has finished and not in the middle of
        // it.
        PostMessageW(controllerWindow, WM_APP_WARN, kWarnSave, 0);
      }
    }
  }
  if (pressedCardItem() == 1) updateHold();
  present();
}

void AppHost::saveNow(bool silent) {
  if (!saveAllowed(saveStore.readOnly(), queryTrue(kQueryBusy))) return;
  lastSaveTime = steadyNow();
  // A silent failure posts nothing and leaves saveFailureReported unset, so a later autosave can
  // still warn.
  if (saveFailureNotice(saveStore.save(), silent, hostFlags.saveFailureReported)) {
    PostMessageW(controllerWindow, WM_APP_WARN, kWarnSave, 0);
  }
}

void AppHost::setPaused(bool wasPaused) {
  const bool paused = modes().paused();
  if (paused == wasPaused) return;
  if (paused) {
    // Comes before the save, which a held hero would block.
    cancelInteraction();
    if (queryTrue(kQueryEditing)) setEditorOpen(false, false);
    hideCard(profileCard);
    hideCard(guideCard);
    saveQuietly();
  }
  lastTickTime = steadyNow();
  present();
}

void AppHost::setModal(bool on) {
  hostFlags.modal = on;
  if (on) {
    cancelInteraction();
    lastTickTime = steadyNow();
    updateFrameTimer();
    return;
  }
  lastTickTime = steadyNow();
  updateFrameTimer();
  present();
  // modal is already false, so this WM_CLOSE quits instead of being put off again.
  if (hostFlags.quitRequested) PostMessageW(controllerWindow, WM_CLOSE, 0, 0);
  // A gift path that arrived while the dialog was open is handled now.
  if (!pendingGiftPath.empty()) PostMessageW(controllerWindow, WM_APP_GIFT_PATH, 0, 0);
}

void AppHost::setHidden(bool on) {
  if (hostFlags.hidden == on) return;
  if (queryTrue(kQueryEditing)) setEditorOpen(false, true);
  cancelInteraction();
  hostFlags.hidden = on;
  // Saved now because hidden ticks skip the autosave; the drag was cancelled above so that the
  // core is not busy.
  if (on) saveNow(false);
  lastTickTime = steadyNow();
  present();
}

}  // namespace brisvale
