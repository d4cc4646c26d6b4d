// libFuzzer target for what follows start: a game, new or from a save text,
// takes a sequence of events with any arguments, ticks of any length,
// queries, renders, card hit tests and saves through the recording host.
// Checked besides crashes and undefined behaviour:
// - every event answers 0 to 6;
// - save refuses only while the hero is dragged or the egg is held;
// - every save text that save writes starts a game again and that game saves
//   the same text byte for byte;
// - an event answered 0, a refused or check-only gift step (16 to 19
//   answered other than 1, and 16 always) and a query leave the save text as
//   it was.
//
// Input format (bytes read past the end count as 0):
//   start  '{' SAVE 0x00  a save text up to the first zero byte, which a save
//                         text never holds (a file of a save text alone is a
//                         game with no operations);
//          S Z            any other first byte S: a new world of seed S + 1 and
//                         the size Z picks from `sizes`.
//   then operations, each one byte K, by K % 32:
//     0 to 23  event code K - 1 (-1 to 22) with NUMBER a, NUMBER b; codes 15,
//              16, 17 and 19 then take TEXT into INPUT
//     24, 25   tick: NUMBER seconds, then R: repeated R % 16 + 1 times
//     26       query: C, code C % 30 - 2
//     27       render: L (layer L % 5 - 1), NUMBER width, NUMBER height, F (flags F % 4)
//     28       hit test: C (card C % 4 - 1), NUMBER x, NUMBER y
//     29, 30   save
//     31       a give as the host makes it: 18, then 19 with what 18 wrote
//   NUMBER  one byte N: N < 16 a value of `specials`; 16 to 20 the hero's x,
//           y, the egg's x, y, the hero's id (0 when missing); 21 a raw 8-byte
//           double follows; 22 to 53 the integer N - 27; otherwise (N - 64) * 10.
//   TEXT    one byte T: T < 64 that many bytes follow; 64 OUTPUT as it
//           stands (an identifier from 18 or 25, a name from 16); otherwise
//           a text of `texts`.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller/core_instance.h"
#include "core/controller/gorsel.h"
#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

// Bounds that keep one input well inside libFuzzer's timeout.
constexpr int maxOperations = 400;
constexpr int maxTicks = 2400;  // at most 8 steps each
constexpr int maxRenders = 24;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

constexpr std::array<double, 16> specials = {0,
                                             -0.0,
                                             1,
                                             -1,
                                             0.5,
                                             nan,
                                             inf,
                                             -inf,
                                             1e300,
                                             -1e300,
                                             std::numeric_limits<double>::max(),
                                             std::numeric_limits<double>::denorm_min(),
                                             2147483648.0,
                                             -2147483649.0,
                                             65536,
                                             1.0 / 60};

struct Size {
  double width;
  double height;
};
constexpr std::array<Size, 6> sizes = {
    {{1920, 1040}, {200, 160}, {1366, 728}, {3840, 2120}, {800, 600}, {65536, 65536}}};

// Names and identifiers near the edges of what renaming and the gift codes
// accept: a gift identifier, in lower case, of version 1, 35 characters long;
// names of 120 and 123 bytes, blank, invalid and cut short.
constexpr std::array<std::string_view, 10> texts = {
    "6BA7B810-9DAD-41D1-80B4-00C04FD430C8",
    "6ba7b810-9dad-41d1-80b4-00c04fd430c8",
    "6BA7B810-9DAD-11D1-80B4-00C04FD430C8",
    "6BA7B810-9DAD-41D1-80B4-00C04FD430C",
    "焰心",
    "龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙",
    "龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙龙",
    "  ",
    "\xFF\xFE",
    "\xE9\xBE"};

