/*
 * Gathers sent data per stream; a flush moves a stream's content to the end of the main output.
 */
#include "memory_sink.h"

namespace pymtest {

int MemorySink::send(const std::uint8_t* data, int length, void* user, std::int8_t pad, int stream,
                     std::int8_t flush) {
  auto& sink = *static_cast<MemorySink*>(user);
  if (stream < 0 || stream > 3) return -494;
  // With failAfter 2 the third call fails and so do later ones, as failed calls are not counted;
  // flushes count as writes.
  if (sink.failAfter >= 0 && sink.writes >= sink.failAfter) return sink.failure;
  ++sink.writes;
  if (flush) {
    auto& temp = sink.streams[static_cast<std::size_t>(stream)];
    sink.streams[0].insert(sink.streams[0].end(), temp.begin(), temp.end());
    temp.clear();
    return 0;
  }
  auto& out = sink.streams[static_cast<std::size_t>(stream)];
  if (length > 0) out.insert(out.end(), data, data + length);
  if (pad)
    while (out.size() % 4 != 0) out.push_back(0);
  return 0;
}

}  // namespace pymtest
