#pragma once

#include <cstdint>
#include <memory>

#include "core/draw/host.h"

namespace brisvale {

class Gorsel;

// The whole game core: the entry points that the host calls, and every piece
// of the core's state. Until the first successful start() there is no
// controller, and every other entry point answers its neutral value and makes
// no callback.
class CoreInstance {
 public:
  explicit CoreInstance(Host& host);
  ~CoreInstance();
  CoreInstance(const CoreInstance&) = delete;
  CoreInstance& operator=(const CoreInstance&) = delete;

  // One-time set-up of the core's static data; a second call is fatal.
  void initialize();

  // Starts a game of width x height logical units from the save text in INPUT,
  // or a new world for empty INPUT (seed 0 draws one). Returns 1 when a game
  // runs, 0 when the save text was rejected (a running game is left as it was).
  int32_t start(double width, double height, uint64_t seed);
  // Writes the save text to OUTPUT; returns 1, or 0 when refused or unwritable.
  int32_t save();
  // Input, commands and gift steps; returns the status byte (0 to 6).
  int32_t event(int32_t code, double a, double b);
  // A fact about the game; 0 for unknown codes.
  double query(int32_t code);
  // Advances the game by the elapsed seconds since the previous tick.
  void tick(double elapsed);
  // Draws layer 0 (scene), 1 (profile card) or 2 (guide card) through the host.
  void render(int32_t layer, double width, double height, int32_t flags);
  // The card element under (x, y), remembered for the next render of that card.
  int32_t hitTest(int32_t card, double x, double y);

  Host& host() { return host_; }
  // The running controller, or null before the first successful start; for
  // tests and developer tools.
  Gorsel* controller() { return slot_.get(); }

 private:
  Host& host_;
  bool initialized_ = false;
  std::unique_ptr<Gorsel> slot_;  // the controller, filled by start()
};

}  // namespace brisvale
