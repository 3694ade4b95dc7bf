#pragma once
// Buffered reading of one job file for the job-file reader: one refill of 16384 bytes
// at a time whatever the sizes of the commands. Each reader object owns its own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace pym {

class VqpInput {
 public:
  static constexpr std::size_t kBufferSize = 16384;

  VqpInput() = default;
  ~VqpInput() { close(); }
  VqpInput(const VqpInput&) = delete;
  VqpInput& operator=(const VqpInput&) = delete;

  bool open(const char* path);
  void close();
  // Copies up to n bytes; returns how many there were before the end of the file.
  std::size_t read(void* out, std::size_t n);
  // Reads exactly n bytes, false at the end of the file.
  bool read_exact(void* out, std::size_t n) { return read(out, n) == n; }
  bool read_byte(std::uint8_t& b) {
    if (buff_cnt_ < buff_max_) {  // the common case, one byte from the buffer
      b = buff_file_[buff_cnt_++];
      return true;
    }
    return read(&b, 1) == 1;
  }
  // Passes over n bytes; false when the file ends first.
  bool skip(std::uint64_t n);

 private:
  bool refill();

  std::FILE* file_ = nullptr;
  std::array<std::uint8_t, kBufferSize> buff_file_{};
  std::uint64_t buff_max_ = kBufferSize;
  std::uint64_t buff_cnt_ = kBufferSize;
};

}  // namespace pym
