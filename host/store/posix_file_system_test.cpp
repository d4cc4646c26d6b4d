#include "host/store/posix_file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "host/store/save_protocol_table.h"

namespace brisvale {
namespace {

TEST(PosixFileSystem, PassesTheProtocolTable) {
  PosixFileSystem fs;
  testing::RealDisk disk(fs);
  testing::runSaveProtocolTable(disk);
}

TEST(PosixFileSystem, MeetsTheFileSystemContract) {
  PosixFileSystem fs;
  testing::RealDisk disk(fs);
  testing::runFileSystemContract(disk);
}

TEST(PosixFileSystem, NeverFollowsLinksNorWaitsOnPipes) {
  PosixFileSystem fs;
  testing::RealDisk disk(fs);
  const Path root = disk.root();
  disk.writeFile(root / "file", {'a'});
  ASSERT_TRUE(disk.makeLink(root / "link", root / "file"));
  ASSERT_TRUE(disk.makeLink(root / "dangling", root / "nowhere"));
  // A plain open of a pipe would block until a writer came.
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
  for (const char* name : {"link", "dangling", "pipe"})
    EXPECT_TRUE(fs.readWholeFile(root / name, 100).empty()) << name;
  EXPECT_EQ(fs.probe(root / "dangling"), Probe::exists);
  EXPECT_EQ(fs.probe(root / "file" / "deeper"), Probe::failed);
  // A new file is never made at a link's target.
  EXPECT_EQ(fs.createNew(root / "dangling"), nullptr);
  EXPECT_FALSE(disk.readFile(root / "nowhere"));
}

}  // namespace
}  // namespace brisvale
