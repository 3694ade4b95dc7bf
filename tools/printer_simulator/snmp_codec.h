#pragma once
// The little of SNMP v2c BER the simulated printer speaks: it reads a GET request of
// one variable and writes the response with an OCTET STRING or noSuchObject.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pym::simulator {

struct SnmpGetRequest {
  std::int64_t version = 0;
  std::string community;
  std::vector<std::uint8_t> requestId;  // the INTEGER's content bytes, echoed back
  std::vector<std::uint8_t> oid;        // the OBJECT IDENTIFIER's content bytes
};

// None for anything that is not a well-formed GET of at least one variable.
std::optional<SnmpGetRequest> parse_snmp_get(std::span<const std::uint8_t> datagram);

// The OID "1.3.6.1..." as BER content bytes; none when the text is no OID.
std::optional<std::vector<std::uint8_t>> encode_oid(std::string_view text);

// The GetResponse for the request: the text, or noSuchObject when there is none.
std::vector<std::uint8_t> build_snmp_response(const SnmpGetRequest& request, const std::optional<std::string>& text);

}  // namespace pym::simulator
