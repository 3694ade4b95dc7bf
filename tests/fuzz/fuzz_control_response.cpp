// Replies of the network control port, parsed in all three forms.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "bidi/control/control_frame.h"
#include "bidi/error.h"
#include "tests/fuzz/fuzz_support.h"

using namespace ZrBidi;
using namespace ZrBidi::control;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t streamed = 0;
  IgnoringBadReplies([&] {
    std::istringstream in(text);
    const Response response = Response::Parse(in);
    streamed = response.payload.size();
    if (streamed > size) std::abort();
    // A reply read whole from a stream reads the same from a buffer.
    const Response again = Response::Parse(ByteRef(data, size));
    if (again.identifier != response.identifier || again.payload != response.payload) std::abort();
  });
  IgnoringBadReplies([&] { (void)Response::Parse(ByteRef(data, size)); });
  IgnoringBadReplies([&] {
    std::istringstream in(text);
    std::size_t total = 0;
    Response::Parse(in, [&](std::uint32_t, const std::uint8_t* piece, std::size_t length) {
      if (length > 1024 || (piece == nullptr && length != 0)) std::abort();
      total += length;
    });
    if (total > size) std::abort();
  });
  return 0;
}
