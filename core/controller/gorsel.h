#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/controller/editor.h"
#include "core/draw/geometry.h"
#include "core/draw/host.h"
#include "core/scene/scene.h"
#include "core/support/uuid.h"
#include "core/world/world.h"

namespace brisvale {

class CGContext;

// The game controller: world, scene and editor, and the state of the pointer,
// the guide and the gifts between calls. It lives in the core instance's slot
// and is neither copied nor moved, because the scene and the editor refer to
// its world.
class Gorsel {
 public:
  // The egg picked up by the pointer and the state it had before the press.
  struct Pickup {
    std::shared_ptr<Egg> egg;
    double x = 0;
    double y = 0;
    Egg::Place place = Egg::Place::nest;
    std::optional<bool> guarded;
  };

  // The state before the pending gift step.
  struct Rollback {
    std::vector<uint8_t> brood;
    std::optional<GiftLedger> ledger;
    std::optional<Uuid> outgoing;
  };

  // A controller drawing through the instance's host.
  Gorsel(Host& host, World world, Brush tool = Brush::grass);
  Gorsel(const Gorsel&) = delete;
  Gorsel& operator=(const Gorsel&) = delete;

  Host& host;
  World w;
  Scene scene;
  Editor editor;
  bool editing = false;
  bool savedEconomical = false;
  CGPoint point;     // the last pointer position, for hovering
  CGPoint offset;    // pointer minus the grabbed hero or egg at the press
  int32_t page = 0;  // guide page, 0 to 2
  double press = 0;  // hold progress on the profile card's portrait
  double debt = 0;   // seconds received by tick and not yet simulated
  int32_t cardHover = 0;
  int32_t guideHover = 0;
  std::optional<Uuid> outgoing;
  std::optional<Pickup> pickup;
  std::optional<Rollback> rollback;

  // A drag, a held egg or a stroke is under way.
  bool isBusy() const;
  // Input is possible: no transformation, not editing and not busy.
  bool canInteract() const;
  // Ends whatever the pointer is doing: drops the hero, puts a picked-up egg
  // back as it was at the press, drops the stroke and the portrait hold.
  void cancelInteraction();
  // Opens or closes the editor.
  void setEditing(bool flag);
  // A toolbar command: 0 to 4 choose a brush, 5 undoes, 6 redoes, 7 closes.
  void toolCommand(int32_t index);
  // A pointer move while pressed: moves the held egg, the dragged hero or the stroke.
  void pointerMoved(double x, double y);

  // Advances the clock: the elapsed time, clamped to 0..0.12 s (NaN counts
  // as 0.12), is simulated in fixed steps of 1/60 s; the remainder carries
  // over. While a transformation plays the world stands still instead.
  void tick(double elapsed);
  // Input events and commands; the status byte.
  int32_t event(int32_t code, double a, double b);
  // A fact about the game; 0 for unknown codes.
  double query(int32_t code) const;
  // Something moves fast enough to want 40 frames a second instead of 20.
  bool needsFastFrames() const;
  // The height the scene window needs: everything drawn, in steps of 144.
  double economicalHeight() const;
  // Draws a layer through the host.
  void render(int32_t layer, double width, double height, int32_t flags);
  // The card element under (x, y).
  int32_t hitTest(int32_t card, double x, double y);

  // The cards, drawn from scratch; dark when bit 0 of the flags is set.
  void drawProfileCard(CGContext& context, int32_t flags);
  void drawGuideCard(CGContext& context, int32_t flags) const;
  // The element of card 1 (profile) or any other card value (guide) under
  // (x, y), stored as that card's hover.
  int32_t hitTestCard(int32_t card, double x, double y);

 private:
  int32_t pressAt(int32_t code, double a, double b);
  int32_t release(double a, double b);
  int32_t transform(double heroId);
  int32_t rename(double heroId);
  // The gift steps: check (16), claim (17), prepare a give (18), give (19),
  // commit (20) and roll back (21).
  int32_t giftStep(int32_t code);
  int32_t prepareGive();
  int32_t commitGift(bool give, const Uuid& id);
  int32_t commitPendingStep();
  int32_t rollBack();
};

}  // namespace brisvale
