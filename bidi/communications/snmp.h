#pragma once
// One SNMP (version 2c) GET through net-snmp.
#include <cstdint>
#include <string_view>
#include <variant>

#include "bidi/communications/snmp_value.h"
#include "bidi/error.h"

namespace ZrBidi::mac::snmp {

class Snmp {
 public:
  // The host text may carry a port ("127.0.0.2:16161"); the default is UDP 161.
  // A failure is the code of the first step that failed.
  std::variant<communications::GetResponse, ErrorCode> Get(std::string_view host, std::string_view community,
                                                           std::string_view oid, unsigned timeoutMs) const;
};

}  // namespace ZrBidi::mac::snmp
