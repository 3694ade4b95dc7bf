#pragma once
#include <cstddef>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

namespace ZrBidi {

// A non-owning view of a contiguous run of records or bytes, passed by value.
template <typename T>
class SequenceRef {
 public:
  static constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();

  constexpr SequenceRef() = default;
  constexpr SequenceRef(const T* data, std::size_t size) : data_(data), size_(size) {}
  SequenceRef(const std::vector<T>& items) : data_(items.data()), size_(items.size()) {}
  constexpr operator std::span<const T>() const { return {data_, size_}; }

  constexpr const T* data() const { return data_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const T* begin() const { return data_; }
  constexpr const T* end() const { return data_ + size_; }
  constexpr const T& operator[](std::size_t index) const { return data_[index]; }

  // At most `length` items from `position`; a position past the end is a caller fault.
  SequenceRef substr(std::size_t position, std::size_t length = npos) const {
    if (position > size_) throw std::out_of_range("SequenceRef::substr");
    const std::size_t remaining = size_ - position;
    return SequenceRef(data_ + position, length < remaining ? length : remaining);
  }

 private:
  const T* data_ = nullptr;
  std::size_t size_ = 0;
};

using ByteRef = SequenceRef<unsigned char>;

}  // namespace ZrBidi
