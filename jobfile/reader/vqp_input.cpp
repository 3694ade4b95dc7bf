#include "jobfile/reader/vqp_input.h"

#include <algorithm>
#include <cstring>

namespace pym {

bool VqpInput::open(const char* path) {
  close();
  buff_max_ = buff_cnt_ = kBufferSize;  // the first read fills the buffer
  file_ = std::fopen(path, "rb");
  return file_ != nullptr;
}

void VqpInput::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool VqpInput::refill() {
  if (!file_ || buff_max_ < kBufferSize) return false;  // the last fill reached the end
  buff_max_ = std::fread(buff_file_.data(), 1, kBufferSize, file_);
  buff_cnt_ = 0;
  return buff_max_ > 0;
}

std::size_t VqpInput::read(void* out, std::size_t n) {
  auto* dst = static_cast<std::uint8_t*>(out);
  std::size_t done = 0;
  while (done < n) {
    if (buff_cnt_ >= buff_max_ && !refill()) break;
    const std::size_t take = std::min<std::uint64_t>(n - done, buff_max_ - buff_cnt_);
    std::memcpy(dst + done, buff_file_.data() + buff_cnt_, take);
    buff_cnt_ += take;
    done += take;
  }
  return done;
}

bool VqpInput::skip(std::uint64_t n) {
  while (n > 0) {
    if (buff_cnt_ >= buff_max_ && !refill()) return false;
    const std::uint64_t take = std::min<std::uint64_t>(n, buff_max_ - buff_cnt_);
    buff_cnt_ += take;
    n -= take;
  }
  return true;
}

}  // namespace pym
