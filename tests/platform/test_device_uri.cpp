// Device URIs split as written, and percent-decoding.
#include <gtest/gtest.h>

#include "platform/device_uri.h"

using pym::platform::DeviceUri;
using pym::platform::percent_decode;
using pym::platform::split_device_uri;

// One row: the URI and the five parts expected from it, an absent part being an empty string.
struct UriCase {
  const char* uri;
  const char* scheme;
  const char* netloc;
  const char* path;
  const char* query;
  const char* fragment;
};

class DeviceUriSplit : public ::testing::TestWithParam<UriCase> {};

// Nothing is decoded while splitting: %20 stays in the path and %25 in the netloc. The marks
// "://", "?" and "#" belong to no part, while the path keeps its leading slash.
TEST_P(DeviceUriSplit, KeepsEachPartAsWritten) {
  const UriCase& c = GetParam();
  const DeviceUri parts = split_device_uri(c.uri);
  EXPECT_EQ(parts.scheme, c.scheme);
  EXPECT_EQ(parts.netloc, c.netloc);
  EXPECT_EQ(parts.path, c.path);
  EXPECT_EQ(parts.query, c.query);
  EXPECT_EQ(parts.fragment, c.fragment);
}

// The edge rows: "usb:" is a scheme alone, text without a scheme goes whole into the path, and
// three slashes mean an empty netloc before the path.
INSTANTIATE_TEST_SUITE_P(
    Uris, DeviceUriSplit,
    ::testing::Values(UriCase{"usb://Vendor/Model%20X?serial=ABC123", "usb", "Vendor", "/Model%20X", "serial=ABC123", ""},
                      UriCase{"usb://V/M?serial=ABC123&interface=1", "usb", "V", "/M", "serial=ABC123&interface=1", ""},
                      UriCase{"lpd://192.168.0.5/queue", "lpd", "192.168.0.5", "/queue", "", ""},
                      UriCase{"socket://user@[fe80::1%25en0]:9100", "socket", "user@[fe80::1%25en0]:9100", "", "", ""},
                      UriCase{"ipp://host:631/printers/p?waitjob=false#frag", "ipp", "host:631", "/printers/p",
                              "waitjob=false", "frag"},
                      UriCase{"usb:", "usb", "", "", "", ""}, UriCase{"", "", "", "", "", ""},
                      UriCase{"noscheme/path", "", "", "noscheme/path", "", ""},
                      UriCase{"file:///dev/null", "file", "", "/dev/null", "", ""}));

// The path of the first URI is "//M/N"; one slash goes and the second stays as part of the name.
// An empty path has nothing to drop.
TEST(DeviceUri, StrictPathDropsOnlyTheLeadingSlash) {
  EXPECT_EQ(split_device_uri("usb://V//M/N").strict_path(), "/M/N");
  EXPECT_EQ(split_device_uri("usb://V").strict_path(), "");
}

// A percent sign without two hex digits after it stays as written, also at the end of the text.
// "%00" is checked by size, since a zero byte would end a literal it was compared with.
TEST(PercentDecode, DecodesPairsOfHexDigitsOnly) {
  EXPECT_EQ(percent_decode("Model%20X"), "Model X");
  EXPECT_EQ(percent_decode("%41%62%2f"), "Ab/");
  EXPECT_EQ(percent_decode("100%"), "100%");
  EXPECT_EQ(percent_decode("%4"), "%4");
  EXPECT_EQ(percent_decode("%zz%"), "%zz%");
  EXPECT_EQ(percent_decode("%00").size(), 1u);
}
