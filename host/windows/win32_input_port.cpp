/*
 * Answers the input logic's questions and carries out its orders by passing them to AppHost, the
 * core behind its bridge, or Win32. Roles and card kinds are turned into window handles from the
 * host's members at the time of the call; nothing is cached here. Several calls, such as dragCard
 * and focusTools, make the system send messages before they return, so window procedures can run
 * again in the middle of them. The quit request is posted instead.
 */
#include "host/windows/win32_input_port.h"

#include "host/canvas/hit_masks.h"
#include "host/windows/app_host.h"

namespace brisvale {

namespace {

HWND asWindow(ForeignWindow window) { return reinterpret_cast<HWND>(window); }

POINT asPoint(PixelPoint p) { return POINT{p.x, p.y}; }

}  // namespace

// A double click arrives as down, up, doubleClick, up, since WM_LBUTTONDBLCLK takes the place of
// the second down. The right button counts only on release; its down message gives none.
std::optional<PointerMessage> pointerMessageOf(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE:
      return PointerMessage::move;
    case WM_LBUTTONDOWN:
      return PointerMessage::down;
    case WM_LBUTTONUP:
      return PointerMessage::up;
    case WM_LBUTTONDBLCLK:
      return PointerMessage::doubleClick;
    case WM_RBUTTONUP:
      return PointerMessage::rightUp;
    case WM_MOUSELEAVE:
      return PointerMessage::leave;
    default:
      return std::nullopt;
  }
}

InputWindow Win32InputPort::roleOf(HWND window) const {
  // Must come first: a host window whose handle is null would otherwise match a null argument and
  // be given a role.
  if (window == nullptr) return InputWindow::none;
  if (window == host_.toolsWindow) return InputWindow::tools;
  if (window == host_.heroWindow) return InputWindow::hero;
  if (window == host_.eggWindow) return InputWindow::egg;
  if (window == host_.profileCard.window) return InputWindow::profileCard;
  if (window == host_.guideCard.window) return InputWindow::guideCard;
  return InputWindow::other;
}

// The inverse of roleOf for the five named windows. The roles none and other stand for no
// particular window and give null, which callers must expect.
HWND Win32InputPort::windowOf(InputWindow role) const {
  switch (role) {
    case InputWindow::tools:
      return host_.toolsWindow;
    case InputWindow::hero:
      return host_.heroWindow;
    case InputWindow::egg:
      return host_.eggWindow;
    case InputWindow::profileCard:
      return host_.profileCard.window;
    case InputWindow::guideCard:
      return host_.guideCard.window;
    case InputWindow::none:
    case InputWindow::other:
      break;
  }
  return nullptr;
}

CardWindow& Win32InputPort::card(CardKind kind) {
  return kind == CardKind::profile ? host_.profileCard : host_.guideCard;
}

int32_t Win32InputPort::event(int32_t code, double a, double b) {
  return callEvent(host_.bridge, code, a, b);
}

double Win32InputPort::query(int32_t code) { return host_.query(code); }

int32_t Win32InputPort::hitTest(CardKind card, double x, double y) {
  return host_.bridge.core().hitTest(static_cast<int32_t>(card), x, y);
}

int64_t Win32InputPort::now() { return steadyNow(); }

Modes Win32InputPort::modes() { return host_.modes(); }

PixelSize Win32InputPort::dragSize() {
  return {GetSystemMetrics(SM_CXDRAG), GetSystemMetrics(SM_CYDRAG)};
}

// Milliseconds to nanoseconds: 500 becomes 500,000,000. The value is widened first because 5000 ms
// would already overflow 32 bits.
int64_t Win32InputPort::doubleClickTime() { return int64_t{GetDoubleClickTime()} * 1'000'000; }

PixelRect Win32InputPort::workArea() { return host_.workArea; }

double Win32InputPort::scale() { return host_.scale; }

// The high bit of the result is its sign. The state is that of the last message taken from the
// queue, so it matches the input being handled rather than the key at this instant.
bool Win32InputPort::ctrlDown() { return GetKeyState(VK_CONTROL) < 0; }

bool Win32InputPort::shiftDown() { return GetKeyState(VK_SHIFT) < 0; }

std::optional<PixelPoint> Win32InputPort::cursor() {
  POINT p{};
  if (!GetCursorPos(&p)) return std::nullopt;
  return PixelPoint{p.x, p.y};
}

