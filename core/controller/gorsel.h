#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/controller/editor.h"
#include "core/controller/host.h"
#include "core/scene/geometry.h"
#include "core/scene/scene.h"
#include "core/support/uuid.h"
#include "core/world/world.h"

namespace brisvale {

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
  int32_t page = 0;  // guide page, 0 to 2
  double press = 0;  // hold progress on the profile card's portrait
  double debt = 0;   // seconds received by tick and not yet simulated
  int32_t cardHover = 0;
  int32_t guideHover = 0;
  std::optional<Uuid> outgoing;
  std::optional<Pickup> pickup;
  std::optional<Rollback> rollback;

  // Advances the clock: the elapsed time, clamped to 0..0.12 s (NaN counts
  // as 0.12), is simulated in fixed steps of 1/60 s; the remainder carries
  // over. While a transformation plays the world stands still instead.
  void tick(double elapsed);
  // Input events and commands; the status byte.
  int32_t event(int32_t code, double a, double b);
  // A fact about the game; 0 for unknown codes.
  double query(int32_t code) const;
  // The height the scene window needs: everything drawn fits under it, in
  // steps of 144 units; the full height while editing or dragging.
  double economicalHeight() const;
  // Draws a layer through the host.
  void render(int32_t layer, double width, double height, int32_t flags);
  // The card element under (x, y).
  int32_t hitTest(int32_t card, double x, double y);
};

}  // namespace brisvale
