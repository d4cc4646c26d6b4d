/*
 * Renders both cards into a recording host and checks each code point of the recorded texts
 * against the embedded fonts' coverage. Six world setups run with each species; each pairing gets
 * a new host and world, and both flag values and three pages draw into the same recording before
 * its texts are examined.
 */
#include "host/canvas/font_coverage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/controller/gorsel.h"
#include "core/support/utf8.h"
#include "core/testing/recording_host.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// Every text of both cards, on every page and in both themes, is drawn in the
// embedded fonts, so the cards look the same on every system. The user's own
// name may hold anything and is left out.
TEST(FontCoverage, CoversEveryCardText) {
  // Each setup runs after the loop has spawned its animal, so one that needs a world without a
  // hero removes it first.
  const std::vector<std::function<void(Gorsel&)>> worlds = {
      [](Gorsel&) {},
      [](Gorsel& g) { g.w.growthMeals = 2; },
      [](Gorsel& g) { g.w.growthMeals = 0; },
      [](Gorsel& g) {
        std::erase_if(g.w.animals, [](const auto& a) { return a->hero; });
        g.w.legacy = Legacy{400, groundY, std::nullopt, 3};
      },
      [](Gorsel& g) {
        std::erase_if(g.w.animals, [](const auto& a) { return a->hero; });
        const int32_t heir = g.w.spawn(Species::rabbit, 300, g.w.ground(), false).id;
        g.w.legacy = Legacy{400, groundY, heir, 1};
      },
      [](Gorsel& g) {
        g.scene.morph = MorphSequence{Species::sheep, 0.3};
      },
  };
  int texts = 0;
  for (size_t worldIndex = 0; worldIndex < worlds.size(); ++worldIndex) {
    for (const Species species : allSpecies) {
      RecordingHost host;
      Gorsel g(host, bareWorld(1000, 600, 4));
      g.w.spawn(species, 400, g.w.ground(), true);
      worlds[worldIndex](g);
      for (const int32_t flags : {0, 1}) {
        for (int32_t page = 0; page < 3; ++page) {
          g.page = page;
          g.cardHover = 6;
          g.render(1, 318, 184, flags);
          g.render(2, 552, 530, flags);
        }
      }
      for (const auto& call : host.calls) {
        if (call.name != "text") continue;
        const std::string text(call.bytes.begin(), call.bytes.end());
        // Skipped only when both the position and the string match, so the same name drawn
        // elsewhere is still checked.
        if (call.args[0] == 124 && call.args[1] == 154 && text == g.w.lineageName()) continue;
        ++texts;
        const bool wellFormed = forEachCodePoint(text, [&](uint32_t cp) {
          EXPECT_TRUE(fontCovers(cp)) << "U+" << std::hex << cp << " in \"" << text << "\"";
        });
        EXPECT_TRUE(wellFormed) << text;
      }
    }
  }
  // Without this, a recording that held no text calls would pass with nothing checked.
  EXPECT_GT(texts, 0);
}

}  // namespace
}  // namespace brisvale