[[noreturn]] void failWith(const char* what, int32_t code = -1, int32_t status = -1) {
  std::fprintf(stderr, "event fuzz: %s (code %d, status %d)\n", what, code, status);
  std::abort();
}

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> data) : data_(data) {}
  bool done() const { return at_ >= data_.size(); }
  uint8_t byte() { return done() ? 0 : data_[at_++]; }
  std::span<const uint8_t> take(size_t n) {
    const size_t count = std::min(n, data_.size() - std::min(at_, data_.size()));
    const std::span<const uint8_t> bytes = data_.subspan(std::min(at_, data_.size()), count);
    at_ += count;
    return bytes;
  }
  // The bytes up to the next zero byte, which is consumed.
  std::span<const uint8_t> untilZero() {
    const size_t begin = std::min(at_, data_.size());
    size_t end = begin;
    while (end < data_.size() && data_[end] != 0) ++end;
    at_ = end + 1;
    return data_.subspan(begin, end - begin);
  }

 private:
  std::span<const uint8_t> data_;
  size_t at_ = 0;
};

class Run {
 public:
  explicit Run(std::span<const uint8_t> data) : in_(data) { core_.initialize(); }

  // False when the input names a save text that start refuses: fuzzing start
  // is another target's work.
  bool start() {
    const uint8_t first = in_.byte();
    if (first == '{') {
      const std::span<const uint8_t> text = in_.untilZero();
      host_.INPUT.assign(1, '{');
      host_.INPUT.insert(host_.INPUT.end(), text.begin(), text.end());
      return core_.start(1920, 1040, 1) == 1;
    }
    const Size size = sizes[in_.byte() % sizes.size()];
    host_.INPUT.clear();
    if (core_.start(size.width, size.height, uint64_t{first} + 1) != 1)
      failWith("a new game did not start");
    return true;
  }

  void play() {
    for (int i = 0; i < maxOperations && !in_.done(); ++i) {
      operate(in_.byte() % 32);
      // The log would only grow; nothing reads it.
      host_.calls.clear();
    }
    saved();
  }

 private:
  Gorsel& game() { return *core_.controller(); }

  double number() {
    const uint8_t n = in_.byte();
    if (n < specials.size()) return specials[n];
    const Animal* hero = game().w.hero();
    const Egg* egg = game().w.brood ? game().w.brood->egg.get() : nullptr;
    switch (n) {
      case 16:
        return hero ? hero->x : 0;
      case 17:
        return hero ? hero->y : 0;
      case 18:
        return egg ? egg->x : 0;
      case 19:
        return egg ? egg->y : 0;
      case 20:
        return hero ? static_cast<double>(hero->id) : 0;
      case 21: {
        std::array<uint8_t, sizeof(double)> raw{};
        const std::span<const uint8_t> bytes = in_.take(raw.size());
        std::memcpy(raw.data(), bytes.data(), bytes.size());
        double value = 0;
        std::memcpy(&value, raw.data(), sizeof value);
        return value;
      }
      default:
        return n < 54 ? n - 27 : (n - 64) * 10.0;
    }
  }

  void text() {
    const uint8_t t = in_.byte();
    if (t < 64) {
      const std::span<const uint8_t> bytes = in_.take(t);
      host_.INPUT.assign(bytes.begin(), bytes.end());
    } else if (t == 64) {
      host_.INPUT = host_.OUTPUT;
    } else {
      host_.setInput(texts[(t - 65) % texts.size()]);
    }
  }

  // The save text, or nothing while save refuses (a drag or a held egg);
  // OUTPUT stays as the game left it. Every text must start a game that saves
  // it again unchanged.
  std::optional<std::string> saved() {
    std::vector<uint8_t> output = std::move(host_.OUTPUT);
    host_.OUTPUT.clear();
    const bool wrote = core_.save() == 1;
    std::string text = host_.outputText();
    host_.OUTPUT = std::move(output);
    known_ = true;
    text_.reset();
    if (!wrote) {
      if (!game().w.dragging && !game().w.eggIsHeld()) failWith("save refused a game at rest");
      return std::nullopt;
    }
    if (text != lastRoundTrip_) {
      roundTrip(text);
      lastRoundTrip_ = text;
    }
    text_ = std::move(text);
    return text_;
  }

