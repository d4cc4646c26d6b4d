/*
 * Runs isGiftPath over a table of paths and compares each answer with the expected one. The
 * function judges the text alone, so the test needs no disk.
 */
#include "host/store/gift_path.h"

#include <gtest/gtest.h>

namespace brisvale {
namespace {

TEST(GiftPath, AcceptsFilesAndRefusesStreamsAndDevices) {
  struct Case {
    std::u16string_view path;
    bool accepted;
  };
  // Some rows isolate one check. The path ending in ":x.brisvale" has the right extension, so its
  // second colon is what refuses it. The stem of "lpt9 .x.brisvale" ends at the first dot and
  // loses its space, leaving the device name "lpt9", while "com10" has five units and passes.
  const Case cases[] = {
      {u"C:\\gifts\\egg.brisvale", true},
      {u"C:\\gifts\\egg.BRISVALE", true},
      {u"\\\\server\\share\\egg.brisvale", true},
      {u"C:/gifts/egg.brisvale", true},
      {u"egg.brisvale", true},
      {u"C:\\gifts\\com10.brisvale", true},
      {u"C:\\gifts\\console.brisvale", true},
      {u"C:\\gifts\\egg.brisvale:stream", false},
      {u"C:\\gifts\\egg.brisvale:x.brisvale", false},
      {u".brisvale", false},
      {u"", false},
      {u"C:\\gifts\\egg.txt", false},
      {u"C:\\gifts\\egg.brisvale.txt", false},
      {u"\\\\.\\C:\\egg.brisvale", false},
      {u"\\\\?\\C:\\egg.brisvale", false},
      {u"\\\\?\\UNC\\server\\share\\egg.brisvale", false},
      {u"\\\\?\\GLOBALROOT\\Device\\egg.brisvale", false},
      {u"\\??\\C:\\egg.brisvale", false},
      {u"//./pipe/x.brisvale", false},
      {u"//?/C:/egg.brisvale", false},
      {u"COM1.brisvale", false},
      {u"C:\\gifts\\com1.brisvale", false},
      {u"C:\\gifts\\NUL.brisvale", false},
      {u"C:\\gifts\\lpt9 .x.brisvale", false},
      {u"C:\\gifts\\Aux.brisvale", false},
      {u"C:\\gifts\\COM\u00b9.brisvale", false},
      {u"C:\\gifts\\com\u00b2.brisvale", false},
      {u"C:\\gifts\\Lpt\u00b3.brisvale", false},
      {u"C:\\gifts\\LPT\u00b9 .x.brisvale", false},
      {u"C:\\gifts\\com\u2074.brisvale", true},
      {u"C:\\gifts\\com\u00b9\u00b9.brisvale", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isGiftPath(c.path), c.accepted) << std::string(c.path.begin(), c.path.end());
  }
}

}  // namespace
}  // namespace brisvale