// The mask is addressed from the scene's origin: with the origin at (1000, 600), the screen point
// (1210, 640) tests (210, 40).
bool Win32InputPort::eggMaskContains(PixelPoint screen) {
  const POINT origin = host_.sceneOrigin();
  return maskContains(host_.eggSurface, screen.x - origin.x, screen.y - origin.y);
}

// The result is not clipped to the card; a point left of or above it comes back negative.
std::optional<PixelPoint> Win32InputPort::cardClientPoint(CardKind kind, PixelPoint screen) {
  POINT p = asPoint(screen);
  if (!ScreenToClient(card(kind).window, &p)) return std::nullopt;
  return PixelPoint{p.x, p.y};
}

double Win32InputPort::cardScale(CardKind kind) { return card(kind).cardScale; }

int32_t Win32InputPort::hoveredItem(CardKind kind) { return card(kind).hoveredItem; }

void Win32InputPort::setHoveredItem(CardKind kind, int32_t item) { card(kind).hoveredItem = item; }

// One request yields one WM_MOUSELEAVE and then lapses, so it must be made again when the pointer
// returns.
void Win32InputPort::trackLeave(CardKind kind) {
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = card(kind).window;
  TrackMouseEvent(&track);
}

// HTCAPTION makes the system treat the press as one on a title bar. Coordinates travel as 16-bit
// words: an x of -20 is packed as 65516 and read back as signed.
void Win32InputPort::dragCard(CardKind kind, PixelPoint screen) {
  // The system's move loop runs until the button goes up.
  SendMessageW(card(kind).window, WM_NCLBUTTONDOWN, HTCAPTION,
               MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}

void Win32InputPort::renderCard(CardKind kind) { host_.renderCard(card(kind), std::nullopt); }

void Win32InputPort::showCard(CardKind kind, PixelPoint anchor, bool anchorIsHero) {
  host_.showCard(card(kind), asPoint(anchor), anchorIsHero ? host_.heroWindow : nullptr);
}

void Win32InputPort::hideCard(CardKind kind) { host_.hideCard(card(kind)); }

void Win32InputPort::setCapture(InputWindow window) { SetCapture(windowOf(window)); }

bool Win32InputPort::holdsCapture(InputWindow window) {
  HWND handle = windowOf(window);
  // GetCapture gives null when no window of this thread has the capture, so without the null test
  // the role none would seem to hold it.
  return handle != nullptr && GetCapture() == handle;
}

void Win32InputPort::releaseCapture() { ReleaseCapture(); }

ForeignWindow Win32InputPort::foregroundWindow() {
  return reinterpret_cast<ForeignWindow>(GetForegroundWindow());
}

// Ownership goes by process, so the program's own dialogs and menus count too, though roleOf calls
// them other. A handle whose window is gone gives thread 0 and hence false.
bool Win32InputPort::ownsWindow(ForeignWindow window) {
  DWORD process = 0;
  if (window == 0 || GetWindowThreadProcessId(asWindow(window), &process) == 0) return false;
  return process == GetCurrentProcessId();
}

bool Win32InputPort::isWindow(ForeignWindow window) { return IsWindow(asWindow(window)) != 0; }

void Win32InputPort::setForeground(ForeignWindow window) { SetForegroundWindow(asWindow(window)); }

void Win32InputPort::focusTools() {
  // Shown and raised first, in place and at its size, so that the window is visible when it is
  // given the foreground and the keyboard focus.
  SetWindowPos(host_.toolsWindow, HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(host_.toolsWindow);
  SetFocus(host_.toolsWindow);
}

void Win32InputPort::present() { host_.present(); }

void Win32InputPort::setHidden(bool on) { host_.setHidden(on); }

void Win32InputPort::saveNow() { host_.saveNow(false); }

void Win32InputPort::showEggMenu(PixelPoint screen) { host_.showEggMenu(asPoint(screen)); }

// Posted rather than sent, so the input event being handled finishes before the controller window
// sees the close.
void Win32InputPort::quit() { PostMessageW(host_.controllerWindow, WM_CLOSE, 0, 0); }

void Win32InputPort::renameDragon() { host_.renameDragon(); }

void Win32InputPort::claimGift() { host_.claimGift(std::wstring()); }

void Win32InputPort::giveEgg(bool recover) { host_.giveEgg(recover); }

}  // namespace brisvale
