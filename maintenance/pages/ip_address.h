#pragma once
// IPv4 values of the address page: the first number of the dotted form is the most
// significant byte.
#include <QString>
#include <cstdint>

namespace pym::maintenance {

QString addressString(std::uint32_t value);
// inet_aton's forms, short ones included ("10.1" is 10.0.0.1); false with 0 otherwise.
bool addressUInt(const QString& text, std::uint32_t& value);
// Letters, digits, "." and "-" only.
QString filterHostname(const QString& text);

}  // namespace pym::maintenance
