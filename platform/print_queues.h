#pragma once
// The platform's printer list: the local CUPS destinations. A queue's name is its CUPS
// queue name everywhere (lookup, enumeration, submission), so a name one of them hands
// out resolves in the others.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pym::platform {

struct PrintQueue {
  std::string name;
  // The destination's options as CUPS reports them: "device-uri", "printer-info",
  // "printer-make-and-model", "printer-type", "printer-state", ...
  std::map<std::string, std::string> options;

  // The option's text, or none when the destination does not carry it.
  std::optional<std::string> option(std::string_view key) const;
};

using PrintQueueSource = std::function<std::vector<PrintQueue>()>;

// The queues in the platform's order (cupsGetDests2), or the injected list.
std::vector<PrintQueue> list_print_queues();

// The first queue whose name equals `name` exactly (bytes and length, case-sensitive).
std::optional<PrintQueue> find_print_queue(std::string_view name);

// Replaces the platform's list for its lifetime, so tests need no scheduler.
class ScopedPrintQueues {
 public:
  explicit ScopedPrintQueues(std::vector<PrintQueue> queues);
  explicit ScopedPrintQueues(PrintQueueSource source);
  ~ScopedPrintQueues();
  ScopedPrintQueues(const ScopedPrintQueues&) = delete;
  ScopedPrintQueues& operator=(const ScopedPrintQueues&) = delete;

 private:
  PrintQueueSource previous_;
};

}  // namespace pym::platform
