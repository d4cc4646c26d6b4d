#include "host/store/gift_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/store/fake_file_system.h"
#include "host/store/sha256.h"

namespace brisvale {
namespace {

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

const Bytes kId = bytesOf("0F8FAD5B-D9CB-469F-A165-70867728950E");

// Only a canonical identifier makes a file image.
TEST(GiftFile, BuildsOnlyForCanonicalIdentifiers) {
  struct Case {
    const char* id;
    bool canonical;
  };
  const Case cases[] = {
      {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
      {"00000000-0000-4000-8000-000000000000", true},
      {"FFFFFFFF-FFFF-4FFF-BFFF-FFFFFFFFFFFF", true},
      {"0f8fad5b-d9cb-469f-a165-70867728950e", false},   // lower case
      {"0F8FAD5B-D9CB-369F-A165-70867728950E", false},   // version 3
      {"0F8FAD5B-D9CB-469F-C165-70867728950E", false},   // variant C
      {"0F8FAD5B-D9CB-469F-7165-70867728950E", false},   // variant 7
      {"0F8FAD5BD-9CB-469F-A165-70867728950E", false},   // hyphen moved
      {"0F8FAD5B-D9CB-469F-A165-70867728950", false},    // 35 characters
      {"0F8FAD5B-D9CB-469F-A165-70867728950EE", false},  // 37 characters
      {"{F8FAD5B-D9CB-469F-A165-70867728950E", false},
      {"0F8FAD5B-D9CB-469F-A165-7086772895G0", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buildGiftBytes(bytesOf(c.id)).size(), c.canonical ? kGiftFileBytes : 0) << c.id;
  }
}

TEST(GiftFile, ImageLayout) {
  const Bytes image = buildGiftBytes(kId);
  ASSERT_EQ(image.size(), kGiftFileBytes);
  EXPECT_EQ(Bytes(image.begin(), image.begin() + 8), bytesOf(std::string("OVEGG\r\n\x01", 8)));
  EXPECT_EQ(Bytes(image.begin() + 8, image.begin() + 44), kId);
  const std::optional<Sha256Digest> digest = sha256({image.data(), 44});
  ASSERT_TRUE(digest.has_value());
  EXPECT_EQ(Bytes(image.begin() + 44, image.end()), Bytes(digest->begin(), digest->end()));
}

// The bytes of a file that almost is a gift, each changed in one way.
TEST(GiftFile, ReadsOnlyExactImages) {
  const Bytes good = buildGiftBytes(kId);
  const Path path = "/gifts/egg.brisvale";
  // A lower-case identifier with a digest made over the lower-case text.
  Bytes lower = bytesOf(std::string("OVEGG\r\n\x01", 8) + "0f8fad5b-d9cb-469f-a165-70867728950e");
  const std::optional<Sha256Digest> lowerDigest = sha256(lower);
  ASSERT_TRUE(lowerDigest.has_value());
  lower.insert(lower.end(), lowerDigest->begin(), lowerDigest->end());
  // Version or variant changed, with a digest that matches the change.
  auto reimaged = [](size_t index, uint8_t value) {
    Bytes header =
        bytesOf(std::string("OVEGG\r\n\x01", 8) + "0F8FAD5B-D9CB-469F-A165-70867728950E");
    header[index] = value;
    const std::optional<Sha256Digest> digest = sha256(header);
    header.insert(header.end(), digest->begin(), digest->end());
    return header;
  };
  struct Case {
    const char* name;
    std::function<Bytes()> bytes;
    bool gift;
  };
  const Case cases[] = {
      {"good", [&] { return good; }, true},
      {"75 bytes", [&] { return Bytes(good.begin(), good.end() - 1); }, false},
      {"77 bytes",
       [&] {
         Bytes b = good;
         b.push_back(0);
         return b;
       },
       false},
      {"digest byte 75 changed",
       [&] {
         Bytes b = good;
         b[75] ^= 1;
         return b;
       },
       false},
      {"wrong magic",
       [&] {
         Bytes b = good;
         b[0] = 'X';
         return b;
       },
       false},
      {"lower-case identifier", [&] { return lower; }, false},
      {"version 3", [&] { return reimaged(8 + 14, '3'); }, false},
      {"variant C", [&] { return reimaged(8 + 19, 'C'); }, false},
  };
  for (const Case& c : cases) {
    FakeFileSystem fs;
    fs.addFolder("/gifts");
    fs.addFile(path, c.bytes());
    EXPECT_EQ(readGiftId(fs, path), c.gift ? kId : Bytes{}) << c.name;
  }
}

TEST(GiftFile, RefusesPathsBeforeReading) {
  FakeFileSystem fs;
  fs.addFolder("/gifts");
  fs.addFile("/gifts/egg.txt", buildGiftBytes(kId));
  EXPECT_TRUE(readGiftId(fs, "/gifts/egg.txt").empty());
  EXPECT_TRUE(fs.log().empty()) << "a path that is not a gift path is never opened";
  EXPECT_TRUE(readGiftId(fs, "/gifts/missing.brisvale").empty());
  fs.addSpecial("/gifts/device.brisvale", FakeFileSystem::Kind::device);
  EXPECT_TRUE(readGiftId(fs, "/gifts/device.brisvale").empty());
}

}  // namespace
}  // namespace brisvale
