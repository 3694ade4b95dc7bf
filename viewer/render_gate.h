#pragma once
// One render at a time in the whole process: the background render drops a request while
// another runs, the synchronous one waits, so no two renders share a reader's bitmap.
#include <functional>

namespace pym::viewer {

// Takes the gate when it is free.
bool try_enter_render();
// Waits until the gate is free, then takes it.
void enter_render();
void leave_render();

class RenderGuard {
 public:
  RenderGuard() { enter_render(); }
  ~RenderGuard() { leave_render(); }
  RenderGuard(const RenderGuard&) = delete;
  RenderGuard& operator=(const RenderGuard&) = delete;
};

// Called by each background render while it holds the gate; tests hold renders back with it.
class ScopedRenderHook {
 public:
  explicit ScopedRenderHook(std::function<void()> hook);
  ~ScopedRenderHook();
  ScopedRenderHook(const ScopedRenderHook&) = delete;
  ScopedRenderHook& operator=(const ScopedRenderHook&) = delete;
};
void run_render_hook();

}  // namespace pym::viewer
