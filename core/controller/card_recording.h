#pragma once

// Reading the recorded calls of a card render in the card tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/controller/gorsel.h"
#include "core/testing/matrix_tracker.h"
#include "core/testing/recording_host.h"

namespace brisvale {

using Calls = std::vector<RecordingHost::Call>;

// One text call as the host received it.
struct CardText {
  std::string text;
  double x = 0, y = 0, size = 0;
  uint32_t colour = 0;
  bool bold = false;
  int32_t align = 0;
  double maxWidth = 0;
};

// One fill or stroke with the shape operation that made its path.
struct CardPaint {
  int32_t code = 0;  // 19 fill, 20 stroke
  int32_t shape = 0;
  std::vector<double> shapeArgs;
  uint32_t colour = 0;
  double alpha = 1;
};

inline Calls renderCard(Gorsel& g, RecordingHost& host, int32_t layer, int32_t flags) {
  host.calls.clear();
  if (layer == 1)
    g.render(1, 318, 184, flags);
  else
    g.render(2, 552, 530, flags);
  return host.calls;
}

inline std::vector<CardText> textsOf(const Calls& calls) {
  std::vector<CardText> texts;
  for (const auto& c : calls)
    if (c.name == "text")
      texts.push_back({std::string(c.bytes.begin(), c.bytes.end()), c.args[0], c.args[1], c.args[2],
                       static_cast<uint32_t>(c.args[3]), c.args[4] != 0, c.code, c.args[5]});
  return texts;
}

inline std::optional<CardText> textNamed(const Calls& calls, const std::string& text) {
  for (const CardText& t : textsOf(calls))
    if (t.text == text) return t;
  return std::nullopt;
}

inline std::vector<CardPaint> paintsOf(const Calls& calls) {
  std::vector<CardPaint> paints;
  for (size_t i = 1; i < calls.size(); ++i) {
    const auto& c = calls[i];
    if (c.name != "drawOp" || (c.code != 19 && c.code != 20)) continue;
    const auto& shape = calls[i - 1];
    paints.push_back({c.code, shape.name == "drawOp" ? shape.code : -1, shape.args,
                      hexColour(c.args[0], c.args[1], c.args[2]), c.args[3]});
  }
  return paints;
}

// The paint whose path is exactly this one shape operation, if any.
inline std::optional<CardPaint> paintOf(const Calls& calls, int32_t shape,
                                        std::vector<double> args) {
  args.resize(6, 0);
  for (const CardPaint& p : paintsOf(calls))
    if (p.shape == shape && p.shapeArgs == args) return p;
  return std::nullopt;
}

inline bool sameCall(const RecordingHost::Call& a, const RecordingHost::Call& b) {
  return a.name == b.name && a.code == b.code && a.args == b.args && a.stops == b.stops &&
         a.bytes == b.bytes;
}

// Whether `run` appears in `calls` as one unbroken stretch.
inline bool containsRun(const Calls& calls, const Calls& run) {
  if (run.size() > calls.size()) return false;
  for (size_t i = 0; i + run.size() <= calls.size(); ++i) {
    size_t k = 0;
    while (k < run.size() && sameCall(calls[i + k], run[k])) ++k;
    if (k == run.size()) return true;
  }
  return false;
}

// Expects the two recordings to match call by call except in colours, and
// every colour that differs to be a (light, dark) pair of `pairs`. Gradient
// stops and text colours count as colours. Returns how many calls differed.
inline int expectOnlyThemedColours(const Calls& light, const Calls& dark,
                                   const std::set<std::pair<uint32_t, uint32_t>>& pairs,
                                   const std::string& what) {
  EXPECT_EQ(light.size(), dark.size()) << what;
  int differing = 0;
  for (size_t i = 0; i < std::min(light.size(), dark.size()); ++i) {
    const auto& a = light[i];
    const auto& b = dark[i];
    EXPECT_EQ(a.name, b.name) << what << " call " << i;
    EXPECT_EQ(a.code, b.code) << what << " call " << i;
    EXPECT_EQ(a.bytes, b.bytes) << what << " call " << i;
    if (sameCall(a, b)) continue;
    ++differing;
    std::vector<std::pair<uint32_t, uint32_t>> colours;
    std::vector<double> restA = a.args, restB = b.args;
    if (a.name == "drawOp" && (a.code == 19 || a.code == 20 || a.code == 21)) {
      colours.push_back(
          {hexColour(a.args[0], a.args[1], a.args[2]), hexColour(b.args[0], b.args[1], b.args[2])});
      restA.erase(restA.begin(), restA.begin() + 3);
      restB.erase(restB.begin(), restB.begin() + 3);
      // White at two alphas is the only themed alpha (the guide's clouds).
      if (colours.back().first == 0xFFFFFF && colours.back().second == 0xFFFFFF) {
        colours.pop_back();
        colours.push_back({0xFFFFFF00u | static_cast<uint32_t>(std::lround(restA[0] * 100)),
                           0xFFFFFF00u | static_cast<uint32_t>(std::lround(restB[0] * 100))});
        restA[0] = restB[0] = 0;
      }
    } else if (a.name == "text") {
      colours.push_back({static_cast<uint32_t>(a.args[3]), static_cast<uint32_t>(b.args[3])});
      restA[3] = restB[3] = 0;
    } else if (a.name == "gradient") {
      if (a.stops.size() != b.stops.size()) {
        ADD_FAILURE() << what << ": gradients of different sizes";
        continue;
      }
      for (size_t s = 0; s + 4 < a.stops.size(); s += 5) {
        EXPECT_EQ(a.stops[s], b.stops[s]) << what << " stop offset";
        EXPECT_EQ(a.stops[s + 4], b.stops[s + 4]) << what << " stop alpha";
        colours.push_back({hexColour(a.stops[s + 1], a.stops[s + 2], a.stops[s + 3]),
                           hexColour(b.stops[s + 1], b.stops[s + 2], b.stops[s + 3])});
      }
    } else {
      ADD_FAILURE() << what << ": call " << i << " (" << a.name << " " << a.code
                    << ") differs outside its colours";
    }
    EXPECT_EQ(restA, restB) << what << " call " << i << " differs outside its colours";
    for (const auto& pair : colours) {
      if (pair.first == pair.second) continue;
      EXPECT_TRUE(pairs.count(pair)) << what << " call " << i << ": 0x" << std::hex << pair.first
                                     << " became 0x" << pair.second;
    }
  }
  return differing;
}

}  // namespace brisvale
