#include "host/store/fake_file_system.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

using Op = FakeFileSystem::Op;

const Bytes kText{'a', 'b', 'c'};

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

TEST(FakeFileSystem, RefusesWhatARealSystemRefuses) {
  FakeFileSystem fs;
  fs.addFile("/d/file", kText);
  fs.addFolder("/d/folder");
  fs.addSpecial("/d/link", FakeFileSystem::Kind::link);
  EXPECT_EQ(fs.probe("/d/file"), Probe::exists);
  EXPECT_EQ(fs.probe("/d/none"), Probe::notFound);
  EXPECT_EQ(fs.probe("/missing/none"), Probe::failed);
  EXPECT_EQ(fs.readWholeFile("/d/file", 3), kText);
  for (const char* path : {"/d/folder", "/d/link", "/d/none"})
    EXPECT_TRUE(fs.readWholeFile(path, 100).empty()) << path;
  EXPECT_TRUE(fs.readWholeFile("/d/file", 2).empty());
  EXPECT_EQ(fs.createNew("/d/file"), nullptr);
  EXPECT_EQ(fs.createNew("/missing/file"), nullptr);
  EXPECT_TRUE(fs.createFolder("/d/folder"));
  EXPECT_FALSE(fs.createFolder("/missing/folder"));
  fs.addFile("/d/other", {'x'});
  EXPECT_FALSE(fs.move("/d/other", "/d/file", false));
  EXPECT_TRUE(fs.move("/d/other", "/d/file", true));
  EXPECT_EQ(fs.contents("/d/file"), Bytes{'x'});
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
  EXPECT_NE(fs.newGuidText(), fs.newGuidText());
}

}  // namespace
}  // namespace brisvale
