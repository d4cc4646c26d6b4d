/*
 * Applies one recorded edit, or reverts it by swapping which side of the record leaves and which
 * enters. Ledges change first, so that the animals and the brood are settled against the new list;
 * stones come last.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/world/world.h"

namespace brisvale {

void World::apply(const Change& change, bool undo) {
  const auto& out = undo ? change.newLedges : change.old;
  const auto& in = undo ? change.old : change.newLedges;
  const auto& stoneOut = undo ? change.added : change.removed;
  const auto& stoneIn = undo ? change.removed : change.added;

  const auto leaves = [&out](int32_t id) {
    return std::any_of(out.begin(), out.end(), [id](const auto& l) { return l->id == id; });
  };
  std::erase_if(ledges, [&](const std::shared_ptr<Ledge>& l) { return leaves(l->id); });
  ledges.insert(ledges.end(), in.begin(), in.end());
  // ground() returns the first ledge, so the ground needs the lowest id.
  std::stable_sort(ledges.begin(), ledges.end(),
                   [](const auto& a, const auto& b) { return a->id < b->id; });

  for (auto& animal : animals) {
    if (!animal->landed || !leaves(*animal->landed)) continue;
    const Ledge& s = support(animal->x, animal->y);
    // support() falls back to the ground however far down it is, so only a top within 0.01 of the
    // feet counts as footing.
    if (std::abs(s.y - animal->y) < 0.01)
      animal->landed = s.id;
    else
      animal->landed.reset();
    animal->incoming = false;
  }

  settleBrood();

  if (stoneOut) {
    const int32_t id = stoneOut->id;
    std::erase_if(stones, [id](const std::unique_ptr<Stone>& s) { return s->id == id; });
  }
  // Only id, radius and position are taken over; speed, angle, fade and hits start fresh.
  if (stoneIn) {
    auto stone = std::make_unique<Stone>();
    stone->id = stoneIn->id;
    stone->r = stoneIn->r;
    stone->x = stoneIn->x;
    stone->y = stoneIn->y;
    stones.push_back(std::move(stone));
  }
}

}  // namespace brisvale
