#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/controller/game_fixture.h"
#include "host/canvas/core_bridge.h"
#include "host/desktop/core_codes.h"
#include "host/store/gift_file.h"
#include "host/store/posix_file_system.h"
#include "host/store/save_store.h"

namespace brisvale {
namespace {

std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// One grassland: a core, its save store on its own folder, started from a
// save of the test world with or without an egg.
struct Grassland {
  CoreBridge bridge;
  BridgeSaveCore core{bridge};
  PosixFileSystem fs;
  SaveStore store;

  Grassland(const Path& folder, bool egg) : store(core, fs, folder) {
    std::filesystem::create_directories(folder);
    const World world = familyGame(egg);
    const std::optional<Uuid> outgoing;
    const std::optional<std::string> text = writeSaveText({world, 0, false, outgoing});
    EXPECT_TRUE(text.has_value());
    std::ofstream(folder / kSaveFileName, std::ios::binary) << *text;
    EXPECT_TRUE(store.load(1000, 600, 1));
    EXPECT_FALSE(store.readOnly());
  }
  bool hasEgg() { return bridge.core().query(15) > 0; }
};

TEST(GiftExchange, AnEggTravelsFromOneGrasslandToAnother) {
  char pattern[] = "/tmp/brisvale-gift-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const Path root = pattern;
  {
    Grassland giver(root / "giver", true);
    Grassland taker(root / "taker", false);
    ASSERT_TRUE(giver.hasEgg());
    ASSERT_FALSE(taker.hasEgg());
    ASSERT_GT(giver.bridge.core().query(kQueryCanGiveEgg), 0);

    const Path gift = root / "egg.brisvale";
    ASSERT_EQ(giver.store.give(gift), 1);
    EXPECT_FALSE(giver.hasEgg());
    EXPECT_EQ(giver.bridge.core().query(kQueryPendingGift), 0) << "the give is final";
    const Bytes id = readGiftId(taker.fs, gift);
    ASSERT_EQ(id.size(), kGiftIdBytes);

    EXPECT_EQ(callEvent(taker.bridge, kEventGiftCheck, 0, 0, id), 1);
    ASSERT_EQ(taker.store.claim(id), 1);
    EXPECT_TRUE(taker.hasEgg());
    // Both ledgers keep the identifier in the saved text: sent and received.
    EXPECT_NE(textOf(giver.store.snapshot()).find(textOf(id)), std::string::npos);
    EXPECT_NE(textOf(taker.store.snapshot()).find(textOf(id)), std::string::npos);
    // The same file cannot be claimed twice, nor back where it came from.
    EXPECT_EQ(callEvent(taker.bridge, kEventGiftCheck, 0, 0, id), 4);
    EXPECT_EQ(callEvent(giver.bridge, kEventGiftCheck, 0, 0, id), 3);
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace brisvale
