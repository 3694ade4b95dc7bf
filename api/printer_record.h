#pragma once
// What stands behind a PYM_PRINTER handle, and the type and address rules on a queue.
#include <cstdint>
#include <string>
#include <string_view>

#include "api/print_queues.h"
#include "platform/print_queues.h"

struct PYM_PRINTER {
  pym::platform::PrintQueue queue;
  std::string address;
};

namespace pym::api {

std::string queue_address(const platform::PrintQueue& queue);
PYM_PRINTER_TYPE queue_type(const platform::PrintQueue& queue, std::string_view address);
// A queue another computer shares (the print system's remote flag).
bool queue_is_remote(const platform::PrintQueue& queue);
bool queue_is_online(const platform::PrintQueue& queue, std::string_view address);

// The highest of the model bits 0x10, 0x08, 0x04, 0x02, 0x01 in `type`, or 0.
std::uint32_t highest_model_bit(PYM_PRINTER_TYPE type);

}  // namespace pym::api
