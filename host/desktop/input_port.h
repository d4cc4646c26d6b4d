#pragma once

#include <cstdint>
#include <optional>

#include "host/desktop/card_placement.h"
#include "host/desktop/display_metrics.h"
#include "host/desktop/modes.h"

namespace brisvale {

// The host windows that take input, by role.
enum class InputWindow : int32_t { none, tools, hero, egg, profileCard, guideCard, other };

// A window of any process, for the focus given back after the editor; 0 none.
using ForeignWindow = uintptr_t;

// Everything the input logic asks of the core, the clock and the windows. The
// Windows host answers it with Win32 calls; tests answer it with a recording
// core and a fake clock.
class InputPort {
 public:
  virtual ~InputPort() = default;

  // The core.
  virtual int32_t event(int32_t code, double a, double b) = 0;
  virtual double query(int32_t code) = 0;
  virtual int32_t hitTest(CardKind card, double x, double y) = 0;

  // Steady-clock nanoseconds, the modes and the system's pointer settings.
  virtual int64_t now() = 0;
  virtual Modes modes() = 0;
  virtual PixelSize dragSize() = 0;
  virtual int64_t doubleClickTime() = 0;  // nanoseconds
  virtual PixelRect workArea() = 0;
  virtual double scale() = 0;
  virtual bool ctrlDown() = 0;
  virtual bool shiftDown() = 0;
  virtual std::optional<PixelPoint> cursor() = 0;

  // The hit windows and the cards.
  virtual bool eggMaskContains(PixelPoint screen) = 0;
  virtual std::optional<PixelPoint> cardClientPoint(CardKind card, PixelPoint screen) = 0;
  virtual double cardScale(CardKind card) = 0;
  virtual int32_t hoveredItem(CardKind card) = 0;
  virtual void setHoveredItem(CardKind card, int32_t item) = 0;
  virtual void trackLeave(CardKind card) = 0;
  // Lets the system move the card while the button stays down.
  virtual void dragCard(CardKind card, PixelPoint screen) = 0;
  virtual void renderCard(CardKind card) = 0;
  // The profile card next to the hero window, or at the point.
  virtual void showCard(CardKind card, PixelPoint anchor, bool anchorIsHero) = 0;
  virtual void hideCard(CardKind card) = 0;

  // The mouse capture.
  virtual void setCapture(InputWindow window) = 0;
  virtual bool holdsCapture(InputWindow window) = 0;
  virtual void releaseCapture() = 0;

  // The keyboard focus.
  virtual ForeignWindow foregroundWindow() = 0;
  virtual bool ownsWindow(ForeignWindow window) = 0;
  virtual bool isWindow(ForeignWindow window) = 0;
  virtual void setForeground(ForeignWindow window) = 0;
  // Brings the tools window to the top with the keyboard focus.
  virtual void focusTools() = 0;

  // The rest of the host.
  virtual void present() = 0;
  virtual void setHidden(bool on) = 0;
  virtual void saveNow() = 0;
  virtual void showEggMenu(PixelPoint screen) = 0;
  virtual void quit() = 0;
  virtual void renameDragon() = 0;
  virtual void claimGift() = 0;
  virtual void giveEgg(bool recover) = 0;
};

}  // namespace brisvale
