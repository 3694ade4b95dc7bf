#include "platform/queue_state.h"

#include <cups/cups.h>

#include <array>
#include <memory>

namespace pym::platform {
namespace {

struct IppDelete {
  void operator()(ipp_t* message) const { ippDelete(message); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDelete>;

constexpr std::size_t kUriCapacity = 1024;

}  // namespace

std::optional<std::vector<std::string>> queue_state_reasons(std::string_view identifier) {
  std::array<char, kUriCapacity> uri{};
  const std::string name(identifier);
  if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), static_cast<int>(uri.size()), "ipp",
                       nullptr, "localhost", 0, "/printers/%s", name.c_str()) != HTTP_URI_STATUS_OK)
    return std::nullopt;
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.data());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-state-reasons");
  // cupsDoRequest takes the request and frees it.
  const IppMessage response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
  if (!response) return std::nullopt;
  ipp_attribute_t* reasons =
      ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD);
  if (!reasons) return std::nullopt;
  std::vector<std::string> values;
  for (int i = 0; i < ippGetCount(reasons); ++i)
    if (const char* value = ippGetString(reasons, i, nullptr)) values.emplace_back(value);
  return values;
}

}  // namespace pym::platform
