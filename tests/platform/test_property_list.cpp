/*
 * Checks reading one integer by key from a property list, given as bytes or as a file. The valid
 * lists come from setup_plist(), so libplist writes what the reader must understand. Whatever
 * holds no such integer must give an empty result.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/property_list.h"
#include "support/driver_dir.h"

namespace {

std::optional<std::int64_t> integer_of(const std::string& bytes, const char* key = "SetupMode") {
  return pym::platform::plist_dictionary_integer(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), key);
}

TEST(PropertyList, IntegerOfXmlAndBinaryDictionaries) {
  for (auto format : {pymtest::PlistFormat::Xml, pymtest::PlistFormat::Binary}) {
    EXPECT_EQ(integer_of(pymtest::setup_plist(3, format)), 3);
    // Written through an unsigned 64-bit value, yet it must come back negative.
    EXPECT_EQ(integer_of(pymtest::setup_plist(-2, format)), -2);
    EXPECT_FALSE(integer_of(pymtest::setup_plist(3, format), "Other"));
  }
}

TEST(PropertyList, NoIntegerFromOtherContent) {
  EXPECT_FALSE(integer_of(""));
  // The magic of a binary list with nothing behind it.
  EXPECT_FALSE(integer_of("bplist00"));
  // The key is there, but its value is a boolean.
  EXPECT_FALSE(integer_of("<plist><dict><key>SetupMode</key><true/></dict></plist>"));
  EXPECT_FALSE(integer_of("<plist><string>SetupMode</string></plist>"));
}

TEST(PropertyList, File) {
  pymtest::TempDir dir;
  auto path = dir.write("a.plist", pymtest::setup_plist(9));
  EXPECT_EQ(pym::platform::read_plist_file_integer(path, "SetupMode"), 9);
  EXPECT_FALSE(pym::platform::read_plist_file_integer(dir / "missing.plist", "SetupMode"));
}

}  // namespace
