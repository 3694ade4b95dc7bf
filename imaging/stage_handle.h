#pragma once
// Stage handles are pointers whose failed form is the value -1 (as the open
// functions return it); every stage function refuses both that and NULL.
#include <cstdint>

namespace pym {

template <class T>
inline T* failed_handle() {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(-1));
}

template <class T>
inline bool is_usable_handle(const T* handle) {
  return handle != nullptr && handle != failed_handle<T>();
}

}  // namespace pym
