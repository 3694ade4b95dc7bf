/*
 * Reaches a printer through its host name or address: TCP streams carry the data, while the device
 * ID comes by SNMP without opening a stream. A stream hands its current deadline to the port with
 * each call, so a deadline set between calls takes effect at the next one.
 */
#include "bidi/communications/network_connector.h"

#include <cstdlib>
#include <stdexcept>

#include "bidi/communications/snmp.h"
#include "bidi/error.h"

namespace ZrBidi::mac {

NetworkStream::NetworkStream(std::string_view host, std::uint16_t port) : port_(host, port) {}

bool NetworkStream::SendData(const std::uint8_t* data, std::size_t length) {
  return port_.Write(data, length, Deadline());
}

std::size_t NetworkStream::RecieveData(std::vector<std::uint8_t>& buffer, bool& ok) {
  // The buffer's size is the read limit, so the caller must size it beforehand.
  return port_.Read(buffer.data(), buffer.size(), ok, Deadline());
}

std::string SnmpCommunity() {
  const char* configured = std::getenv(kCommunitySetting);
  // A setting that is present but empty counts as not set.
  return configured != nullptr && *configured != '\0' ? configured : "public";
}

NetworkConnector::NetworkConnector(std::string_view host) : host_(host) {}

std::string NetworkConnector::GetIEEE1284DeviceID() {
  const auto result = snmp::Snmp().Get(host_, SnmpCommunity(), kDeviceIdOid, kDeviceIdTimeoutMs);
  // The error is ruled out first, because std::get on a result holding one would throw
  // bad_variant_access.
  if (const ErrorCode* code = std::get_if<ErrorCode>(&result)) throw Error(*code);
  const std::string* text = std::get<communications::GetResponse>(result).value.GetOctetString();
  return text ? *text : std::string();
}

std::unique_ptr<communications::Stream> NetworkConnector::OpenUsb() {
  throw std::logic_error("attempted to open USB for network printer");
}

std::unique_ptr<communications::Stream> NetworkConnector::OpenNetwork(std::uint16_t port) {
  return std::make_unique<NetworkStream>(host_, port);
}

}  // namespace ZrBidi::mac
