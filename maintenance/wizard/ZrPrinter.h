#pragma once
// The print queues the wizards offer, and check-pattern jobs sent to one of them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pym::wizard {

// Queue name and printer type, in the order the print system lists them.
using PrinterList = std::vector<std::pair<std::string, std::uint32_t>>;

// Network or USB queues of the two-special-ink model.
inline constexpr std::uint32_t kPrinterListMask = 0x60000010u;
inline constexpr char kVirtualPrinter[] = "Virtual Printer";
inline constexpr std::uint32_t kVirtualPrinterType = 0x40000010u;

class ZrPrinter {
 public:
  static PrinterList getList();
  // Sends the job resource `name` to the queue; a failure of the sender comes back
  // shifted by -1000, so that it cannot be taken for a printer's code.
  static int sendData(const std::optional<std::string>& queue, const std::string& name);
};

}  // namespace pym::wizard
