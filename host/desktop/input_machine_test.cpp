/*
 * Drives the input state machine with mouse, card, key and command calls and checks what it asks
 * of the core and the windows. A recording port stands in for both: it answers queries from fields
 * the tests set and writes most requests as short text lines into one log. A typical test arranges
 * those fields, feeds input, then compares the log and the machine's press() state. Order in the
 * log matters, because many tests compare the whole sequence. Time passes only when a test changes
 * the fake clock, so holds need no waiting.
 */
#include "host/desktop/input_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/desktop/core_codes.h"

namespace brisvale {
namespace {

const char* nameOf(InputWindow window) {
  // The switch has no default, so compilers that check enum coverage can warn when a new window
  // role gets no name here. The "?" after it is reached only by a value outside the enumerators.
  switch (window) {
    case InputWindow::none:
      return "none";
    case InputWindow::tools:
      return "tools";
    case InputWindow::hero:
      return "hero";
    case InputWindow::egg:
      return "egg";
    case InputWindow::profileCard:
      return "profile";
    case InputWindow::guideCard:
      return "guide";
    case InputWindow::other:
      return "other";
  }
  return "?";
}

const char* nameOf(CardKind card) { return card == CardKind::profile ? "profile" : "guide"; }

// Appends in place: mingw's optimiser warns wrongly about "text" + string.
std::string joined(const char* head, const std::string& tail) {
  std::string line = head;
  line.append(tail);
  return line;
}

// A core that answers queries from a table and records every event, with a
// fake clock and windows that record what the host was asked to do.
class RecordingPort final : public InputPort {
 public:
  // The one shared record, in call order. Tests clear it after their setup so that exact
  // comparisons cover only the step under test.
  std::vector<std::string> log;
  // A code with no entry answers 0, so a test enables a state by adding an entry. The hero id
  // starts at 7, which is why the transformation test later expects "e10 7,0".
  std::map<int32_t, double> queries{{kQueryHeroId, 7}};
  // The status of each event; the default accepts and follows the editor.
  std::function<int32_t(int32_t, double, double)> onEvent;
  int32_t hit = 0;  // the card element under any point on a card
  // Nanoseconds, starting above zero so that a deadline computed from it differs from the 0 that
  // tests expect in holdUntil when nothing is held.
  int64_t clock = 1'000'000'000;
  Modes hostModes;
  bool ctrl = false;
  bool shift = false;
  std::optional<PixelPoint> cursorAt = PixelPoint{50, 50};
  bool eggUnder = false;
  // Changed by setCapture and releaseCapture, but tests also write it directly to imitate the
  // system taking the capture away without the machine asking.
  InputWindow systemCapture = InputWindow::none;
  ForeignWindow foreground = 0;
  // Ids 1 and 2 count as the host's own windows. 90 appears only among the live windows, so it
  // plays the part of another program that can be given the focus.
  std::set<ForeignWindow> ownWindows{1, 2};
  std::set<ForeignWindow> liveWindows{1, 2, 90};
  int32_t hovered[3] = {0, 0, 0};

