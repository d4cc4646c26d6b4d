/*
 * Builds the scene page by staging a separate small world for each cell and drawing it through a
 * Scene. The row functions make their cells with world, which passes a setup and a draw step to
 * staged. The setup runs at once, while the rows are being built; the draw step runs when the cell
 * is painted. Nothing here steps a world forward, so poses, heights and times have to be set by
 * hand to show a moment.
 */
#include "tools/scene_sheet.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "core/scene/scene.h"
#include "core/scene/talent_art.h"
#include "core/world/brood_fixture.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// The staged world's point that lands on a cell's origin.
constexpr double stageX = 300;

// A small world with its scene; the cell draws it around (stageX, ground).
struct Stage {
  // Members are constructed in the order they are declared, so the world has to stay above the
  // scene that is built from it.
  World world = bareWorld(600, 600);
  Scene scene{world};
};

using Setup = std::function<void(Stage&)>;
using Draw = std::function<void(CGContext&, Stage&)>;

// Makes the stage, runs the setup on it once and returns a cell whose closure shares ownership of
// the stage. That keeps the world alive after this function returns. Copies of the cell point at
// the same stage, and painting again draws that same world, not a fresh one.
ArtCell staged(std::string caption, const Setup& setup, Draw draw) {
  auto stage = std::make_shared<Stage>();
  // This default clock is set before the setup runs, so a setup can replace it: the bubbles use
  // 14.5, the talent marks 30 and the talent work 20.
  stage->world.now = 1.3;
  setup(*stage);
  return {std::move(caption), [stage, draw](CGContext& ctx) {
            ctx.saveGState();
            // The staged ground is wider than the cell: keep it inside.
            const ArtGridStyle& style = kSceneSheetStyle;
            // The clip is given in cell coordinates and so must come before the translation. It
            // spans x from -95 to 95 and starts 28 below the origin, leaving the caption strip
            // free.
            ctx.addRect({-style.originInset, -style.groundInset, style.cellWidth,
                         style.cellHeight - kArtGridCaptionHeight});
            ctx.clip();
            // Moves the staged point (300, groundY) to the cell's origin. With the clip above,
            // world x from 205 to 395 is what shows, so things have to be staged within 95 units
            // of stageX.
            ctx.translateBy(-stageX, -groundY);
            draw(ctx, *stage);
            ctx.restoreGState();
          }};
}

// Draws the whole staged world.
ArtCell world(std::string caption, const Setup& setup) {
  return staged(std::move(caption), setup, [](CGContext& ctx, Stage& s) {
    s.scene.drawWorld(ctx, {0, 0, 600, 600});
  });
}

void eggAt(World& w, double x, double y, Egg::Place place) {
  // Called for its effect alone, so that a brood is there before the egg is added.
  w.broodOrNew();
  addEgg(w, x, y, place);
}

// A wide rock ledge at the origin's height, for a nest.
const Ledge& nestLedge(World& w) { return addLedge(w, stageX - 80, stageX + 80, groundY, true); }

ArtRow nestRow() {
  ArtRow row{"nest", {}};
  for (int32_t pieces = 0; pieces <= 4; ++pieces)
    row.cells.push_back(world("pieces " + std::to_string(pieces), [pieces](Stage& s) {
      // The last field is the id of the ledge the nest rests on. This loop varies the pieces from
      // 0 to 4 with no wool; the next one keeps 4 pieces and varies the wool.
      s.world.broodOrNew().nest = Nest{stageX, groundY, pieces, 0, nestLedge(s.world).id};
    }));
  for (const int32_t wool : {4, 12})
    row.cells.push_back(world("wool " + std::to_string(wool), [wool](Stage& s) {
      s.world.broodOrNew().nest = Nest{stageX, groundY, 4, wool, nestLedge(s.world).id};
    }));
  row.cells.push_back(world("egg in the nest", [](Stage& s) {
    // The nest starts with support 0 and gets its ledge id on the next line. Keeping the reference
    // lets the egg be placed at the seat height this very nest reports.
    Nest& nest = s.world.broodOrNew().nest.emplace(Nest{stageX, groundY, 4, 7, 0});
    nest.support = nestLedge(s.world).id;
    eggAt(s.world, stageX, nest.seatY(), Egg::Place::nest);
  }));
  row.cells.push_back(world("falling nest", [](Stage& s) {
    // No ledge is added and the support stays 0: the nest hangs 60 units above the ground with
    // nothing under it.
    s.world.broodOrNew().fallingNest = Brood::NestFall{Nest{stageX, groundY + 60, 3, 0, 0}, -80};
  }));
  return row;
}

