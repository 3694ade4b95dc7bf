#pragma once
// A ceiling on what one object may allocate for data sized by a file: a malformed file
// gets an error code instead of exhausting memory, and an allocation that fails is
// reported the same way.
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

namespace pym {

class AllocationBudget {
 public:
  explicit AllocationBudget(std::uint64_t limit) : limit_(limit) {}

  std::uint64_t limit() const { return limit_; }
  void set_limit(std::uint64_t limit) { limit_ = limit; }
  std::uint64_t used() const { return used_; }

  bool reserve(std::uint64_t bytes) {
    if (bytes > limit_ || used_ > limit_ - bytes) return false;
    used_ += bytes;
    return true;
  }
  void release(std::uint64_t bytes) { used_ = bytes > used_ ? 0 : used_ - bytes; }

  // Makes v hold `count` zero values; false (v empty) when the budget or memory is short.
  template <class T>
  bool assign_zeroed(std::vector<T>& v, std::uint64_t count) {
    release_all(v);
    if (count > UINT64_MAX / sizeof(T) || !reserve(count * sizeof(T))) return false;
    try {
      v.assign(static_cast<std::size_t>(count), T{});
    } catch (const std::bad_alloc&) {
      release(count * sizeof(T));
      return false;
    } catch (const std::length_error&) {
      release(count * sizeof(T));
      return false;
    }
    return true;
  }

  template <class T>
  void release_all(std::vector<T>& v) {
    release(static_cast<std::uint64_t>(v.size()) * sizeof(T));
    std::vector<T>().swap(v);
  }

  // Grows v by one element within the budget.
  template <class T>
  bool push_back(std::vector<T>& v, const T& value) {
    if (!reserve(sizeof(T))) return false;
    try {
      v.push_back(value);
    } catch (const std::bad_alloc&) {
      release(sizeof(T));
      return false;
    }
    return true;
  }

 private:
  std::uint64_t limit_;
  std::uint64_t used_ = 0;
};

}  // namespace pym
