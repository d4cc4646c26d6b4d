#include "host/store/fake_file_system.h"

#include <gtest/gtest.h>

#include "host/store/save_protocol_table.h"

namespace brisvale {
namespace {

using Op = FakeFileSystem::Op;

const Bytes kText{'a', 'b', 'c'};

TEST(FakeFileSystem, MeetsTheFileSystemContract) {
  testing::FakeDisk disk;
  testing::runFileSystemContract(disk);
  // Besides: links and devices are never read.
  FakeFileSystem& fs = *disk.fake();
  fs.addSpecial("/d/link", FakeFileSystem::Kind::link);
  fs.addSpecial("/d/device", FakeFileSystem::Kind::device);
  EXPECT_TRUE(fs.readWholeFile("/d/link", 100).empty());
  EXPECT_TRUE(fs.readWholeFile("/d/device", 100).empty());
}

TEST(FakeFileSystem, ACrashKeepsOnlyWhatReachedTheDisk) {
  FakeFileSystem fs;
  fs.addFolder("/d");
  auto flushed = fs.createNew("/d/flushed");
  auto unflushed = fs.createNew("/d/unflushed");
  ASSERT_TRUE(flushed && unflushed);
  ASSERT_TRUE(flushed->write(kText) && flushed->flush() && flushed->close());
  ASSERT_TRUE(unflushed->write(kText) && unflushed->close());
  ASSERT_TRUE(fs.move("/d/flushed", "/d/moved", false));
  fs.crashAfter(fs.log().size() - 1);
  EXPECT_FALSE(fs.remove("/d/moved"));  // the machine is down
  EXPECT_TRUE(fs.crashed());
  fs.recover();
  EXPECT_EQ(fs.contents("/d/moved"), kText);
  EXPECT_EQ(fs.contents("/d/unflushed"), Bytes{});
  EXPECT_EQ(fs.contents("/d/flushed"), std::nullopt);
  EXPECT_TRUE(fs.remove("/d/moved"));
}

TEST(FakeFileSystem, FailsTheChosenOperations) {
  FakeFileSystem fs;
  fs.addFolder("/d");
  fs.failAt(1);
  fs.failAlways(Op::remove);
  EXPECT_TRUE(fs.createFolder("/d/a"));
  EXPECT_FALSE(fs.createFolder("/d/b"));
  EXPECT_TRUE(fs.createFolder("/d/c"));
  fs.addFile("/d/f", kText);
  EXPECT_FALSE(fs.remove("/d/f"));
  EXPECT_EQ(fs.log(),
            (std::vector<Op>{Op::createFolder, Op::createFolder, Op::createFolder, Op::remove}));
}

}  // namespace
}  // namespace brisvale
