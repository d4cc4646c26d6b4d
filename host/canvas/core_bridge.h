#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/controller/core_instance.h"
#include "core/draw/host.h"
#include "host/canvas/bytes.h"
#include "host/canvas/group_replay_cache.h"
#include "host/canvas/scaled_image_cache.h"

namespace brisvale {

class FrameRenderer;

// The record every callback of the core receives: the core, the renderer of
// the render in progress, and the two byte buffers of the boundary.
class HostEnv final : public Host {
 public:
  CoreInstance* backPointer = nullptr;  // not owning
  FrameRenderer* renderer = nullptr;    // not owning; set only during render
  Bytes INPUT;                          // filled by the host just for start and event
  Bytes OUTPUT;                         // replaced by the core, read by the host

  void drawOp(int32_t code, double a, double b, double c, double d, double e, double f) override;
  double gradient(std::span<const double> stops, int32_t count, double x0, double y0, double x1,
                  double y1, double radius) override;
  void image(std::span<const uint8_t> pixels, int32_t width, int32_t height, bool rgba, double x,
             double y, double w, double h) override;
  double text(std::string_view utf8, double x, double y, double size, uint32_t colour, bool bold,
              int32_t alignment, double maxWidth) override;
  uint32_t readInput(std::span<uint8_t> destination) override;
  void writeOutput(std::span<const uint8_t> bytes) override;
  int64_t clockTime(int32_t clockId) override;
  bool randomBytes(std::span<uint8_t> bytes) override;
  bool writeDiagnostic(int32_t stream, std::string_view text) override;
};

// What the renderer keeps from one frame of a view (the scene or a card) to
// the next. Each view has its own: frames of one would age the other's
// entries and break the run of frames in which a group must recur.
struct ViewCaches {
  ScaledImageCache images;
  GroupReplayCache groups;
};

// The one place the host holds the game core: the instance, its HostEnv and
// the egg-mask and image caches. Construction binds and initialises the core (once per
// object); destruction frees the core first, then the buffers.
class CoreBridge {
 public:
  CoreBridge();
  ~CoreBridge();
  CoreBridge(const CoreBridge&) = delete;
  CoreBridge& operator=(const CoreBridge&) = delete;

  CoreInstance& core() { return *instance_; }
  HostEnv& env() { return env_; }
  Bytes& eggMaskCache() { return eggMaskCache_; }
  // The caches of the view that `render` draws as `layer` (0 to 3; others
  // count as the nearest).
  ViewCaches& viewCaches(int32_t layer) {
    return viewCaches_[static_cast<size_t>(std::clamp(layer, 0, kViews - 1))];
  }

 private:
  std::unique_ptr<CoreInstance> instance_;
  HostEnv env_;
  Bytes eggMaskCache_;
  static constexpr int32_t kViews = 4;
  std::array<ViewCaches, kViews> viewCaches_;
};

// Runs start with a copy of the save bytes in INPUT (empty for a new world),
// empties INPUT afterwards; true exactly when start answered 1.
bool callStart(CoreBridge& bridge, double width, double height, std::span<const uint8_t> save,
               uint64_t seed);
// Empties OUTPUT and runs save; the save text, or empty bytes when the core refused.
Bytes callSave(CoreBridge& bridge);
// Runs event with a copy of the input bytes in INPUT, empties INPUT afterwards,
// and returns the status unchanged.
int32_t callEvent(CoreBridge& bridge, int32_t code, double a, double b,
                  std::span<const uint8_t> input = {});

}  // namespace brisvale
