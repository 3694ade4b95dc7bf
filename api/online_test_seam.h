#pragma once
// Replaces the online test of queues for its lifetime, so tests need neither a network
// printer nor a running print system.
#include <functional>
#include <string_view>

namespace pym::api {

// Gets the queue's name and its address ("" for USB queues).
using OnlineTest = std::function<bool(std::string_view name, std::string_view address)>;

class ScopedOnlineTest {
 public:
  explicit ScopedOnlineTest(OnlineTest test);
  ~ScopedOnlineTest();
  ScopedOnlineTest(const ScopedOnlineTest&) = delete;
  ScopedOnlineTest& operator=(const ScopedOnlineTest&) = delete;

 private:
  OnlineTest previous_;
};

// The injected test, or an empty function.
OnlineTest injected_online_test();

}  // namespace pym::api
