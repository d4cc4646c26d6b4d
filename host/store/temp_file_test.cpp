/*
 * Runs TempFile against a fake file system whose steps can be made to fail. The tests follow a
 * temporary file from its naming and writing to its move or deletion, and judge the outcome by
 * pending(), the files left behind and the log of operations. Each test builds its own fake, so no
 * file or log entry carries over from another.
 */
#include "host/store/temp_file.h"

#include <gtest/gtest.h>

#include <regex>

#include "host/store/fake_file_system.h"

namespace brisvale {
namespace {

using Op = FakeFileSystem::Op;

const Bytes kText{'{', '}'};

TEST(TempFile, LiesBesideItsTargetUnderAFreshName) {
  FakeFileSystem fs;
  fs.addFolder("/d");
  fs.addFolder(".");
  const std::regex shape(
      R"(\.ov-\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}\.part)");
  const TempFile beside = TempFile::create(fs, "/d/target.json", kText);
  ASSERT_TRUE(beside.pending());
  EXPECT_EQ(beside.path().parent_path(), Path("/d"));
  EXPECT_TRUE(std::regex_match(beside.path().filename().string(), shape))
      << beside.path().filename();
  const TempFile bare = TempFile::create(fs, "target.json", kText);
  EXPECT_EQ(bare.path().parent_path(), Path("."));
  EXPECT_NE(bare.path().filename(), beside.path().filename());
  EXPECT_EQ(fs.contents(beside.path()), kText);
}

TEST(TempFile, AFailedStepLeavesNoFile) {
  // All three steps come after createNew has made the file, so writeNew has to close and remove
  // it; a failed write skips the flush but still closes.
  for (const Op failing : {Op::write, Op::flush, Op::close}) {
    FakeFileSystem fs;
    fs.addFolder("/d");
    fs.failAlways(failing);
    const TempFile file = TempFile::create(fs, "/d/target", kText);
    EXPECT_FALSE(file.pending());
    EXPECT_TRUE(fs.namesIn("/d").empty()) << static_cast<int>(failing);
  }
  FakeFileSystem fs;
  fs.addFolder("/d");
  fs.failAlways(Op::newGuid);
  const TempFile unnamed = TempFile::create(fs, "/d/target", kText);
  EXPECT_TRUE(unnamed.path().empty());
  EXPECT_FALSE(unnamed.pending());
  // With no GUID the path is empty and writeNew returns before createNew, so nothing further is
  // logged.
  EXPECT_EQ(fs.log(), std::vector<Op>{Op::newGuid});
}

TEST(TempFile, NeverTouchesAnExistingFileOfItsName) {
  FakeFileSystem fs;
  fs.addFile("/d/taken", kText);
  TempFile file(fs, "/d/taken");
  EXPECT_FALSE(file.writeNew(Bytes{'x'}));
  EXPECT_EQ(fs.contents("/d/taken"), kText);
  EXPECT_FALSE(file.moveTo("/d/elsewhere", true));  // not pending: nothing moves
  // A lone createNew in the log shows that the refused write was not followed by a remove.
  EXPECT_EQ(fs.log(), std::vector<Op>{Op::createNew});
}

TEST(TempFile, RefusesEmptyContentsAndAnEmptyPath) {
  FakeFileSystem fs;
  fs.addFolder("/d");
  TempFile empty(fs, "/d/t");
  EXPECT_FALSE(empty.writeNew({}));
  TempFile unnamed(fs, Path());
  EXPECT_FALSE(unnamed.writeNew(kText));
  EXPECT_TRUE(fs.log().empty());
}

TEST(TempFile, IsDeletedUnlessMoved) {
  FakeFileSystem fs;
  fs.addFolder("/d");
  Path left;
  {
    TempFile file = TempFile::create(fs, "/d/target", kText);
    left = file.path();
    TempFile moved = std::move(file);  // the new owner deletes it, once
    EXPECT_FALSE(file.pending());
    EXPECT_TRUE(moved.pending());
  }
  EXPECT_EQ(fs.kindOf(left), std::nullopt);
  // Two TempFile objects end in the block above, but the move cleared the first one's pending
  // flag.
  EXPECT_EQ(std::count(fs.log().begin(), fs.log().end(), Op::remove), 1);

  TempFile file = TempFile::create(fs, "/d/target", kText);
  ASSERT_TRUE(file.moveTo("/d/target", false));
  EXPECT_FALSE(file.pending());
  EXPECT_EQ(fs.namesIn("/d"), std::vector<std::string>{"target"});
  EXPECT_EQ(fs.contents("/d/target"), kText);
}

}  // namespace
}  // namespace brisvale
