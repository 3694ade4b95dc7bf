#include "viewer/render_gate.h"

#include <atomic>
#include <mutex>

namespace pym::viewer {
namespace {
std::atomic<bool> busy{false};
std::mutex hookMutex;
std::function<void()> hook;
}  // namespace

bool try_enter_render() { return !busy.exchange(true, std::memory_order_acquire); }

void enter_render() {
  while (busy.exchange(true, std::memory_order_acquire)) busy.wait(true);
}

void leave_render() {
  busy.store(false, std::memory_order_release);
  busy.notify_all();
}

ScopedRenderHook::ScopedRenderHook(std::function<void()> h) {
  std::lock_guard lock(hookMutex);
  hook = std::move(h);
}

ScopedRenderHook::~ScopedRenderHook() {
  std::lock_guard lock(hookMutex);
  hook = nullptr;
}

void run_render_hook() {
  std::function<void()> copy;
  {
    std::lock_guard lock(hookMutex);
    copy = hook;
  }
  if (copy) copy();
}

}  // namespace pym::viewer
