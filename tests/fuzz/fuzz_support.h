#pragma once
#include <cstdlib>

#include "bidi/error.h"

// A malformed reply may only be refused as such; anything else is a finding.
template <typename F>
void IgnoringBadReplies(F&& f) {
  try {
    f();
  } catch (const ZrBidi::Error& e) {
    if (e.Code() != ZrBidi::ErrorCode::IncorrectResponse) std::abort();
  }
}