  void note(const std::string& line) { log.push_back(line); }
  bool logged(const std::string& line) const {
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  bool anyEvent(int32_t code) const {
    // The blank after the number keeps codes apart: the prefix "e1 " does not match a line such as
    // "e11 0,0".
    const std::string prefix = joined("e", std::to_string(code)).append(" ");
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }

  int32_t event(int32_t code, double a, double b) override {
    char line[64];
    // Both values print with %g, so whole numbers carry no decimals: code 4 with 55 and 55 becomes
    // "e4 55,55", and half a hold appears as "e11 0.5,0". Expected strings must use this form.
    std::snprintf(line, sizeof line, "e%d %g,%g", code, a, b);
    note(line);
    // The event is already logged here, so refused events show up too. A handler set by a test
    // replaces the default below completely, including the update of kQueryEditing, so a test that
    // needs that state to change must do it in its own handler.
    if (onEvent) return onEvent(code, a, b);
    if (code == kEventEditor) queries[kQueryEditing] = a;
    return 1;
  }
  double query(int32_t code) override {
    // Uses find rather than the index operator, so that asking for an unknown code leaves the
    // table as the test set it up.
    auto found = queries.find(code);
    return found == queries.end() ? 0 : found->second;
  }
  // The point (-1, -1) counts as off the card and hits element 0, whatever hit says. Every other
  // point lands on hit, so tests choose the element by setting that field and not by coordinates.
  int32_t hitTest(CardKind, double x, double y) override { return x == -1 && y == -1 ? 0 : hit; }
  int64_t now() override { return clock; }
  Modes modes() override { return hostModes; }
  // Pointer travel is measured against this: the click test strays 3 pixels each way and stays a
  // click, while the drag test moves 10 and becomes a drag.
  PixelSize dragSize() override { return {4, 4}; }
  int64_t doubleClickTime() override { return 500'000'000; }
  // Together with the scale of 2 below this fixes the world coordinates: x is halved, and y counts
  // upwards from the bottom edge at 800. Pixel (110, 690) becomes (110 / 2, (800 - 690) / 2) =
  // (55, 55).
  PixelRect workArea() override { return {0, 0, 1000, 800}; }
  double scale() override { return 2; }
  bool ctrlDown() override { return ctrl; }
  bool shiftDown() override { return shift; }
  std::optional<PixelPoint> cursor() override { return cursorAt; }
  bool eggMaskContains(PixelPoint) override { return eggUnder; }
  std::optional<PixelPoint> cardClientPoint(CardKind, PixelPoint screen) override {
    // A fixed offset is enough here, as hitTest ignores the exact place: the default cursor (50,
    // 50) becomes (40, 40), which is still on the card.
    return PixelPoint{screen.x - 10, screen.y - 10};
  }
  double cardScale(CardKind) override { return 1; }
  int32_t hoveredItem(CardKind card) override { return hovered[static_cast<int>(card)]; }
  void setHoveredItem(CardKind card, int32_t item) override {
    hovered[static_cast<int>(card)] = item;
  }
  void trackLeave(CardKind) override {}
  void dragCard(CardKind card, PixelPoint) override { note(joined("drag card ", nameOf(card))); }
  void renderCard(CardKind card) override { note(joined("render ", nameOf(card))); }
  // The suffix " at hero" tells a card opened next to the hero from one opened at a point. A check
  // for plain "show profile" therefore does not match the hero case, since logged() compares whole
  // lines.
  void showCard(CardKind card, PixelPoint, bool anchorIsHero) override {
    note(joined("show ", nameOf(card)).append(anchorIsHero ? " at hero" : ""));
  }
  void hideCard(CardKind card) override { note(joined("hide ", nameOf(card))); }
  void setCapture(InputWindow window) override {
    systemCapture = window;
    note(joined("capture ", nameOf(window)));
  }
  bool holdsCapture(InputWindow window) override { return systemCapture == window; }
  void releaseCapture() override {
    systemCapture = InputWindow::none;
    note("release capture");
  }
  ForeignWindow foregroundWindow() override { return foreground; }
  bool ownsWindow(ForeignWindow window) override { return ownWindows.count(window) != 0; }
  bool isWindow(ForeignWindow window) override { return liveWindows.count(window) != 0; }
  void setForeground(ForeignWindow window) override {
    foreground = window;
    note(joined("foreground ", std::to_string(window)));
  }
  // Makes own window 1 the foreground, as opening the editor would, so a later "foreground 90"
  // line can only come from a deliberate setForeground call.
  void focusTools() override {
    foreground = 1;
    note("focus tools");
  }
  void present() override { note("present"); }
  // Writes the mode back, so that the next modes() call sees the change and a toggle or a reveal
  // acts on current state.
  void setHidden(bool on) override {
    hostModes.hidden = on;
    note(on ? "hidden on" : "hidden off");
  }
  void saveNow() override { note("save"); }
  void showEggMenu(PixelPoint) override { note("egg menu"); }
  void quit() override { note("quit"); }
  void renameDragon() override { note("rename"); }
  void claimGift() override { note("claim gift"); }
  void giveEgg(bool recover) override { note(recover ? "recover give" : "give egg"); }
};

// GoogleTest builds a new fixture for each test, so port and machine start fresh. Table tests make
// their own pair inside the loop instead, because one fixture would carry presses, captures and
// log lines from case to case.
class InputMachineTest : public ::testing::Test {
 protected:
  // Must stay declared before the machine: members are initialised in declaration order, and the
  // machine is constructed from this port.
  RecordingPort port;
  InputMachine input{port};

