#pragma once
// The value of one variable of an SNMP response, as net-snmp parsed it.
#include "bidi/communications/snmp_value.h"

struct variable_list;

namespace ZrBidi::mac::snmp {

// By the variable's type; endOfMibView and unknown types are Empty.
communications::Value ValueOfVariable(const variable_list& variable);

}  // namespace ZrBidi::mac::snmp
