#pragma once

#include <optional>
#include <vector>

#include "core/controller/brush.h"
#include "core/controller/stroke.h"
#include "core/draw/geometry.h"
#include "core/world/change.h"
#include "core/world/world.h"

namespace brisvale {

// The terrain editor of one world: its brush, its history and the stroke in
// progress. The world is fixed for the editor's life.
struct Editor {
  // The most changes the history keeps, undo and redo together.
  static constexpr size_t historyLimit = 60;

  explicit Editor(World& world, Brush brush = Brush::grass) : w(world), tool(brush) {}

  World& w;
  Brush tool = Brush::grass;
  std::vector<Change> undoStack;  // most recent last
  std::vector<Change> redoStack;  // most recent last
  std::optional<CGPoint> start;   // where the stroke began
  std::optional<Stroke> sketch;   // the pending edit

  // Presses at a point and builds the first sketch. A point that is not
  // finite is ignored.
  void begin(double x, double y);
  // Rebuilds the sketch for the pointer at (x, y); nothing without a press or
  // for a point that is not finite.
  void move(double x, double y);
  // Releases at (x, y): commits a valid sketch, then cancels.
  void end(double x, double y);
  // Drops the press and the sketch; the world is untouched.
  void cancel();
  // The edit that a press at (x0, y0) dragged to (x1, y1) makes with the
  // brush; absent when an erase or move finds nothing to pick. Reads the
  // world only.
  std::optional<Stroke> stroke(double x0, double y0, double x1, double y1, Brush brush) const;

  // Carries out a valid stroke and records it for undo; nothing for an
  // invalid one or an erase whose target is gone.
  void commit(const Stroke& stroke);
  // Cancels, then takes back the last change, if any.
  void undo();
  // Cancels, then applies the last undone change again, if any.
  void redo();
};

}  // namespace brisvale
