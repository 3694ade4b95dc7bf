#pragma once
// A SENDDATA_PROC that keeps what the writer sends, stream by stream, pads the way the
// format asks, and can refuse one chosen call.
#include <array>
#include <cstdint>
#include <vector>

#include "jobfile/writer/send_data_proc.h"

namespace pymtest {

struct SendCall {
  int length;
  int pad;
  int stream;
  int flush;
};

class SendRecorder {
 public:
  static int proc(const uint8_t* data, int length, void* user, int8_t pad, int stream,
                  int8_t flush) {
    auto* self = static_cast<SendRecorder*>(user);
    const int index = static_cast<int>(self->calls.size());
    self->calls.push_back({length, pad, stream, flush});
    if (index == self->refuse || stream < 0 || stream > 3) return -1;
    auto& out = self->streams[static_cast<std::size_t>(stream)];
    if (flush) {
      self->streams[0].insert(self->streams[0].end(), out.begin(), out.end());
      out.clear();
      return 0;
    }
    if (self->keep) out.insert(out.end(), data, data + length);
    self->sizes[static_cast<std::size_t>(stream)] += static_cast<std::uint64_t>(length);
    if (pad) {
      while (self->sizes[static_cast<std::size_t>(stream)] % 4) {
        if (self->keep) out.push_back(0);
        ++self->sizes[static_cast<std::size_t>(stream)];
      }
    }
    return 0;
  }

  std::array<std::vector<std::uint8_t>, 4> streams;
  std::array<std::uint64_t, 4> sizes{};
  std::vector<SendCall> calls;
  int refuse = -1;   // index of the call to refuse
  bool keep = true;  // false: count bytes only
};

}  // namespace pymtest
