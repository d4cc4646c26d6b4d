#include "host/windows/win32_file_system.h"

#include <gtest/gtest.h>

#include <regex>

#include "host/store/save_protocol_table.h"

namespace brisvale {
namespace {

TEST(Win32FileSystem, PassesTheProtocolTable) {
  Win32FileSystem fs;
  testing::RealDisk disk(fs);
  testing::runSaveProtocolTable(disk);
}

TEST(Win32FileSystem, ReadsOnlyPlainFilesOfAllowedSize) {
  Win32FileSystem fs;
  testing::RealDisk disk(fs);
  const Path root = disk.root();
  const Bytes text{'a', 'b', 'c'};
  disk.writeFile(root / "file", text);
  disk.makeFolder(root / "folder");
  EXPECT_EQ(fs.readWholeFile(root / "file", 3), text);
  EXPECT_TRUE(fs.readWholeFile(root / "file", 2).empty());
  for (const char* name : {"folder", "none"})
    EXPECT_TRUE(fs.readWholeFile(root / name, 100).empty()) << name;
  EXPECT_EQ(fs.probe(root / "folder"), Probe::exists);
  EXPECT_EQ(fs.probe(root / "none"), Probe::notFound);
  EXPECT_EQ(fs.probe(root / "none" / "deeper"), Probe::failed);
  // A device is never read, and never waited on.
  EXPECT_TRUE(fs.readWholeFile(L"\\\\.\\NUL", 100).empty());
}

TEST(Win32FileSystem, NewFilesAndMovesWithoutReplaceLeaveExistingFiles) {
  Win32FileSystem fs;
  testing::RealDisk disk(fs);
  const Path root = disk.root();
  const Bytes old{'o'}, fresh{'n', 'e', 'w'};
  disk.writeFile(root / "taken", old);
  EXPECT_EQ(fs.createNew(root / "taken"), nullptr);
  auto file = fs.createNew(root / "new");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->write(fresh));
  EXPECT_TRUE(file->flush());
  EXPECT_TRUE(file->close());
  file.reset();
  EXPECT_FALSE(fs.move(root / "new", root / "taken", false));
  EXPECT_EQ(disk.readFile(root / "taken"), old);
  // Wine accepts write-through and ignores it: only the result can be checked.
  EXPECT_TRUE(fs.move(root / "new", root / "taken", true));
  EXPECT_EQ(disk.readFile(root / "taken"), fresh);
  EXPECT_TRUE(fs.remove(root / "taken"));
  EXPECT_FALSE(fs.remove(root / "taken"));
  EXPECT_TRUE(fs.createFolder(root / "folder"));
  EXPECT_TRUE(fs.createFolder(root / "folder"));
  EXPECT_FALSE(fs.createFolder(root / "none" / "folder"));
}

TEST(Win32FileSystem, GuidsAndTheSaveFolder) {
  Win32FileSystem fs;
  const std::regex shape(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})");
  const std::string a = fs.newGuidText(), b = fs.newGuidText();
  EXPECT_TRUE(std::regex_match(a, shape)) << a;
  EXPECT_NE(a, b);
  // Only asked for, never made: tests must not touch the real save folder.
  const Path folder = saveFolderPath();
  EXPECT_EQ(folder.filename(), Path(L"Brisvale"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.parent_path())) << folder;
}

}  // namespace
}  // namespace brisvale
