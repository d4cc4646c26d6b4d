/*
 * Draws each glyph on a recording host and compares the whole stream of canvas operations, so
 * order, coordinates and colour all have to match exactly, and a kind without a glyph has to leave
 * no operation behind.
 */
#include "core/controller/tool_glyph.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

// The canvas operations of one glyph, each as its code and first four operands.
std::vector<std::vector<double>> glyphOps(uint32_t color, int32_t kind) {
  RecordingHost host;
  CGContext context(host, 100, 100);
  drawToolGlyph(context, color, kind);
  // Nothing may stay on the stack of saved states, which shows that each save had its restore.
  EXPECT_TRUE(context.saved().empty());
  std::vector<std::vector<double>> ops;
  for (const auto& call : host.calls) {
    std::vector<double> op = {double(call.code)};
    // Four operands are copied whatever the operation, so args needs at least four; a quad curve
    // uses them all.
    op.insert(op.end(), call.args.begin(), call.args.begin() + 4);
    ops.push_back(op);
  }
  return ops;
}

using Ops = std::vector<std::vector<double>>;

Ops concat(std::initializer_list<Ops> parts) {
  Ops all;
  for (const Ops& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(ToolGlyph, StrokesEachKindsPath) {
  // The three channels differ, so a swap of two would show.
  const double r = 0x22 / 255.0, g = 0x45 / 255.0, b = 0x41 / 255.0;
  // The colour is absent here because it travels with the stroke operation, code 20.
  const Ops style = {{0, 0, 0, 0, 0}, {6, 2, 0, 0, 0}, {7, 0, 0, 0, 0}, {8, 0, 0, 0, 0}};
  const Ops stroke = {{20, r, g, b, 1}};
  const Ops restore = {{1, 0, 0, 0, 0}};
  const Ops arrow = {
      {11, 0, 0, 0, 0}, {12, 0, 10, 0, 0}, {12, -3, 7, 0, 0}, {11, 0, 10, 0, 0}, {12, 3, 7, 0, 0}};
  const Ops turn = {{3, std::numbers::pi / 2, 0, 0, 0}};
  const Ops undo = {{11, -3, 9, 0, 0}, {12, -9, 3, 0, 0}, {12, -3, -3, 0, 0},
                    {11, -8, 3, 0, 0}, {12, 3, 3, 0, 0},  {13, 10, 3, 9, -7}};
  // The turn after the last arrow is recorded too, hence four arrows and four turns.
  const Ops move = concat({style, arrow, stroke, turn, arrow, stroke, turn, arrow, stroke, turn,
                           arrow, stroke, turn, restore});
  const Ops erase = concat({style,
                            {{11, -4, -8, 0, 0},
                             {12, -10, -2, 0, 0},
                             {12, 2, 10, 0, 0},
                             {12, 10, 2, 0, 0},
                             {12, 0, -8, 0, 0},
                             {15, 0, 0, 0, 0},
                             {11, -5, 3, 0, 0},
                             {12, 3, -5, 0, 0},
                             {11, -4, -8, 0, 0},
                             {12, 10, -8, 0, 0}},
                            stroke,
                            restore});
  EXPECT_EQ(glyphOps(0x224541, 3), move);
  EXPECT_EQ(glyphOps(0x224541, 4), erase);
  EXPECT_EQ(glyphOps(0x224541, 5), concat({style, undo, stroke, restore}));
  // The mirroring comes after the style and before the path, whose coordinates are recorded
  // unflipped.
  EXPECT_EQ(glyphOps(0x224541, 6), concat({style, {{4, -1, 1, 0, 0}}, undo, stroke, restore}));
  // Other kinds draw nothing.
  EXPECT_TRUE(glyphOps(0x224541, 2).empty());
  EXPECT_TRUE(glyphOps(0x224541, 7).empty());
}

}  // namespace
}  // namespace brisvale