ArtRow eggRow() {
  ArtRow row{"egg", {}};
  row.cells.push_back(world("loose on the ground",
                            [](Stage& s) { eggAt(s.world, stageX, groundY, Egg::Place::ground); }));
  row.cells.push_back(world("held over the ground", [](Stage& s) {
    // This cell and the next differ only in the egg's height, 6 units above the ground here and 90
    // there.
    eggAt(s.world, stageX, groundY + 6, Egg::Place::held);
  }));
  row.cells.push_back(world("held, no landing", [](Stage& s) {
    eggAt(s.world, stageX, groundY + 90, Egg::Place::held);
  }));
  for (const int32_t stage : {0, 2})
    row.cells.push_back(world("guarded, stage " + std::to_string(stage), [stage](Stage& s) {
      // Stage 0 is staged as a meal count of 0, stage 2 as no count at all.
      s.world.growthMeals = stage == 0 ? std::optional<int32_t>(0) : std::nullopt;
      animalAt(s.world, Species::dragon, stageX - 24, true);
      s.world.broodOrNew().act = BroodAct::guardEgg;
      eggAt(s.world, stageX, groundY, Egg::Place::ground);
    }));
  row.cells.push_back(world("carried", [](Stage& s) {
    Animal& hero = animalAt(s.world, Species::dragon, stageX - 20, true);
    hero.y = groundY + 60;
    hero.pose = Pose::fly;
    Brood& brood = s.world.broodOrNew();
    brood.act = BroodAct::carry;
    brood.elapsed = 0.6;
    // The egg's place is read from the dragon, so the dragon's height must be set first. The egg
    // lands 24 units to its right, at x 304.
    eggAt(s.world, hero.x + 24, hero.y, Egg::Place::carried);
  }));
  row.cells.push_back(world("carried, stunned", [](Stage& s) {
    Animal& hero = animalAt(s.world, Species::dragon, stageX - 40, true);
    hero.stun = 1;
    hero.pose = Pose::stun;
    s.world.broodOrNew().act = BroodAct::carry;
    // The act and the egg's place still say carried, but the egg lies on the ground 70 units to
    // the right of the stunned dragon.
    eggAt(s.world, stageX + 30, groundY, Egg::Place::carried);
  }));
  row.cells.push_back(world("shell fragments", [](Stage& s) {
    Brood& brood = s.world.broodOrNew();
    brood.fragments = 3;
    brood.brokenX = stageX;
    brood.brokenY = groundY;
  }));
  return row;
}

ArtRow legacyRow() {
  ArtRow row{"succession", {}};
  for (const double h : {0.1, 0.3, 0.5, 0.58, 0.8, 1.0})
    row.cells.push_back(world("H " + std::to_string(h).substr(0, 4), [h](Stage& s) {
      const Animal& heir = animalAt(s.world, Species::deer, stageX + 40);
      // The caption's value is a fraction of 3.6: H 0.5 is stored as 1.8. The deer is added first
      // because the legacy refers to it by id.
      s.world.legacy = Legacy{stageX - 70, groundY, heir.id, h * 3.6};
    }));
  for (const double e : {0.3, 0.9})
    row.cells.push_back(world("ember egg " + std::to_string(e).substr(0, 3), [e](Stage& s) {
      // Without an heir id the legacy is the ember egg, and the caption's value is a fraction of
      // 22: 0.3 is stored as 6.6.
      s.world.legacy = Legacy{stageX, groundY, std::nullopt, e * 22};
    }));
  return row;
}

ArtRow sparkRow() {
  ArtRow row{"sparks", {}};
  // The bound is written by hand and must follow the enum: a style numbered 11 would get no cell.
  for (int32_t style = 0; style <= 10; ++style) {
    const Spark::Style st = static_cast<Spark::Style>(style);
    row.cells.push_back(world(std::string(caseName(st)), [st](Stage& s) {
      for (int32_t k = 0; k < 5; ++k) {
        // Five sparks climb from left to right with life 1, 0.8, 0.6, 0.4 and 0.2, so one cell
        // shows a style from fresh to nearly spent. The sideways value changes sign from one to
        // the next, which shows both directions.
        const double life = 1 - 0.2 * k;
        s.world.sparks.push_back(
            {stageX - 60 + 30 * k, groundY + 30 + 18 * k, k % 2 ? -40.0 : 40.0, 0, life, 1, st});
      }
    }));
  }
  return row;
}

