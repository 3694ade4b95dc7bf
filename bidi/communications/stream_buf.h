#pragma once
#include <cstddef>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <vector>

#include "bidi/communications/connector.h"

namespace ZrBidi::communications {

// Reads a Stream through a receive buffer of fixed size; input only, no seeking.
template <typename CharT>
class BasicStreamBuf : public std::basic_streambuf<CharT> {
  static_assert(sizeof(CharT) == 1, "the receive buffer holds bytes");

 public:
  using typename std::basic_streambuf<CharT>::int_type;
  using typename std::basic_streambuf<CharT>::traits_type;

  BasicStreamBuf(Stream* stream, std::size_t bufferSize) : stream_(stream), buffer_(bufferSize) {}
  BasicStreamBuf(const BasicStreamBuf&) = delete;
  BasicStreamBuf& operator=(const BasicStreamBuf&) = delete;

 protected:
  // Exceptions of the transport pass through to the parser that asked for the byte.
  int_type underflow() override {
    bool ok = true;
    const std::size_t count = stream_->RecieveData(buffer_, ok);
    if (!ok || count == 0) return traits_type::eof();
    CharT* first = reinterpret_cast<CharT*>(buffer_.data());
    this->setg(first, first, first + count);
    return traits_type::to_int_type(*first);
  }

 private:
  Stream* stream_;
  std::vector<std::uint8_t> buffer_;
};

// A std::istream over a Stream that it does not own.
template <typename CharT>
class BasicInputStream : public std::basic_istream<CharT> {
 public:
  BasicInputStream(Stream* stream, std::size_t bufferSize)
      : std::basic_istream<CharT>(nullptr), buffer_(stream, bufferSize) {
    this->init(&buffer_);
  }

 private:
  BasicStreamBuf<CharT> buffer_;
};

// Receive buffer sizes of the clients.
inline constexpr std::size_t kDefaultUsbReceiveBuffer = 512;
inline constexpr std::size_t kNetworkReceiveBuffer = 0x100000;

}  // namespace ZrBidi::communications
