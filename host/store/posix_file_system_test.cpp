#include "host/store/posix_file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "host/store/save_protocol_table.h"

namespace brisvale {
namespace {

TEST(PosixFileSystem, PassesTheProtocolTable) {
  PosixFileSystem fs;
  testing::RealDisk disk(fs);
  testing::runSaveProtocolTable(disk);
}

TEST(PosixFileSystem, ReadsOnlyPlainFilesOfAllowedSize) {
  PosixFileSystem fs;
  testing::RealDisk disk(fs);
  const Path root = disk.root();
  const Bytes text{'a', 'b', 'c'};
  disk.writeFile(root / "file", text);
  ASSERT_TRUE(disk.makeLink(root / "link", root / "file"));
  disk.makeFolder(root / "folder");
  // A pipe would block a plain open until a writer came.
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(fs.readWholeFile(root / "file", 3), text);
  EXPECT_TRUE(fs.readWholeFile(root / "file", 2).empty());
  for (const char* name : {"link", "folder", "pipe", "none"})
    EXPECT_TRUE(fs.readWholeFile(root / name, 100).empty()) << name;
  EXPECT_EQ(fs.probe(root / "link"), Probe::exists);
  EXPECT_EQ(fs.probe(root / "none"), Probe::notFound);
  EXPECT_EQ(fs.probe(root / "none" / "deeper"), Probe::failed);
  EXPECT_EQ(fs.probe(root / "file" / "deeper"), Probe::failed);
}

TEST(PosixFileSystem, NewFilesAndMovesWithoutReplaceLeaveExistingFiles) {
  PosixFileSystem fs;
  testing::RealDisk disk(fs);
  const Path root = disk.root();
  const Bytes old{'o'}, fresh{'n', 'e', 'w'};
  disk.writeFile(root / "taken", old);
  EXPECT_EQ(fs.createNew(root / "taken"), nullptr);
  ASSERT_TRUE(disk.makeLink(root / "dangling", root / "nowhere"));
  EXPECT_EQ(fs.createNew(root / "dangling"), nullptr);  // never creates a link's target
  EXPECT_FALSE(disk.readFile(root / "nowhere"));

  auto file = fs.createNew(root / "new");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->write(fresh));
  EXPECT_TRUE(file->flush());
  EXPECT_TRUE(file->close());
  EXPECT_FALSE(fs.move(root / "new", root / "taken", false));
  EXPECT_EQ(disk.readFile(root / "taken"), old);
  EXPECT_EQ(disk.readFile(root / "new"), fresh);
  EXPECT_TRUE(fs.move(root / "new", root / "taken", true));
  EXPECT_EQ(disk.readFile(root / "taken"), fresh);
  EXPECT_TRUE(fs.move(root / "taken", root / "moved", false));
  EXPECT_EQ(disk.namesIn(root).size(), 2u);  // moved, dangling
  EXPECT_TRUE(fs.remove(root / "moved"));
  EXPECT_FALSE(fs.remove(root / "moved"));
  EXPECT_TRUE(fs.createFolder(root / "folder"));
  EXPECT_TRUE(fs.createFolder(root / "folder"));
  EXPECT_FALSE(fs.createFolder(root / "none" / "folder"));
}

TEST(PosixFileSystem, GuidsAreFreshAndInRegistryForm) {
  PosixFileSystem fs;
  const std::regex shape(
      R"(\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\})");
  const std::string a = fs.newGuidText(), b = fs.newGuidText();
  EXPECT_TRUE(std::regex_match(a, shape)) << a;
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace brisvale
