/*
 * Derives a printer-type mask from a file's extension, collects the names of the queues the
 * library reports for a mask, and hands a queue and file to the library's send.
 */
#include "viewer/send_queue.h"

#include <algorithm>
#include <cctype>

#include "api/print_queues.h"
#include "api/send_prn.h"

namespace pym::viewer {

std::uint32_t send_mask(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  std::string ext;
  // The dot must come after the last slash: /jobs.v2/print has no extension and gets the default
  // mask, while /jobs/A.OVKP yields ovkp once lowered.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == "ovkp" || ext == "ovk6") return 0x6000001C;
  if (ext == "ovk4") return 0x6000001E;
  return 0x60000010;
}

std::vector<std::string> send_candidates(std::uint32_t mask) {
  std::vector<std::string> names;
  PYM_EnumPrinter(
      mask,
      [](PYM_PRINTER_TYPE, const char* name, void* user) {
        // The lambda captures nothing, so the vector reaches it through the user pointer.
        static_cast<std::vector<std::string>*>(user)->emplace_back(name);
        return true;
      },
      &names);
  return names;
}

int send_file(const std::string& queue, const std::string& path) {
  return PYM_SendFileModified(queue.c_str(), path.c_str(), 0, 0);
}

}  // namespace pym::viewer