  void world(InputWindow window, PointerMessage message, PixelPoint p) {
    input.onWorldMouse(window, message, p);
  }
  void card(PointerMessage message, int32_t element, CardKind kind = CardKind::profile) {
    // The element stays set after the call, so a following updateHold finds the cursor over the
    // same element until another card() call changes it.
    port.hit = element;
    input.onCardMouse(kind, message, {60, 60});
  }
  // Puts the core into editing without going through setEditorOpen, so no window is remembered for
  // the focus and no opening lines remain in the log. Tests of the focus open the editor through
  // the machine instead.
  void openEditor() {
    port.queries[kQueryEditing] = 1;
    port.log.clear();
  }
};

TEST_F(InputMachineTest, ClickOnTheHeroInsideTheDragRectangleSendsNothing) {
  world(InputWindow::hero, PointerMessage::down, {100, 700});
  EXPECT_TRUE(input.press().heroPressed);
  // The press holds the world for one double-click time: 1,000,000,000 + 500,000,000 =
  // 1,500,000,000 on the fake clock.
  EXPECT_EQ(input.press().holdUntil, port.clock + 500'000'000);
  EXPECT_EQ(port.systemCapture, InputWindow::hero);
  world(InputWindow::hero, PointerMessage::move, {103, 697});
  world(InputWindow::hero, PointerMessage::up, {103, 703});
  // No press, move or release event may appear: a press on the hero is kept back until the pointer
  // leaves the drag rectangle. "e11 0,0" resets the hold progress whenever the capture is given
  // up.
  const std::vector<std::string> expected{"capture hero", "e11 0,0", "release capture"};
  EXPECT_EQ(port.log, expected);
  EXPECT_FALSE(input.press().heroPressed);
  EXPECT_EQ(input.press().captureWindow, InputWindow::none);
  // The world stays held for the double-click time after the click.
  EXPECT_GT(input.press().holdUntil, 0);
}

TEST_F(InputMachineTest, DoubleClickOnTheHeroOpensTheProfileCard) {
  world(InputWindow::hero, PointerMessage::down, {100, 700});
  world(InputWindow::hero, PointerMessage::up, {100, 700});
  world(InputWindow::hero, PointerMessage::doubleClick, {101, 700});
  world(InputWindow::hero, PointerMessage::up, {101, 700});
  EXPECT_TRUE(port.logged("show profile at hero"));
  // The second press settles the question the hold was waiting for, so the world runs on at once
  // instead of at the deadline.
  EXPECT_EQ(input.press().holdUntil, 0);
  for (int32_t code : {kEventPress, kEventPressEgg, kEventMove, kEventRelease}) {
    EXPECT_FALSE(port.anyEvent(code)) << code;
  }
}

// The core hears of the press only once the drag starts, and then at the place where the button
// went down. Sending the current pointer position instead would make the hero jump by the distance
// already travelled.
TEST_F(InputMachineTest, DragOfTheHeroBeginsAtThePressPoint) {
  world(InputWindow::hero, PointerMessage::down, {100, 700});
  port.log.clear();
  world(InputWindow::hero, PointerMessage::move, {110, 690});
  // Scale 2, work area bottom 800: (100, 700) is (50, 50).
  std::vector<std::string> expected{"e2 50,50", "e4 55,55"};
  EXPECT_EQ(port.log, expected);
  EXPECT_EQ(input.press().holdUntil, 0);
  EXPECT_FALSE(input.press().heroPressed);
  port.log.clear();
  world(InputWindow::hero, PointerMessage::move, {120, 690});
  world(InputWindow::hero, PointerMessage::up, {130, 700});
  // Release comes first, then the hold reset and the capture, and one present at the end shows the
  // result. (130, 700) is (65, 50) in world units.
  expected = {"e4 60,55", "e5 65,50", "e11 0,0", "release capture", "present"};
  EXPECT_EQ(port.log, expected);
}

TEST_F(InputMachineTest, RefusedPressesEndThePress) {
  // The core answers 0 to the press only. The pointer then travels 100 pixels, so the delayed
  // press does go out, is refused, and must take the capture taken at button down with it.
  port.onEvent = [](int32_t code, double, double) { return code == kEventPress ? 0 : 1; };
  world(InputWindow::hero, PointerMessage::down, {100, 700});
  world(InputWindow::hero, PointerMessage::move, {200, 700});
  EXPECT_FALSE(port.anyEvent(kEventMove));
  EXPECT_EQ(input.press().captureWindow, InputWindow::none);
  EXPECT_EQ(port.systemCapture, InputWindow::none);
  port.log.clear();
  // A refused press on the egg takes no capture either.
  port.queries[kQueryBusy] = 1;
  port.onEvent = [](int32_t, double, double) { return 0; };
  world(InputWindow::egg, PointerMessage::down, {100, 700});
  const std::vector<std::string> expected{"e3 50,50"};
  EXPECT_EQ(port.log, expected);
}

TEST_F(InputMachineTest, EggPressTakesTheCaptureWhenTheCoreIsBusy) {
  port.eggUnder = true;
  port.queries[kQueryBusy] = 1;
  // The egg lies in front of the hero.
  world(InputWindow::hero, PointerMessage::down, {100, 700});
  // The message arrived at the hero window, so that window takes the capture although the press
  // belongs to the egg. Unlike a hero press, an egg press goes to the core at once.
  const std::vector<std::string> expected{"e3 50,50", "capture hero", "present"};
  EXPECT_EQ(port.log, expected);
  EXPECT_FALSE(input.press().heroPressed);
}

TEST_F(InputMachineTest, RightClickDuringADragCancelsFirst) {
  struct Case {
    const char* name;
    bool eggUnder;
    std::string after;
  };
  const Case cases[] = {{"over the egg", true, "egg menu"}, {"over the hero", false, "e0 1,0"}};
  for (const Case& c : cases) {
    RecordingPort fresh;
    InputMachine machine{fresh};
    machine.onWorldMouse(InputWindow::hero, PointerMessage::down, {100, 700});
    machine.onWorldMouse(InputWindow::hero, PointerMessage::move, {150, 700});
    // Set only after the drag has begun. With the egg under the pointer from the start, the button
    // down would have been an egg press and no hero drag would exist to cancel.
    fresh.eggUnder = c.eggUnder;
    fresh.log.clear();
    machine.onWorldMouse(InputWindow::hero, PointerMessage::rightUp, {150, 700});
    // Stops the test before the next line would form an iterator past the end of a shorter log.
    // The fourth line is the least that the menu or the editor must add after the three cancelling
    // ones.
    ASSERT_GE(fresh.log.size(), 4u) << c.name;
    const std::vector<std::string> first(fresh.log.begin(), fresh.log.begin() + 3);
    const std::vector<std::string> cancel{"e11 0,0", "release capture", "e1 0,0"};
    EXPECT_EQ(first, cancel) << c.name;
    EXPECT_TRUE(fresh.logged(c.after)) << c.name;
    EXPECT_EQ(machine.press().captureWindow, InputWindow::none) << c.name;
  }
}

TEST_F(InputMachineTest, RightClickTogglesTheEditorAndGivesTheFocusBack) {
  port.foreground = 90;  // another program had the focus
  world(InputWindow::hero, PointerMessage::rightUp, {100, 700});
  EXPECT_TRUE(port.logged("focus tools"));
  EXPECT_TRUE(port.logged("hide profile"));
  EXPECT_TRUE(port.logged("hide guide"));
  // Remembered before the tools window takes the focus; read afterwards, the foreground would
  // already be the host's own window 1.
  EXPECT_EQ(input.press().focusBeforeEditor, 90u);
  EXPECT_EQ(port.query(kQueryEditing), 1);
  // The hero window takes no input while editing; the tools window does.
  port.log.clear();
  world(InputWindow::hero, PointerMessage::rightUp, {100, 700});
  EXPECT_TRUE(port.log.empty());
  world(InputWindow::tools, PointerMessage::rightUp, {100, 700});
  EXPECT_TRUE(port.logged("e0 0,0"));
  EXPECT_TRUE(port.logged("foreground 90"));
  EXPECT_EQ(input.press().focusBeforeEditor, 0u);
}

// Two separate checks are covered. Opening remembers a window only if it exists as a foreground
// and is not our own; closing hands the focus over only if asked to and if the window is still
// alive. The memory is emptied on closing in all five cases, so a stale id cannot be used by a
// later close.
TEST_F(InputMachineTest, FocusIsGivenBackOnlyToAForeignLiveWindow) {
  struct Case {
    const char* name;
    ForeignWindow before;
    bool restore;
    bool stillThere;
    ForeignWindow remembered;
    bool givenBack;
  };
  const Case cases[] = {
      {"another program", 90, true, true, 90, true},
      {"our own window", 2, true, true, 0, false},
      {"nothing had the focus", 0, true, true, 0, false},
      {"closing without giving it back", 90, false, true, 90, false},
      {"the window went away", 90, true, false, 90, false},
  };
  for (const Case& c : cases) {
    RecordingPort fresh;
    InputMachine machine{fresh};
    fresh.foreground = c.before;
    // The window is already gone when the editor opens and is still remembered as 90, which shows
    // that liveness is tested on the way back and not when remembering.
    if (!c.stillThere) fresh.liveWindows.erase(c.before);
    machine.setEditorOpen(true, true);
    EXPECT_EQ(machine.press().focusBeforeEditor, c.remembered) << c.name;
    machine.setEditorOpen(false, c.restore);
    EXPECT_EQ(fresh.logged(joined("foreground ", std::to_string(c.before))), c.givenBack) << c.name;
    EXPECT_EQ(machine.press().focusBeforeEditor, 0u) << c.name;
  }
}

TEST_F(InputMachineTest, EditorDoesNotOpenDuringATransformation) {
  port.queries[kQueryTransforming] = 1;
  input.setEditorOpen(true, true);
  // An empty log means the refusal comes before any side effect: no card is hidden and the focus
  // does not move.
  EXPECT_TRUE(port.log.empty());
}

TEST_F(InputMachineTest, ToolbarPressTakesNoCaptureAndStrokesDo) {
  openEditor();
  world(InputWindow::tools, PointerMessage::down, {100, 700});
  // After an accepted press the machine asks whether the core is busy. Here the answer is 0, so
  // the press was a plain button click and there is nothing to follow until a release.
  std::vector<std::string> expected{"e2 50,50", "present"};
  EXPECT_EQ(port.log, expected);
  EXPECT_EQ(input.press().captureWindow, InputWindow::none);
  // Without a press, moves are the toolbar's hover.
  port.log.clear();
  world(InputWindow::tools, PointerMessage::move, {104, 700});
  expected = {"e12 52,50"};
  EXPECT_EQ(port.log, expected);
  // A press that begins a stroke holds the capture until the release.
  port.log.clear();
  // Busy now answers 1, so the same press counts as a stroke. The moves that were hover events
  // above (e12) become drag events (e4) while the capture is held.
  port.queries[kQueryBusy] = 1;
  world(InputWindow::tools, PointerMessage::down, {100, 700});
  world(InputWindow::tools, PointerMessage::move, {104, 700});
  world(InputWindow::tools, PointerMessage::up, {108, 700});
  expected = {"e2 50,50", "capture tools", "present",         "e4 52,50",
              "e5 54,50", "e11 0,0",       "release capture", "present"};
  EXPECT_EQ(port.log, expected);
}

TEST_F(InputMachineTest, DoneButtonClosesTheEditorWithTheFocusGivenBack) {
  port.foreground = 90;
  input.setEditorOpen(true, true);
  port.log.clear();
  // Imitates a core that leaves editing by itself during the press. The handler replaces the
  // port's default, so it also has to clear kQueryEditing for the closing event.
  port.onEvent = [&](int32_t code, double a, double) {
    if (code == kEventPress || (code == kEventEditor && a == 0)) port.queries[kQueryEditing] = 0;
    return 1;
  };
  world(InputWindow::tools, PointerMessage::down, {100, 700});
  // The machine has to notice after the press that editing ended and run the full closing
  // sequence, with the focus handed back last. No "capture tools" line may appear, as a capture
  // taken now would outlive the editor.
  const std::vector<std::string> expected{"e2 50,50", "e11 0,0", "e1 0,0",
                                          "e0 0,0",   "present", "foreground 90"};
  EXPECT_EQ(port.log, expected);
  EXPECT_EQ(input.press().captureWindow, InputWindow::none);
}

TEST_F(InputMachineTest, WorldInputIsDroppedWhileHeldBack) {
  struct Case {
    const char* name;
    Modes modes;
    bool transforming;
  };
  // Modes::stopped() covers suspended, locked and modal but not hidden, so hidden needs its own
  // case. The transformation is no mode at all but a core query, with every mode off.
  const Case cases[] = {
      {"hidden", {.hidden = true}, false}, {"suspended", {.suspended = true}, false},
      {"locked", {.locked = true}, false}, {"modal", {.modal = true}, false},
      {"transforming", {}, true},
  };
  for (const Case& c : cases) {
    RecordingPort fresh;
    InputMachine machine{fresh};
    fresh.hostModes = c.modes;
    fresh.queries[kQueryTransforming] = c.transforming ? 1 : 0;
    for (PointerMessage m : {PointerMessage::down, PointerMessage::move, PointerMessage::up,
                             PointerMessage::doubleClick, PointerMessage::rightUp}) {
      machine.onWorldMouse(InputWindow::hero, m, {100, 700});
    }
    EXPECT_TRUE(fresh.log.empty()) << c.name;
  }
}

TEST_F(InputMachineTest, AnotherWindowsCaptureKeepsThisWindowOut) {
  port.queries[kQueryBusy] = 1;
  world(InputWindow::egg, PointerMessage::down, {100, 700});
  port.log.clear();
  world(InputWindow::hero, PointerMessage::move, {120, 700});
  world(InputWindow::hero, PointerMessage::up, {120, 700});
  EXPECT_TRUE(port.log.empty());
  // The egg window's press must survive the stray messages: the hero window's button up may not
  // end a press that it does not own.
  EXPECT_EQ(input.press().captureWindow, InputWindow::egg);
}

TEST_F(InputMachineTest, CardElementsActOnReleaseOverThePressedElement) {
  struct Case {
    const char* name;
    CardKind kind;
    int32_t pressed;
    int32_t released;
    std::string action;  // empty: no action at all
  };
  // An element acts only when pressed and released on the same number, like an ordinary button.
  // Pressing 7 and releasing on 4 must trigger neither the close button nor the guide row, and 0
  // stands for no element.
  const Case cases[] = {
      {"close button", CardKind::profile, 7, 7, "hide profile"},
      {"close button of the guide", CardKind::guide, 7, 7, "hide guide"},
      {"guide row", CardKind::profile, 4, 4, "show guide"},
      {"quit row", CardKind::profile, 6, 6, "quit"},
      {"guide tab", CardKind::guide, 10, 10, "e13 1,0"},
      {"released over another element", CardKind::profile, 7, 4, ""},
      {"released beside every element", CardKind::profile, 6, 0, ""},
  };
  for (const Case& c : cases) {
    RecordingPort fresh;
    InputMachine machine{fresh};
    fresh.hit = c.pressed;
    machine.onCardMouse(c.kind, PointerMessage::down, {60, 60});
    EXPECT_EQ(fresh.systemCapture,
              c.kind == CardKind::profile ? InputWindow::profileCard : InputWindow::guideCard)
        << c.name;
    fresh.hit = c.released;
    fresh.log.clear();
    machine.onCardMouse(c.kind, PointerMessage::up, {60, 60});
    EXPECT_EQ(fresh.systemCapture, InputWindow::none) << c.name;
    std::vector<std::string> actions;
    for (const std::string& line : fresh.log) {
      // The hold reset, the release of the capture and redraws accompany ordinary releases, so
      // they are dropped here and only real actions are compared.
      if (line != "e11 0,0" && line != "release capture" && line.rfind("render", 0) != 0) {
        actions.push_back(line);
      }
    }
    if (c.action.empty()) {
      // The message after the check is evaluated only on failure, that is, when the list has an
      // entry, so front() is not called on an empty list.
      EXPECT_TRUE(actions.empty()) << c.name << ": " << actions.front();
    } else {
      EXPECT_NE(std::find(actions.begin(), actions.end(), c.action), actions.end()) << c.name;
    }
  }
}

TEST_F(InputMachineTest, HeaderBandLetsTheSystemMoveTheGuideCard) {
  card(PointerMessage::down, 8, CardKind::guide);
  EXPECT_TRUE(port.logged("drag card guide"));
  // The port's dragCard lets the system follow the button, so the machine must not hold a capture
  // of its own that would compete with it.
  EXPECT_EQ(input.press().captureWindow, InputWindow::none);
}

// The rename happens on the release of the second press, not on the press itself. The hero id is
// compared between the two, so a change from 7 to 8 while the button is down renames nobody, and
// the core's permission is needed as well.
TEST_F(InputMachineTest, NameReactsToTheSecondPressOfTheSameHero) {
  struct Case {
    const char* name;
    bool doubleClick;
    double idAtRelease;
    double canRename;
    bool renames;
  };
  const Case cases[] = {
      {"double click", true, 7, 1, true},
      {"single press", false, 7, 1, false},
      {"another hero by the release", true, 8, 1, false},
      {"renaming not allowed", true, 7, 0, false},
  };
  for (const Case& c : cases) {
    RecordingPort fresh;
    InputMachine machine{fresh};
    fresh.hit = 2;
    fresh.queries[kQueryCanRename] = c.canRename;
    machine.onCardMouse(CardKind::profile, PointerMessage::down, {60, 60});
    machine.onCardMouse(CardKind::profile, PointerMessage::up, {60, 60});
    if (c.doubleClick) {
      machine.onCardMouse(CardKind::profile, PointerMessage::doubleClick, {60, 60});
      fresh.queries[kQueryHeroId] = c.idAtRelease;
      machine.onCardMouse(CardKind::profile, PointerMessage::up, {60, 60});
    }
    EXPECT_EQ(fresh.logged("rename"), c.renames) << c.name;
    EXPECT_EQ(fresh.logged("hide profile"), c.renames) << c.name;
    EXPECT_EQ(fresh.systemCapture, InputWindow::none) << c.name;
  }
}

TEST_F(InputMachineTest, LeavingThePortraitEndsTheHold) {
  // Holding the portrait counts only while the core says a transformation is possible, so the hold
  // tests set this first.
  port.queries[kQueryCanTransform] = 1;
  card(PointerMessage::down, 1);
  port.clock += 500'000'000;
  input.updateHold();
  EXPECT_TRUE(port.anyEvent(kEventHoldProgress));
  port.log.clear();
  card(PointerMessage::move, 4);
  // Sliding off ends the hold for good: progress returns to zero, the capture goes and the card is
  // redrawn. The two further seconds below would be enough to finish a hold that had merely been
  // paused.
  const std::vector<std::string> expected{"e11 0,0", "release capture", "render profile"};
  EXPECT_EQ(port.log, expected);
  port.clock += 2'000'000'000;
  input.updateHold();
  card(PointerMessage::up, 4);
  EXPECT_FALSE(port.anyEvent(kEventTransform));
}

TEST_F(InputMachineTest, PortraitHeldToTheEndTransformsAndSaves) {
  port.queries[kQueryCanTransform] = 1;
  port.hostModes.hidden = true;
  card(PointerMessage::down, 1);
  port.log.clear();
  port.clock += 575'000'000;
  input.updateHold();
  // 575,000,000 ns gives a progress of 0.5, so a full hold lasts 1,150,000,000 ns. The second
  // equal step reaches exactly 1.
  std::vector<std::string> expected{"e11 0.5,0"};
  EXPECT_EQ(port.log, expected);
  port.log.clear();
  port.clock += 575'000'000;
  input.updateHold();
  // The order is the point: the hold is cleaned up first, the hidden scene is shown before the
  // transformation starts, and saving comes after the core has accepted it. The event carries the
  // hero id, 7.
  expected = {"e11 1,0", "e11 0,0", "release capture", "hidden off", "e10 7,0", "save"};
  EXPECT_EQ(port.log, expected);
  EXPECT_EQ(input.press().pressedCardItem, 0);
  // A refused transformation saves nothing.
  port.onEvent = [](int32_t code, double, double) { return code == kEventTransform ? 0 : 1; };
  card(PointerMessage::down, 1);
  port.clock += 2'000'000'000;
  port.log.clear();
  input.updateHold();
  EXPECT_TRUE(port.anyEvent(kEventTransform));
  EXPECT_FALSE(port.logged("save"));
}

TEST_F(InputMachineTest, HoldEndsWhenItsConditionsFail) {
  struct Case {
    const char* name;
    std::function<void(RecordingPort&)> change;
  };
  // Each change breaks one condition that updateHold must look at again on every call, since none
  // of them reaches the machine as a mouse message.
  const Case cases[] = {
      {"capture lost", [](RecordingPort& p) { p.systemCapture = InputWindow::none; }},
      {"hold no longer available", [](RecordingPort& p) { p.queries[kQueryCanTransform] = 0; }},
      {"another hero", [](RecordingPort& p) { p.queries[kQueryHeroId] = 9; }},
      {"cursor unreadable", [](RecordingPort& p) { p.cursorAt.reset(); }},
      {"cursor off the portrait", [](RecordingPort& p) { p.hit = 4; }},
  };
  for (const Case& c : cases) {
    RecordingPort fresh;
    InputMachine machine{fresh};
    fresh.queries[kQueryCanTransform] = 1;
    fresh.hit = 1;
    machine.onCardMouse(CardKind::profile, PointerMessage::down, {60, 60});
    c.change(fresh);
    // Well beyond the 1.15 seconds of a full hold, so a missed condition would show up as a
    // transformation and not just as more progress.
    fresh.clock += 2'000'000'000;
    fresh.log.clear();
    machine.updateHold();
    EXPECT_EQ(fresh.log.front(), "e11 0,0") << c.name;
    EXPECT_EQ(machine.press().pressedCardItem, 0) << c.name;
    EXPECT_FALSE(fresh.anyEvent(kEventTransform)) << c.name;
  }
}

TEST_F(InputMachineTest, CardInputIsDroppedWhileModalSuspendedOrLocked) {
  // Hidden is left out on purpose of this list: the portrait test runs a whole hold with the scene
  // hidden, so cards must keep working in that mode.
  for (Modes modes : {Modes{.suspended = true}, Modes{.locked = true}, Modes{.modal = true}}) {
    RecordingPort fresh;
    InputMachine machine{fresh};
    fresh.hostModes = modes;
    // Element 7 is the close button, so input that slipped through would leave "hide profile" in
    // the log.
    fresh.hit = 7;
    machine.onCardMouse(CardKind::profile, PointerMessage::down, {60, 60});
    machine.onCardMouse(CardKind::profile, PointerMessage::up, {60, 60});
    EXPECT_FALSE(machine.onKeyDown(InputWindow::profileCard, kKeyEscape));
    machine.runCommand(static_cast<int32_t>(HostCommand::quit), {0, 0});
    EXPECT_TRUE(fresh.log.empty());
  }
}

TEST_F(InputMachineTest, KeyTable) {
  struct Case {
    const char* name;
    InputWindow window;
    int32_t key;
    bool ctrl;
    bool shift;
    bool editing;
    bool handled;
    std::vector<std::string> wanted;  // in the log, in this order
  };
  const InputWindow tools = InputWindow::tools;
  const InputWindow profile = InputWindow::profileCard;
  const InputWindow guide = InputWindow::guideCard;
  // The digits 1 to 5 choose brushes 0 to 4, so '3' sends "e6 2,0" and '6' is not handled. Shift
  // does not disturb a digit, while Ctrl does. With Ctrl+Z, Shift turns undo into redo.
  const Case cases[] = {
      {"Esc on the profile card", profile, kKeyEscape, false, false, false, true, {"hide profile"}},
      {"Esc on the guide card", guide, kKeyEscape, false, false, false, true, {"hide guide"}},
      {"Esc closes the editor",
       tools,
       kKeyEscape,
       false,
       false,
       true,
       true,
       {"e0 0,0", "foreground 90"}},
      {"Esc elsewhere cancels",
       InputWindow::other,
       kKeyEscape,
       false,
       false,
       false,
       true,
       {"e1 0,0"}},
      {"Ctrl+H hides",
       tools,
       'H',
       true,
       false,
       true,
       true,
       {"hide profile", "e0 0,0", "hidden on"}},
      {"Ctrl+O on the profile card", profile, 'O', true, false, false, true, {"claim gift"}},
      {"Ctrl+O elsewhere", guide, 'O', true, false, false, false, {}},
      {"Ctrl+Q quits", tools, 'Q', true, false, true, true, {"hide profile", "e0 0,0", "quit"}},
      {"F1 with Shift", InputWindow::other, kKeyF1, false, true, false, true, {"show guide"}},
      {"Left on the guide card",
       guide,
       kKeyLeft,
       false,
       false,
       false,
       true,
       {"e13 0,0", "render guide"}},
      {"Right on the guide card",
       guide,
       kKeyRight,
       false,
       false,
       false,
       true,
       {"e13 2,0", "render guide"}},
      {"Right elsewhere", profile, kKeyRight, false, false, false, false, {}},
      {"3 on the profile card opens the editor",
       profile,
       '3',
       false,
       false,
       false,
       true,
       {"e0 1,0", "focus tools", "e6 2,0", "present"}},
      {"5 in the editor", tools, '5', false, false, true, true, {"e6 4,0", "present"}},
      {"1 with Shift", tools, '1', false, true, true, true, {"e6 0,0"}},
      {"Ctrl+1", tools, '1', true, false, true, false, {}},
      {"6 is no brush", tools, '6', false, false, true, false, {}},
      {"Ctrl+Z undoes", tools, 'Z', true, false, true, true, {"e7 0,0", "present"}},
      {"Ctrl+Y redoes", tools, 'Y', true, false, true, true, {"e8 0,0", "present"}},
      {"Ctrl+Shift+Z redoes", tools, 'Z', true, true, true, true, {"e8 0,0", "present"}},
      {"Ctrl+Z with the editor closed", profile, 'Z', true, false, false, false, {}},
      {"Z alone", tools, 'Z', false, false, true, false, {}},
  };
  for (const Case& c : cases) {
    RecordingPort fresh;
    InputMachine machine{fresh};
    fresh.foreground = 90;
    // Page 1 leaves room on both sides: Left asks for page 0 and Right for page 2.
    fresh.queries[kQueryGuidePage] = 1;
    // Opened through the machine while window 90 is in front, so that Esc has a focus to give
    // back. The log is cleared next, and the modifier keys are set only afterwards.
    if (c.editing) machine.setEditorOpen(true, true);
    fresh.log.clear();
    fresh.ctrl = c.ctrl;
    fresh.shift = c.shift;
    EXPECT_EQ(machine.onKeyDown(c.window, c.key), c.handled) << c.name;
    auto at = fresh.log.begin();
    for (const std::string& line : c.wanted) {
      // Each search starts at the previous match, which checks the order but lets other lines
      // stand in between. After a miss the position stays at the end, so the remaining lines of
      // that case fail as well.
      at = std::find(at, fresh.log.end(), line);
      EXPECT_NE(at, fresh.log.end()) << c.name << ": " << line;
    }
    if (!c.handled) {
      // An unhandled key must have no effect at all, because the caller is told that it was not
      // used.
      EXPECT_TRUE(fresh.log.empty()) << c.name;
    }
  }
}

TEST_F(InputMachineTest, CtrlHAndCtrlQCloseTheEditorWithoutGivingTheFocusBack) {
  for (int32_t key : {'H', 'Q'}) {
    RecordingPort fresh;
    InputMachine machine{fresh};
    fresh.foreground = 90;
    machine.setEditorOpen(true, true);
    fresh.ctrl = true;
    EXPECT_TRUE(machine.onKeyDown(InputWindow::tools, key));
    // Hiding or quitting closes the editor on the way, and handing the focus to another program is
    // not part of that. The remembered window must still be forgotten.
    EXPECT_FALSE(fresh.logged("foreground 90")) << key;
    EXPECT_EQ(machine.press().focusBeforeEditor, 0u) << key;
  }
}

TEST_F(InputMachineTest, HeldKeysActOnce) {
  port.ctrl = true;
  EXPECT_TRUE(input.onKeyMessage(InputWindow::other, 'H', false));
  // Ctrl+H is a toggle, so acting on repeats would flicker between hidden and shown. Repeats still
  // return true, so that they count as handled.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(input.onKeyMessage(InputWindow::other, 'H', true));
  EXPECT_EQ(std::count(port.log.begin(), port.log.end(), "hidden on"), 1);
  EXPECT_FALSE(port.logged("hidden off"));
  // Undo repeats while held.
  openEditor();
  EXPECT_TRUE(input.onKeyMessage(InputWindow::tools, 'Z', false));
  EXPECT_TRUE(input.onKeyMessage(InputWindow::tools, 'Z', true));
  EXPECT_EQ(std::count(port.log.begin(), port.log.end(), "e7 0,0"), 2);
}

TEST_F(InputMachineTest, BrushKeyDuringAStrokeCancelsIt) {
  openEditor();
  port.queries[kQueryBusy] = 1;
  world(InputWindow::tools, PointerMessage::down, {100, 700});
  port.log.clear();
  EXPECT_TRUE(input.onKeyDown(InputWindow::tools, '2'));
  // The stroke is cancelled before the brush changes, so no part of it can continue with the new
  // brush. Key '2' selects brush 1.
  const std::vector<std::string> expected{"e11 0,0", "release capture", "e1 0,0", "e6 1,0",
                                          "present"};
  EXPECT_EQ(port.log, expected);
}

TEST_F(InputMachineTest, CommandsCloseTheEditorWithoutGivingTheFocusBack) {
  port.foreground = 90;
  input.setEditorOpen(true, true);
  port.log.clear();
  input.runCommand(static_cast<int32_t>(HostCommand::giveEgg), {0, 0});
  // The editor is closed completely, including a present, before the command itself runs.
  // "foreground 90" is absent although 90 was in front when the editor opened.
  const std::vector<std::string> expected{"hide profile", "e11 0,0", "e1 0,0",
                                          "e0 0,0",       "present", "give egg"};
  EXPECT_EQ(port.log, expected);
  // The tray's card stays; a rename that is not allowed does nothing at all.
  port.log.clear();
  input.runCommand(static_cast<int32_t>(HostCommand::showProfile), {0, 0});
  input.runCommand(static_cast<int32_t>(HostCommand::rename), {0, 0});
  input.runCommand(55, {0, 0});
  // The card opens at the given point, hence no " at hero". kQueryCanRename has no entry and
  // answers 0, so no "rename" line may follow.
  const std::vector<std::string> rest{"show profile", "hide profile"};
  EXPECT_EQ(port.log, rest);
}

}  // namespace
}  // namespace brisvale
