#pragma once
// One render at a time in the whole process: the background render drops a request while
// another runs, the synchronous one waits, so no two renders share a reader's bitmap. A
// dropped request is handed back when the running render ends, so a window whose request
// found another window's render running still gets its picture.
#include <functional>
#include <vector>

namespace pym::viewer {

struct DroppedRender {
  const void* owner;            // the window that asked
  std::function<void()> retry;  // asks again; run on the main thread
};

// Takes the gate when it is free; else keeps `retry` (once per owner) for leave_render.
bool try_enter_render(const void* owner = nullptr, std::function<void()> retry = {});
// Waits until the gate is free, then takes it.
void enter_render();
// Frees the gate and gives the requests dropped meanwhile.
std::vector<DroppedRender> leave_render();
// Runs the dropped requests of other windows than `finished`, whose own render was the
// latest anyway. Main thread.
void retry_dropped(const std::vector<DroppedRender>& dropped, const void* finished);

class RenderGuard {
 public:
  RenderGuard() { enter_render(); }
  ~RenderGuard() {
    if (!left_) leave_render();
  }
  std::vector<DroppedRender> leave() {
    left_ = true;
    return leave_render();
  }
  RenderGuard(const RenderGuard&) = delete;
  RenderGuard& operator=(const RenderGuard&) = delete;

 private:
  bool left_ = false;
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
