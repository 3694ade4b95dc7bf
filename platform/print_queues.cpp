/*
 * Lists print queues from CUPS or from an injected source, and looks one up by name through that
 * same list. The source is chosen anew on each call and nothing is cached, so every lookup builds
 * the full list. source_lock guards the one shared source.
 */
#include "platform/print_queues.h"

#include <cups/cups.h>

#include <mutex>
#include <utility>

namespace pym::platform {
namespace {

// The test seam: an injected list replaces the scheduler's.
std::mutex source_lock;
// Callers hold source_lock while using the reference. An empty function means CUPS is asked.
PrintQueueSource& injected_source() {
  static PrintQueueSource source;
  return source;
}

std::vector<PrintQueue> cups_destinations() {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  std::vector<PrintQueue> queues;
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& dest = dests[i];
    if (dest.instance != nullptr || dest.name == nullptr) continue;  // lpoptions instances are no queues
    PrintQueue queue{dest.name, {}};
    for (int o = 0; o < dest.num_options; ++o)
      queue.options.emplace(dest.options[o].name, dest.options[o].value ? dest.options[o].value : "");
    queues.push_back(std::move(queue));
  }
  // Frees the strings too, so the queues must have copied them by now.
  cupsFreeDests(count, dests);
  return queues;
}

}  // namespace

std::optional<std::string> PrintQueue::option(std::string_view key) const {
  const auto found = options.find(std::string(key));
  if (found == options.end()) return std::nullopt;
  return found->second;
}

std::vector<PrintQueue> list_print_queues() {
  PrintQueueSource source;
  {
    // The source is copied under the lock but called after its release, so a slow source blocks
    // nobody and may itself use ScopedPrintQueues.
    std::lock_guard lock(source_lock);
    source = injected_source();
  }
  return source ? source() : cups_destinations();
}

std::optional<PrintQueue> find_print_queue(std::string_view name) {
  for (PrintQueue& queue : list_print_queues())
    if (queue.name == name) return std::move(queue);
  return std::nullopt;
}

ScopedPrintQueues::ScopedPrintQueues(std::vector<PrintQueue> queues)
    : ScopedPrintQueues(PrintQueueSource([queues = std::move(queues)] { return queues; })) {}

ScopedPrintQueues::ScopedPrintQueues(PrintQueueSource source) {
  std::lock_guard lock(source_lock);
  // Keeps the replaced source for the destructor, so nested objects must end in reverse order.
  previous_ = std::exchange(injected_source(), std::move(source));
}

ScopedPrintQueues::~ScopedPrintQueues() {
  std::lock_guard lock(source_lock);
  injected_source() = std::move(previous_);
}

}  // namespace pym::platform
