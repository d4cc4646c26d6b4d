#include <algorithm>
#include <memory>

#include "core/controller/editor.h"

namespace brisvale {

namespace {

// The world's own pointer to the ledge with the id; null when it is gone.
std::shared_ptr<Ledge> sharedLedge(World& w, std::optional<int32_t> id) {
  if (!id) return nullptr;
  for (const auto& ledge : w.ledges)
    if (ledge->id == *id) return ledge;
  return nullptr;
}

// A stroke's erase: the ledge, else the stone; absent when neither is left.
std::optional<Change> eraseChange(World& w, const Stroke& stroke) {
  Change change;
  if (auto ledge = sharedLedge(w, stroke.selected); ledge && ledge->id != 0) {
    change.old.push_back(std::move(ledge));
    return change;
  }
  for (const auto& stone : w.stones) {
    if (stroke.selected && stone->id == *stroke.selected) {
      change.removed = *stone;
      return change;
    }
  }
  return std::nullopt;
}

Change dropChange(World& w, const Stroke& stroke) {
  Stone stone;
  stone.id = w.nextId();
  stone.r = stroke.r;
  stone.x = stroke.x;
  stone.y = stroke.y;
  Change change;
  change.added = std::move(stone);
  return change;
}

// A fresh ground with the old one's grass, the stroke's cells mended.
Change repairChange(World& w, const Stroke& stroke) {
  const std::shared_ptr<Ledge> g = w.ledges.front();
  auto mended = std::make_shared<Ledge>(Ledge::init(0, 0, w.width, groundY, false));
  mended->growth = g->growth;
  mended->health = g->health;
  mended->lastHit = g->lastHit;
  for (int32_t k = g->cellIndex(stroke.x); k <= g->cellIndex(stroke.end); ++k) {
    mended->growth[static_cast<size_t>(k)] = 1;
    mended->health[static_cast<size_t>(k)] = 1;
    w.emitSparks(Spark::Style::leaf, g->cellCentre(k), g->y, 2, 0.67);
  }
  Change change;
  change.old.push_back(g);
  change.newLedges.push_back(std::move(mended));
  return change;
}

// A new ledge, merged with its neighbours or put where a moved one was.
Change ledgeChange(World& w, const Stroke& stroke) {
  const std::shared_ptr<Ledge> moved = sharedLedge(w, stroke.selected);
  Change change;
  for (const auto& ledge : w.ledges) {
    const bool joined =
        std::find(stroke.joins.begin(), stroke.joins.end(), ledge->id) != stroke.joins.end();
    if (joined || ledge == moved) change.old.push_back(ledge);
  }

  auto t =
      std::make_shared<Ledge>(Ledge::init(w.nextId(), stroke.x, stroke.end, stroke.y, stroke.rock));
  t->leftWait = 2.2;
  t->rightWait = 2.9;
  if (moved && stroke.joins.empty()) {
    // Same length, so the same cells.
    t->growth = moved->growth;
    t->health = moved->health;
    t->lastHit = moved->lastHit;
  } else if (!t->rock) {
    // Grass is taken over where a merged ledge lay; the moved part grows afresh.
    for (int32_t j = 0; j < t->cells(); ++j) {
      const double c = t->cellCentre(j);
      for (const auto& g : change.old) {
        if (g == moved || !(g->x <= c && c <= g->end)) continue;
        const auto k = static_cast<size_t>(g->cellIndex(c));
        t->growth[static_cast<size_t>(j)] = g->growth[k];
        t->health[static_cast<size_t>(j)] = g->health[k];
        break;
      }
    }
  }

  w.nextTrip = std::min(w.now + 2.8, w.nextTrip);
  if (!t->rock) w.emitSparks(Spark::Style::leaf, (t->x + t->end) / 2, t->y, 9, 1);
  change.newLedges.push_back(std::move(t));
  return change;
}

}  // namespace

void Editor::commit(const Stroke& stroke) {
  if (!stroke.valid) return;
  std::optional<Change> change;
  if (stroke.brush == Brush::erase)
    change = eraseChange(w, stroke);
  else if (stroke.brush == Brush::drop)
    change = dropChange(w, stroke);
  else if (stroke.repair)
    change = repairChange(w, stroke);
  else
    change = ledgeChange(w, stroke);
  // An erase whose stone has faded away meanwhile leaves the history alone.
  if (!change) return;

  w.apply(*change, false);
  undoStack.push_back(std::move(*change));
  redoStack.clear();
  if (undoStack.size() > historyLimit) undoStack.erase(undoStack.begin());
}

void Editor::undo() {
  cancel();
  if (undoStack.empty()) return;
  Change change = std::move(undoStack.back());
  undoStack.pop_back();
  w.apply(change, true);
  redoStack.push_back(std::move(change));
}

void Editor::redo() {
  cancel();
  if (redoStack.empty()) return;
  Change change = std::move(redoStack.back());
  redoStack.pop_back();
  w.apply(change, false);
  undoStack.push_back(std::move(change));
}

}  // namespace brisvale
