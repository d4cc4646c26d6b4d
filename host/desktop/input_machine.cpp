/*
 * Turns window messages and keys into core events and host commands, with press_ as the only state
 * kept between calls. A press records what was hit and takes the capture; later moves and releases
 * count as part of it only on the window named in captureWindow, and cancelPointer clears it. The
 * hold on the portrait sends no messages of its own, so updateHold has to run each frame to
 * advance it. Whatever changes the picture or a card goes through the port.
 */
#include "host/desktop/input_machine.h"

#include "core/support/checked.h"
#include "host/desktop/core_codes.h"
#include "host/desktop/input_coordinates.h"

namespace brisvale {

namespace {

InputWindow windowOf(CardKind card) {
  return card == CardKind::profile ? InputWindow::profileCard : InputWindow::guideCard;
}

}  // namespace

// The key alone decides, whatever the modifiers. Without this, holding Ctrl+H would flip between
// hidden and shown at each repeat; arrows and undo keys may repeat.
bool dropsRepeat(int32_t key) {
  return key == kKeyEscape || key == 'H' || key == 'Q' || key == kKeyF1;
}

// Hidden is not among these modes: Ctrl+H must still get through to show the host again, so
// onWorldMouse tests it separately.
bool InputMachine::inputStopped() {
  const Modes modes = port_.modes();
  return modes.modal || modes.suspended || modes.locked;
}

bool InputMachine::editing() { return port_.query(kQueryEditing) > 0; }

int32_t InputMachine::heroId() { return toInt32(port_.query(kQueryHeroId)); }

void InputMachine::takeCapture(InputWindow window) {
  press_.captureWindow = window;
  port_.setCapture(window);
}

void InputMachine::onWorldMouse(InputWindow window, PointerMessage message, PixelPoint screen) {
  if (inputStopped() || port_.modes().hidden || port_.query(kQueryTransforming) > 0) return;
  const bool isEditing = editing();
  // While editing, only the tools window is heard; otherwise only the others are.
  if (isEditing != (window == InputWindow::tools)) return;
  const InputWindow held = press_.captureWindow;
  if (held != InputWindow::none && held != window) return;
  // The egg lies in front of the hero.
  const bool onEgg = !isEditing && (window == InputWindow::egg || port_.eggMaskContains(screen));
  // A capture by another window has already returned, so this means the capture is held by this
  // very window.
  const bool captured = held != InputWindow::none;
  switch (message) {
    case PointerMessage::down:
      if (!captured) return worldPress(window, screen, onEgg);
      break;
    case PointerMessage::doubleClick:
      if (captured) break;
      if (window == InputWindow::hero && !onEgg) {
        // The first click started a wait for this second one; it is over now, so the core's tick
        // may go on.
        press_.holdUntil = 0;
        port_.showCard(CardKind::profile, screen, true);
        return;
      }
      return worldPress(window, screen, onEgg);
    case PointerMessage::rightUp:
      // A right click during a press ends that press first, so the menu or editor does not open
      // over a drag.
      if (captured) cancelInteraction();
      if (onEgg) {
        port_.showEggMenu(screen);
      } else {
        setEditorOpen(!isEditing, true);
      }
      return;
    case PointerMessage::leave:
      return;
    case PointerMessage::move:
    case PointerMessage::up:
      break;
  }
  worldDrag(window, message, screen);
}

void InputMachine::worldPress(InputWindow window, PixelPoint screen, bool onEgg) {
  if (window == InputWindow::hero && !onEgg) {
    // Nothing reaches the core until the pointer leaves the drag rectangle:
    // a click may still become a double click.
    press_.heroPressPoint = screen;
    press_.heroPressed = true;
    // A plain click leaves this wait running after release, since cancelPointer does not touch
    // holdUntil. It ends by time, by a double click, by a drag or by cancelInteraction.
    press_.holdUntil = port_.now() + port_.doubleClickTime();
    takeCapture(window);
    return;
  }
  // Read before the event, because the press itself may end editing; only the change from true to
  // false tells that it did.
  const bool wasEditing = editing();
  const LogicalPoint at = worldPoint(screen, port_.workArea(), port_.scale());
  if (port_.event(onEgg ? kEventPressEgg : kEventPress, at.x, at.y) != 1) return;
  if (wasEditing && !editing()) {
    // The toolbar's done button.
    setEditorOpen(false, true);
    return;
  }
  // A press that leaves the core busy needs the moves and release that follow, even outside the
  // window; one finished at once does not.
  if (port_.query(kQueryBusy) > 0) takeCapture(window);
  port_.present();
}

void InputMachine::worldDrag(InputWindow window, PointerMessage message, PixelPoint screen) {
  if (press_.heroPressed) {
    if (message != PointerMessage::move && message != PointerMessage::up) return;
    // Inside the rectangle a move is ignored, and a release is a mere click of which the core
    // hears nothing but the hold reset.
    if (insideDragRectangle(press_.heroPressPoint, screen, port_.dragSize())) {
      if (message == PointerMessage::up) cancelPointer();
      return;
    }
    press_.holdUntil = 0;
    // Cleared so that later moves skip this block. The present message goes on below: with a
    // 4-pixel limit, a press at x 10 and a move to 14 send a press at 10, then a move at 14.
    press_.heroPressed = false;
    // The drag begins where the button went down.
    const LogicalPoint from = worldPoint(press_.heroPressPoint, port_.workArea(), port_.scale());
    if (port_.event(kEventPress, from.x, from.y) != 1) {
      cancelPointer();
      return;
    }
  }
  const LogicalPoint at = worldPoint(screen, port_.workArea(), port_.scale());
  // Taken before the release is handled, as cancelPointer resets captureWindow.
  const bool captured = press_.captureWindow == window;
  if (message == PointerMessage::up) {
    if (!captured) return;
    port_.event(kEventRelease, at.x, at.y);
    cancelPointer();
    port_.present();
  } else if (message == PointerMessage::move) {
    if (captured) {
      port_.event(kEventMove, at.x, at.y);
    } else if (editing()) {
      // Without a capture the core follows the pointer only in the editor.
      port_.event(kEventPointer, at.x, at.y);
    }
  }
}

void InputMachine::onCardMouse(CardKind card, PointerMessage message, PixelPoint screen) {
  if (inputStopped()) return;
  const InputWindow cardWindow = windowOf(card);
  const int32_t old = port_.hoveredItem(card);
  int32_t hovered = 0;
  std::optional<LogicalPoint> at;
  if (message != PointerMessage::leave) {
    if (const auto client = port_.cardClientPoint(card, screen)) {
      at = cardPoint(*client, card, port_.cardScale(card));
    }
  }
  // A leave or an unmappable point is tested at (-1, -1), which lies outside the card, so the old
  // hover does not linger.
  hovered = at ? port_.hitTest(card, at->x, at->y) : port_.hitTest(card, -1, -1);
  port_.setHoveredItem(card, hovered);
  if (message == PointerMessage::move) port_.trackLeave(card);
  if (hovered != old) {
    // The hold ends when the pointer leaves the portrait.
    if (press_.captureWindow == cardWindow &&
        hovered != static_cast<int32_t>(CardElement::portrait) && press_.pressedCardItem == 1) {
      cancelPointer();
    }
    port_.renderCard(card);
  }
  if ((message == PointerMessage::down || message == PointerMessage::doubleClick) &&
      press_.captureWindow == InputWindow::none) {
    switch (static_cast<CardElement>(hovered)) {
      case CardElement::none:
        return;
      case CardElement::header:
        // The port moves the card; no press is recorded, so a later release here runs no command.
        port_.dragCard(card, screen);
        return;
      case CardElement::name:
        // The name answers only the second press of a double click.
        if (message == PointerMessage::down) return;
        break;
      default:
        break;
    }
    press_.pressedCardItem = hovered;
    // The hero is remembered because it may change before the release or the end of the hold, and
    // the action must not fall on another one.
    press_.pressedDragonId = heroId();
    press_.cardPressTime = port_.now();
    takeCapture(cardWindow);
    return;
  }
  if (message == PointerMessage::up && press_.captureWindow == cardWindow) {
    // The release must fall on the pressed element.
    const int32_t item = press_.pressedCardItem == hovered ? hovered : 0;
    if (item == static_cast<int32_t>(CardElement::name)) {
      const int32_t id = heroId();
      // Copied first, since cancelPointer sets the stored id to -1.
      const int32_t pressedId = press_.pressedDragonId;
      cancelPointer();
      if (id == pressedId) runCommand(static_cast<int32_t>(HostCommand::rename), screen);
      return;
    }
    cancelPointer();
    switch (static_cast<CardElement>(item)) {
      case CardElement::closeButton:
        port_.hideCard(card);
        return;
      case CardElement::none:
      case CardElement::portrait:
        return;
      default:
        // The element's number is the command's number: guideRow 4 runs showGuide 4.
        runCommand(item, screen);
    }
  }
}

void InputMachine::updateHold() {
  if (press_.pressedCardItem != static_cast<int32_t>(CardElement::portrait)) return;
  // Both the own record and the system must agree on the capture; the system may have taken it
  // away in the meantime.
  const bool heldHere = press_.captureWindow == InputWindow::profileCard &&
                        port_.holdsCapture(InputWindow::profileCard);
  if (!heldHere || port_.query(kQueryCanTransform) <= 0 || heroId() != press_.pressedDragonId) {
    cancelPointer();
    return;
  }
  std::optional<LogicalPoint> at;
  if (const auto cursor = port_.cursor()) {
    if (const auto client = port_.cardClientPoint(CardKind::profile, *cursor)) {
      at = cardPoint(*client, CardKind::profile, port_.cardScale(CardKind::profile));
    }
  }
  // The live cursor is tested rather than the last message, so a pointer that has left the
  // portrait stops the hold even if no move arrived.
  if (!at || port_.hitTest(CardKind::profile, at->x, at->y) !=
                 static_cast<int32_t>(CardElement::portrait)) {
    cancelPointer();
    return;
  }
  // Times are in nanoseconds: 575,000,000 after the press gives 0.5. The value may pass 1 on the
  // last frame.
  const double progress =
      static_cast<double>(port_.now() - press_.cardPressTime) / static_cast<double>(kPortraitHold);
  port_.event(kEventHoldProgress, progress, 0);
  if (progress < 1) return;
  // Saved before cancelPointer wipes it; that call also sets the shown progress back to 0.
  const int32_t id = press_.pressedDragonId;
  cancelPointer();
  port_.setHidden(false);
  // Saves only when the core has accepted the transformation.
  if (port_.event(kEventTransform, id, 0) == 1) port_.saveNow();
}

void InputMachine::cancelPointer() {
  const InputWindow held = press_.captureWindow;
  press_.heroPressed = false;
  press_.captureWindow = InputWindow::none;
  press_.pressedCardItem = 0;
  press_.pressedDragonId = -1;
  port_.event(kEventHoldProgress, 0, 0);
  // Cleared first: releasing the capture reports its loss straight back.
  if (held != InputWindow::none && port_.holdsCapture(held)) port_.releaseCapture();
}

void InputMachine::cancelInteraction() {
  // cancelPointer leaves the double-click wait alone; here it has to go too.
  press_.holdUntil = 0;
  cancelPointer();
  port_.event(kEventCancel, 0, 0);
}

void InputMachine::setEditorOpen(bool open, bool restoreFocus) {
  if (open) {
    if (port_.query(kQueryTransforming) > 0) return;
    // Opening an editor that is already open must not overwrite the window remembered the first
    // time.
    if (!editing()) {
      const ForeignWindow foreground = port_.foregroundWindow();
      // Zero stands for no window to return to, used when the foreground was one of the host's
      // own.
      press_.focusBeforeEditor = port_.ownsWindow(foreground) ? 0 : foreground;
    }
    cancelInteraction();
    port_.hideCard(CardKind::profile);
    port_.hideCard(CardKind::guide);
    port_.setHidden(false);
  } else {
    cancelInteraction();
  }
  port_.event(kEventEditor, open ? 1 : 0, 0);
  port_.present();
  if (open) {
    port_.focusTools();
    return;
  }
  const ForeignWindow before = press_.focusBeforeEditor;
  // Forgotten even when focus is not restored, so a later close cannot bring back an outdated
  // window.
  press_.focusBeforeEditor = 0;
  // The remembered window may have been closed while the editor was open.
  if (restoreFocus && before != 0 && port_.isWindow(before)) port_.setForeground(before);
}

void InputMachine::editCommand(int32_t event) {
  // Undo and redo must not run in the middle of a drag, so a held press is cancelled first.
  if (press_.captureWindow != InputWindow::none) cancelInteraction();
  port_.event(event, 0, 0);
  port_.present();
}

bool InputMachine::onKeyDown(InputWindow window, int32_t key) {
  if (inputStopped()) return false;
  const bool ctrl = port_.ctrlDown();
  const bool shift = port_.shiftDown();
  const PixelPoint point = port_.cursor().value_or(PixelPoint{});
  const bool onProfile = window == InputWindow::profileCard;
  // Escape acts on the nearest thing: the card that has the key, else the editor, else the current
  // interaction.
  if (key == kKeyEscape) {
    if (onProfile) {
      port_.hideCard(CardKind::profile);
    } else if (window == InputWindow::guideCard) {
      port_.hideCard(CardKind::guide);
    } else if (editing()) {
      setEditorOpen(false, true);
    } else {
      cancelInteraction();
    }
    return true;
  }
  if (ctrl && (key == 'H' || key == 'Q')) {
    port_.hideCard(CardKind::profile);
    // Focus is not handed back here, as the host is about to hide or quit.
    if (editing()) setEditorOpen(false, false);
    if (key == 'H') {
      port_.setHidden(!port_.modes().hidden);
    } else {
      port_.quit();
    }
    return true;
  }
  if (ctrl && key == 'O' && onProfile) {
    runCommand(static_cast<int32_t>(HostCommand::claimGift), point);
    return true;
  }
  if (key == kKeyF1) {
    runCommand(static_cast<int32_t>(HostCommand::showGuide), point);
    return true;
  }
  if ((key == kKeyLeft || key == kKeyRight) && window == InputWindow::guideCard) {
    const double page = port_.query(kQueryGuidePage) + (key == kKeyLeft ? -1 : 1);
    port_.event(kEventGuidePage, page, 0);
    port_.renderCard(CardKind::guide);
    return true;
  }
  if (key >= '1' && key <= '5' && !ctrl && (window == InputWindow::tools || onProfile)) {
    // A digit also opens the editor. Keys 1 to 5 select brushes 0 to 4, so '3' sends 2.
    if (!editing()) setEditorOpen(true, true);
    if (press_.captureWindow != InputWindow::none) cancelInteraction();
    port_.event(kEventBrush, key - '1', 0);
    port_.present();
    return true;
  }
  if (!ctrl || !editing()) return false;
  // Ctrl+Shift+Z fails this test and falls through to redo, together with Ctrl+Y.
  if (key == 'Z' && !shift) {
    editCommand(kEventUndo);
    return true;
  }
  if (key == 'Y' || key == 'Z') {
    editCommand(kEventRedo);
    return true;
  }
  return false;
}

bool InputMachine::onKeyMessage(InputWindow window, int32_t key, bool repeat) {
  // Answering true marks the dropped repeat as handled.
  if (repeat && dropsRepeat(key)) return true;
  return onKeyDown(window, key);
}

void InputMachine::runCommand(int32_t command, PixelPoint screen) {
  if (inputStopped()) return;
  // Page commands return early, leaving the profile card and the editor as they are; 10 - 9
  // selects page 1.
  if (command >= static_cast<int32_t>(HostCommand::guidePage0) &&
      command <= static_cast<int32_t>(HostCommand::guidePage2)) {
    port_.event(kEventGuidePage, command - static_cast<int32_t>(HostCommand::guidePage0), 0);
    port_.renderCard(CardKind::guide);
    return;
  }
  const auto which = static_cast<HostCommand>(command);
  if (which != HostCommand::showProfile) {
    // Tested before the card is hidden, so a refused rename leaves it open.
    if (which == HostCommand::rename && port_.query(kQueryCanRename) <= 0) return;
    port_.hideCard(CardKind::profile);
  }
  if (editing()) setEditorOpen(false, false);
  switch (which) {
    case HostCommand::rename:
      port_.renameDragon();
      break;
    case HostCommand::claimGift:
      port_.claimGift();
      break;
    case HostCommand::showGuide:
      port_.showCard(CardKind::guide, screen, false);
      break;
    case HostCommand::quit:
      port_.quit();
      break;
    case HostCommand::showProfile:
      port_.showCard(CardKind::profile, screen, false);
      break;
    case HostCommand::giveEgg:
      port_.giveEgg(false);
      break;
    case HostCommand::recoverGive:
      port_.giveEgg(true);
      break;
    default:
      break;
  }
}

}  // namespace brisvale
