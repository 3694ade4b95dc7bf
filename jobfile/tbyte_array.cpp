#include "jobfile/tbyte_array.h"

#include <algorithm>
#include <cstring>

#include "platform/byte_order.h"

void TByteArray::Clear() { std::fill_n(data_.begin(), size_, 0); }

void TByteArray::Copy(const TByteArray& other) { Copy(other.size_, other.data_.data()); }

void TByteArray::Copy(std::size_t n, const std::uint8_t* source) {
  SetSize(n);
  if (size_ && source != data_.data()) std::memmove(data_.data(), source, size_);
}

std::uint8_t* TByteArray::operator[](int i) {
  return holds(i, 1) ? &data_[static_cast<std::size_t>(i)] : data_.data();
}

std::uint8_t TByteArray::GetByte(int i) const { return holds(i, 1) ? data_[i] : 0; }
std::uint16_t TByteArray::GetWord(int i) const { return holds(i, 2) ? pym::load_be16(&data_[i]) : 0; }
std::uint32_t TByteArray::GetDWord(int i) const { return holds(i, 4) ? pym::load_be32(&data_[i]) : 0; }

void TByteArray::SetByte(int i, std::uint8_t v) {
  if (holds(i, 1)) data_[i] = v;
}
void TByteArray::SetWord(int i, std::uint16_t v) {
  if (holds(i, 2)) pym::store_be16(&data_[i], v);
}
void TByteArray::SetDWord(int i, std::uint32_t v) {
  if (holds(i, 4)) pym::store_be32(&data_[i], v);
}
