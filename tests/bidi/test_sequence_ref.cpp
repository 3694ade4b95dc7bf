#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "bidi/sequence_ref.h"

using ZrBidi::ByteRef;

namespace {

TEST(SequenceRef, SubstrCutsWithoutCopying) {
  const std::vector<unsigned char> bytes{1, 2, 3, 4, 5};
  const ByteRef view(bytes);
  struct Case {
    std::size_t position, length, expected_offset, expected_size;
  };
  const Case cases[] = {
      {0, 5, 0, 5}, {1, 2, 1, 2}, {3, 10, 3, 2}, {2, ByteRef::npos, 2, 3}, {5, 5, 5, 0}, {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const ByteRef part = view.substr(c.position, c.length);
    EXPECT_EQ(part.data(), bytes.data() + c.expected_offset);
    EXPECT_EQ(part.size(), c.expected_size);
  }
  EXPECT_EQ(view.size(), 5u);
}

TEST(SequenceRef, SubstrPastTheEndThrows) {
  const std::vector<unsigned char> bytes{1, 2, 3};
  const ByteRef view(bytes);
  try {
    (void)view.substr(4, 0);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "SequenceRef::substr");
  }
  EXPECT_TRUE(ByteRef().substr(0).empty());
}

}  // namespace
