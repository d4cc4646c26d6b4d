#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "core/controller/gorsel.h"
#include "core/save/save_record.h"
#include "core/world/world_fixture.h"

namespace brisvale {

// A 1000 x 600 world for controller tests: a rabbit, the hero (a dragon unless
// told otherwise) on the ground at x 500 and, when asked, its brood with a
// guarded egg on the ground at x 600.
inline World familyGame(bool egg = true, Species hero = Species::dragon) {
  World world = bareWorld(1000, 600);
  world.spawn(Species::rabbit, 200, world.ground(), false);
  world.spawn(hero, 500, world.ground(), true);
  if (egg)
    world.broodOrNew().egg = std::make_shared<Egg>(Egg{600, groundY, 0, true, Egg::Place::ground});
  return world;
}

// Everything of a game that an event may change, as text: the world's save
// text and the controller's own state.
inline std::string stateOf(const Gorsel& g) {
  std::ostringstream out;
  out.precision(17);
  out << writeSaveText({g.w, static_cast<int32_t>(g.editor.tool), g.savedEconomical, g.outgoing})
             .value_or("unwritable")
      << "\nediting " << g.editing << " point " << g.point.x << ',' << g.point.y << " offset "
      << g.offset.x << ',' << g.offset.y << " page " << g.page << " press " << g.press << " debt "
      << g.debt << " hover " << g.scene.hover << " welcome " << g.scene.welcome << " morph "
      << g.scene.morph.has_value() << " pickup " << g.pickup.has_value() << " rollback "
      << g.rollback.has_value() << " history " << g.editor.undoStack.size() << '/'
      << g.editor.redoStack.size() << " stroke " << g.editor.start.has_value() << " egg held "
      << g.w.eggIsHeld();
  if (g.w.brood && g.w.brood->egg) out << " egg place " << static_cast<int>(g.w.brood->egg->place);
  return out.str();
}

}  // namespace brisvale
