#include "bidi/handle_registry.h"

#include <map>
#include <mutex>

namespace ZrBidi::cabi {
namespace {

struct Registry {
  std::mutex lock;
  std::map<const zrbidi_printer_tag*, bool> live;  // handle -> made by zrbidi_open_*
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterHandle(const zrbidi_printer_tag* handle) noexcept {
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.lock);
  try {
    registry.live.emplace(handle, false);
  } catch (...) {
    // Without memory for the entry the handle is refused like an unknown one.
  }
}

void UnregisterHandle(const zrbidi_printer_tag* handle) noexcept {
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.lock);
  registry.live.erase(handle);
}

void MarkOpened(const zrbidi_printer_tag* handle) noexcept {
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.lock);
  const auto found = registry.live.find(handle);
  if (found != registry.live.end()) found->second = true;
}

bool IsLive(const zrbidi_printer_tag* handle) noexcept {
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.lock);
  return registry.live.contains(handle);
}

bool TakeOpened(const zrbidi_printer_tag* handle) noexcept {
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.lock);
  const auto found = registry.live.find(handle);
  if (found == registry.live.end() || !found->second) return false;
  registry.live.erase(found);
  return true;
}

}  // namespace ZrBidi::cabi
