// SNMP response PDUs as net-snmp parses them, turned into values of every type.
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <cstdint>
#include <vector>

#include "bidi/communications/snmp_variable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The parser takes a non-const pointer, so it works on a copy and the fuzzer's input stays
  // untouched.
  std::vector<u_char> bytes(data, data + size);
  netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_RESPONSE);
  std::size_t length = bytes.size();
  // Zero means the PDU parsed; the variables are read only then, while the PDU is freed on both
  // paths.
  if (snmp_pdu_parse(pdu, bytes.data(), &length) == 0) {
    for (const netsnmp_variable_list* variable = pdu->variables; variable != nullptr; variable = variable->next_variable) {
      const ZrBidi::communications::Value value = ZrBidi::mac::snmp::ValueOfVariable(*variable);
      // Octet strings must keep their full length, embedded zero bytes included.
      if (const std::string* text = value.GetOctetString(); text && text->size() != variable->val_len) std::abort();
    }
  }
  snmp_free_pdu(pdu);
  return 0;
}
