#include "host/store/sha256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace brisvale {
namespace {

std::string hex(const Sha256Digest& digest) {
  std::string text;
  char pair[3];
  for (uint8_t byte : digest) {
    std::snprintf(pair, sizeof pair, "%02x", byte);
    text += pair;
  }
  return text;
}

// The native and the Windows builds run the same table, so their two hash
// libraries agree with each other as well as with the published vectors.
TEST(Sha256, MatchesKnownDigests) {
  struct Case {
    std::string message;
    const char* digest;
  };
  const Case cases[] = {
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1'000'000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      // The 44 bytes a gift file hashes.
      {std::string("OVEGG\r\n\x01", 8) + "0F8FAD5B-D9CB-469F-A165-70867728950E",
       "2fb753aaed994d1ee4723becc6d9b3ffb9622277ca3c1825be30551d4989dac4"},
  };
  for (const Case& c : cases) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(c.message.data());
    const std::optional<Sha256Digest> digest = sha256({bytes, c.message.size()});
    ASSERT_TRUE(digest.has_value()) << c.message.size();
    EXPECT_EQ(hex(*digest), c.digest) << c.message.size() << " bytes";
  }
}

}  // namespace
}  // namespace brisvale
