#include "maintenance/wizard/ZrPrinter.h"

#include <algorithm>

#include "api/print_queues.h"
#include "api/send_prn.h"

namespace pym::wizard {

PrinterList ZrPrinter::getList() {
  PrinterList list;
  PYM_EnumPrinter(
      kPrinterListMask,
      [](PYM_PRINTER_TYPE type, const char* name, void* user) {
        auto& found = *static_cast<PrinterList*>(user);
        const std::string queue(name);
        // A name keeps one entry, as in a dictionary: the last type reported stands.
        const auto it = std::find_if(found.begin(), found.end(), [&](const auto& e) { return e.first == queue; });
        if (it == found.end()) found.emplace_back(queue, type);
        else it->second = type;
        return true;
      },
      &list);
  return list;
}

int ZrPrinter::sendData(const std::optional<std::string>& queue, const std::string& name) {
  const int result = PYM_SendResource(queue ? queue->c_str() : nullptr, name.c_str());
  return result < 0 ? result - 1000 : result;
}

}  // namespace pym::wizard