ArtRow bubbleRow() {
  ArtRow row{"bubbles", {}};
  // Returns a setup that holds its arguments by value, since they are gone by the time staged
  // calls it.
  const auto hero = [](Species species, double food, bool hover, double welcome) {
    return [=](Stage& s) {
      s.world.now = 14.5;
      animalAt(s.world, species, stageX, true).food = food;
      s.scene.hover = hover;
      s.scene.welcome = welcome;
    };
  };
  row.cells.push_back(world("welcome", hero(Species::dragon, 0.8, false, 4)));
  row.cells.push_back(world("name", hero(Species::dragon, 0.8, true, 0)));
  row.cells.push_back(world("hungry dragon", hero(Species::dragon, 0.1, false, 0)));
  row.cells.push_back(world("hungry sheep", hero(Species::sheep, 0.1, false, 0)));
  row.cells.push_back(world("hungry fox", hero(Species::fox, 0.1, false, 0)));
  // Staged without the helper, which has no morph to set; the clock therefore stays at 1.3.
  row.cells.push_back(world("transforming", [](Stage& s) {
    animalAt(s.world, Species::dragon, stageX, true);
    s.scene.morph = MorphSequence{Species::sheep, 1.1};
    s.scene.welcome = 4;
  }));
  return row;
}

ArtRow marksRow() {
  ArtRow row{"talent marks", {}};
  const auto marks = [](const char* caption, std::function<void(Talents&)> add) {
    return world(caption, [add](Stage& s) {
      s.world.now = 30;
      // Puts a new Talents into the world and lets the caller add its marks. The times in those
      // marks are read against the clock of 30 set above.
      add(s.world.talents.emplace());
    });
  };
  row.cells.push_back(marks("burrow", [](Talents& t) {
    t.burrows.push_back({stageX, groundY, 0, 0});
  }));
  row.cells.push_back(marks("flowers", [](Talents& t) {
    for (int32_t tint = 0; tint < 3; ++tint)
      t.flowers.push_back({stageX - 40 + 40 * tint, groundY, 0, tint});
  }));
  row.cells.push_back(marks("flowers growing", [](Talents& t) {
    for (int32_t k = 0; k < 3; ++k)
      t.flowers.push_back({stageX - 40 + 40 * k, groundY, 29.8 + 0.1 * k, 1});
  }));
  row.cells.push_back(marks("cache", [](Talents& t) {
    t.caches.push_back({stageX, groundY, 0, 0});
  }));
  row.cells.push_back(marks("tufts", [](Talents& t) {
    t.tufts.push_back({stageX - 30, groundY + 4, 0, 0, true});
    t.tufts.push_back({stageX + 30, groundY + 60, 28, -3, false});
  }));
  row.cells.push_back(marks("echoes", [](Talents& t) {
    t.echoes.push_back({stageX - 20, groundY + 60, 29.7, 1});
    t.echoes.push_back({stageX + 20, groundY + 60, 29.8, -1});
  }));
  return row;
}

ArtRow activityRow() {
  ArtRow row{"talent work", {}};
  const auto working = [](const char* caption, Species species,
                          std::optional<Talents::Activity> kind, double progress,
                          std::function<void(Talents&)> extra) {
    return world(caption, [=](Stage& s) {
      s.world.now = 20;
      Animal& hero = animalAt(s.world, species, stageX, true);
      Talents& t = ownedTalents(s.world, hero);
      // The start is set back from the clock so that the wanted share of a work of length 4 has
      // passed: progress 0.6 starts at 17.6, and 2.4 of 4 is 0.6. The 20 here must match the clock
      // above. Without a kind there is no work and the progress is unused.
      if (kind) t.work = Talents::Work{*kind, stageX + 26, groundY, 20 - 4 * progress, 4, {}};
      // Cells that pass {} have an empty function here, and calling one would throw.
      if (extra) extra(t);
    });
  };
  row.cells.push_back(
      working("rabbit digging", Species::rabbit, Talents::Activity::digging, 0.6, {}));
  row.cells.push_back(working("fox hiding", Species::fox, Talents::Activity::hiding, 0.4, {}));
  row.cells.push_back(
      working("fox uncovering", Species::fox, Talents::Activity::uncovering, 0.7, {}));
  row.cells.push_back(
      working("sheep fleece", Species::sheep, std::nullopt, 0, [](Talents& t) { t.fleece = 1; }));
  row.cells.push_back(working("sheep shedding", Species::sheep, Talents::Activity::shedding, 0.5,
                              [](Talents& t) { t.fleece = 0.8; }));
  row.cells.push_back(working("deer sprouting", Species::deer, std::nullopt, 0,
                              [](Talents& t) { t.sprouting = 1; }));
  row.cells.push_back(working("wolf howling", Species::wolf, Talents::Activity::howling, 0.3, {}));
  row.cells.push_back(working("sheep dozing", Species::sheep, Talents::Activity::dozing, 0.3,
                              [](Talents& t) { t.fleece = 0.5; }));
  return row;
}

}  // namespace

std::vector<ArtRow> sceneSheetRows() {
  return {nestRow(), eggRow(), legacyRow(), sparkRow(), bubbleRow(), marksRow(), activityRow()};
}

}  // namespace brisvale
