#pragma once

#include <cstdint>

#include "host/desktop/card_placement.h"
#include "host/desktop/host_command.h"
#include "host/desktop/input_port.h"

namespace brisvale {

// The pointer messages the host windows pass on.
enum class PointerMessage { move, down, up, doubleClick, rightUp, leave };

// Virtual-key numbers, the same as Windows' own.
constexpr int32_t kKeyEscape = 0x1B;
constexpr int32_t kKeyLeft = 0x25;
constexpr int32_t kKeyRight = 0x27;
constexpr int32_t kKeyF1 = 0x70;

// The portrait's hold lasts 1.15 s.
constexpr int64_t kPortraitHold = 1'150'000'000;

// Holding these keys does not repeat their action: auto-repeats are dropped.
bool dropsRepeat(int32_t key);

// At most one press at a time: on the hero, a world window or a card.
struct PressState {
  InputWindow captureWindow = InputWindow::none;  // the window holding the capture
  bool heroPressed = false;                       // a press on the hero that is not a drag yet
  PixelPoint heroPressPoint;
  int64_t holdUntil = 0;  // the core's tick waits until then
  int32_t pressedCardItem = 0;
  int32_t pressedDragonId = -1;
  int64_t cardPressTime = 0;
  ForeignWindow focusBeforeEditor = 0;
};

// Turns pointer messages and keys into the core's events and the host's
// commands, over an InputPort.
class InputMachine {
 public:
  explicit InputMachine(InputPort& port) : port_(port) {}

  const PressState& press() const { return press_; }

  // The pointer on the tools, hero or egg window at a screen point.
  void onWorldMouse(InputWindow window, PointerMessage message, PixelPoint screen);
  // The pointer on a card window at a screen point.
  void onCardMouse(CardKind card, PointerMessage message, PixelPoint screen);
  // One frame of the hold on the portrait.
  void updateHold();
  // Ends any press; the core's interaction goes on.
  void cancelPointer();
  // Ends any press and the core's interaction.
  void cancelInteraction();
  void setEditorOpen(bool open, bool restoreFocus);
  // A key on a host window; true when a shortcut took it.
  bool onKeyDown(InputWindow window, int32_t key);
  // A key-down message, `repeat` for the system's auto-repeat; true when it
  // was dropped or a shortcut took it.
  bool onKeyMessage(InputWindow window, int32_t key, bool repeat);
  void runCommand(int32_t command, PixelPoint screen);

 private:
  bool inputStopped();
  bool editing();
  int32_t heroId();
  void worldPress(InputWindow window, PixelPoint screen, bool onEgg);
  void worldDrag(InputWindow window, PointerMessage message, PixelPoint screen);
  void takeCapture(InputWindow window);
  void editCommand(int32_t event);

  InputPort& port_;
  PressState press_;
};

}  // namespace brisvale