  // The save text as it stands; saves only when something may have changed
  // since the last save.
  std::optional<std::string> current() { return known_ ? text_ : saved(); }
  void changed() { known_ = false; }

  void roundTrip(const std::string& text) {
    RecordingHost host;
    CoreInstance core(host);
    core.initialize();
    host.setInput(text);
    if (core.start(game().w.width, game().w.height, 1) != 1) {
      std::fprintf(stderr, "%s\n", text.c_str());
      failWith("start refused a save text that save wrote");
    }
    host.OUTPUT.clear();
    if (core.save() != 1) failWith("a game started from a save text did not save");
    if (host.outputText() != text) {
      std::fprintf(stderr, "%s\n%s\n", text.c_str(), host.outputText().c_str());
      failWith("a save text did not save again byte for byte");
    }
  }

  // An event with its arguments from the input.
  void eventFromInput(int32_t code) {
    const double a = number();
    const double b = number();
    if (code == 15 || code == 16 || code == 17 || code == 19) text();
    event(code, a, b);
  }

  int32_t event(int32_t code, double a, double b) {
    const std::optional<std::string> before = current();
    const int32_t status = core_.event(code, a, b);
    if (status < 0 || status > 6) failWith("an event answered outside 0 to 6", code, status);
    const bool refused = status == 0 || (code >= 16 && code <= 19 && status != 1) || code == 16;
    if (refused && before) {
      if (saved() != before) failWith("a refused event changed the save text", code, status);
    } else {
      changed();
    }
    return status;
  }

  void operate(uint8_t kind) {
    if (kind < 24) return eventFromInput(static_cast<int32_t>(kind) - 1);
    switch (kind) {
      case 24:
      case 25: {
        const double seconds = number();
        for (int r = in_.byte() % 16 + 1; r > 0 && ticks_ < maxTicks; --r, ++ticks_)
          core_.tick(seconds);
        changed();
        return;
      }
      case 26: {
        const int32_t code = in_.byte() % 30 - 2;
        const std::optional<std::string> before = current();
        core_.query(code);
        if (before && saved() != before) failWith("a query changed the save text", code);
        return;
      }
      case 27: {
        const int32_t layer = in_.byte() % 5 - 1;
        const double width = number();
        const double height = number();
        const int32_t flags = in_.byte() % 4;
        if (renders_++ < maxRenders) core_.render(layer, width, height, flags);
        changed();
        return;
      }
      case 28: {
        const int32_t card = in_.byte() % 4 - 1;
        const double x = number();
        const double y = number();
        core_.hitTest(card, x, y);
        changed();
        return;
      }
      case 29:
      case 30:
        saved();
        return;
      default:
        if (event(18, 0, 0) != 1) return;
        host_.INPUT = host_.OUTPUT;
        event(19, 0, 0);
        return;
    }
  }

  Reader in_;
  RecordingHost host_;
  CoreInstance core_{host_};
  bool known_ = false;  // text_ is the save text of the game as it stands
  std::optional<std::string> text_;
  std::string lastRoundTrip_;
  int ticks_ = 0;
  int renders_ = 0;
};

}  // namespace
}  // namespace brisvale

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Most mutations leave a save text alone and change the operations after it:
// a changed save text mostly makes one that start refuses, and fuzzing start
// is another target's work.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  const void* zero = size > 0 && data[0] == '{' ? std::memchr(data, 0, size) : nullptr;
  const size_t head = zero ? static_cast<const uint8_t*>(zero) - data + 1 : 0;
  if (head == 0 || head >= maxSize || seed % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  return head + LLVMFuzzerMutate(data + head, size - head, maxSize - head);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  brisvale::Run run({data, size});
  if (run.start()) run.play();
  return 0;
}
