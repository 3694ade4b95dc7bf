/*
 * Holds a process-wide busy flag and the requests refused while it is set. try_enter_render
 * refuses at once, enter_render blocks, and leave_render clears the flag and returns the refused
 * requests for retry_dropped. Each successful entry must be paired with one leave, or later
 * renders wait for good.
 */
#include "viewer/render_gate.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace pym::viewer {
namespace {
std::mutex gateMutex;
std::condition_variable freed;
bool busy = false;
std::vector<DroppedRender> dropped;
std::mutex hookMutex;
std::function<void()> hook;
}  // namespace

bool try_enter_render(const void* owner, std::function<void()> retry) {
  std::lock_guard lock(gateMutex);
  if (!busy) return busy = true;
  // An owner's first retry is kept and its later ones are discarded until the list is handed out.
  const bool known = std::any_of(dropped.begin(), dropped.end(), [owner](const DroppedRender& d) { return d.owner == owner; });
  if (retry && !known) dropped.push_back({owner, std::move(retry)});
  return false;
}

void enter_render() {
  std::unique_lock lock(gateMutex);
  freed.wait(lock, [] { return !busy; });
  busy = true;
}

std::vector<DroppedRender> leave_render() {
  std::vector<DroppedRender> requests;
  {
    // Clearing the flag and taking the list under one lock means a request either finds the gate
    // free or is in the list.
    std::lock_guard lock(gateMutex);
    busy = false;
    requests.swap(dropped);
  }
  freed.notify_all();
  return requests;
}

void retry_dropped(const std::vector<DroppedRender>& requests, const void* finished) {
  for (const DroppedRender& request : requests)
    if (request.owner != finished && request.retry) request.retry();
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
  // Runs outside the lock, so a hook that blocks does not hold up setting or clearing it.
  if (copy) copy();
}

}  // namespace pym::viewer
