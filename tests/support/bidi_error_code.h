#pragma once
// The code of the library error an action throws; 0 when it throws none.
#include <functional>

#include "bidi/error.h"

namespace pymtest {

inline ZrBidi::ErrorCode CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ZrBidi::Error& e) {
    return e.Code();
  }
  return ZrBidi::ErrorCode{0};
}

}  // namespace pymtest
