#pragma once
// The state reasons of a local print queue, asked of the local print system over IPP.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pym::platform {

// "printer-state-reasons" of the queue named `identifier` (Get-Printer-Attributes on the
// default connection); none when the print system does not answer or omits them.
std::optional<std::vector<std::string>> queue_state_reasons(std::string_view identifier);

}  // namespace pym::platform
