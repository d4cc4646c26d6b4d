#include "host/windows/win32_file_system.h"

#include <gtest/gtest.h>

#include "host/store/save_protocol_table.h"

namespace brisvale {
namespace {

TEST(Win32FileSystem, PassesTheProtocolTable) {
  Win32FileSystem fs;
  testing::RealDisk disk(fs);
  testing::runSaveProtocolTable(disk);
}

TEST(Win32FileSystem, MeetsTheFileSystemContract) {
  Win32FileSystem fs;
  testing::RealDisk disk(fs);
  testing::runFileSystemContract(disk);
  // A device is never read, and never waited on.
  EXPECT_TRUE(fs.readWholeFile(L"\\\\.\\NUL", 100).empty());
}

TEST(Win32FileSystem, NamesTheSaveFolderWithoutMakingIt) {
  // Tests never touch the real save folder: it is only asked for.
  const Path folder = saveFolderPath();
  EXPECT_EQ(folder.filename(), Path(L"Brisvale"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.parent_path())) << folder;
}

}  // namespace
}  // namespace brisvale
