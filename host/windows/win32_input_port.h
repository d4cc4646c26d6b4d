/*
 * Connects the platform-neutral input logic to the running AppHost, so that logic can speak of
 * roles, card kinds and pixel points instead of HWNDs. Window procedures hold real handles and
 * message numbers; roleOf and pointerMessageOf translate these into the logic's terms, and
 * windowOf leads back.
 */
#pragma once

#include <windows.h>

#include <optional>

#include "host/desktop/input_machine.h"
#include "host/desktop/input_port.h"

namespace brisvale {

// Used only by reference here, so this header does not need app_host.h; the source file includes
// it for the members.
class AppHost;
struct CardWindow;

// The input logic's view of the running host: its core, windows and the
// system's pointer, key and focus state.
class Win32InputPort final : public InputPort {
 public:
  // The host is borrowed, not copied or owned, and must outlive the port.
  explicit Win32InputPort(AppHost& host) : host_(host) {}

  InputWindow roleOf(HWND window) const;
  HWND windowOf(InputWindow role) const;

  int32_t event(int32_t code, double a, double b) override;
  double query(int32_t code) override;
  int32_t hitTest(CardKind card, double x, double y) override;
  int64_t now() override;
  Modes modes() override;
  PixelSize dragSize() override;
  int64_t doubleClickTime() override;
  PixelRect workArea() override;
  double scale() override;
  bool ctrlDown() override;
  bool shiftDown() override;
  // None when the system cannot give the position; callers must not take that for (0, 0).
  std::optional<PixelPoint> cursor() override;
  bool eggMaskContains(PixelPoint screen) override;
  std::optional<PixelPoint> cardClientPoint(CardKind card, PixelPoint screen) override;
  double cardScale(CardKind card) override;
  int32_t hoveredItem(CardKind card) override;
  void setHoveredItem(CardKind card, int32_t item) override;
  void trackLeave(CardKind card) override;
  void dragCard(CardKind card, PixelPoint screen) override;
  void renderCard(CardKind card) override;
  void showCard(CardKind card, PixelPoint anchor, bool anchorIsHero) override;
  void hideCard(CardKind card) override;
  void setCapture(InputWindow window) override;
  bool holdsCapture(InputWindow window) override;
  void releaseCapture() override;
  // A window handle carried as a number; 0 means no window, which can happen while activation is
  // changing.
  ForeignWindow foregroundWindow() override;
  bool ownsWindow(ForeignWindow window) override;
  bool isWindow(ForeignWindow window) override;
  void setForeground(ForeignWindow window) override;
  void focusTools() override;
  void present() override;
  void setHidden(bool on) override;
  void saveNow() override;
  void showEggMenu(PixelPoint screen) override;
  void quit() override;
  void renameDragon() override;
  void claimGift() override;
  void giveEgg(bool recover) override;

 private:
  // Refers to the host's own card, so a hovered item set through it changes the host's state.
  CardWindow& card(CardKind kind);

  AppHost& host_;
};

// The pointer message for a window message, none for the others.
std::optional<PointerMessage> pointerMessageOf(UINT message);

}  // namespace brisvale
