#pragma once
// The network transport's connector and stream, for a printer named by host text.
#include <memory>
#include <string>
#include <string_view>

#include "bidi/communications/connector.h"
#include "bidi/communications/network_port.h"

namespace ZrBidi::mac {

class NetworkStream : public communications::Stream {
 public:
  NetworkStream(std::string_view host, std::uint16_t port);

  bool SendData(const std::uint8_t* data, std::size_t length) override;
  std::size_t RecieveData(std::vector<std::uint8_t>& buffer, bool& ok) override;

 private:
  NetworkPort port_;
};

// The printer's IEEE 1284 device ID object (Printer Port Monitor MIB, port 1).
inline constexpr std::string_view kDeviceIdOid = "1.3.6.1.4.1.2699.1.2.1.2.1.1.3.1";
inline constexpr unsigned kDeviceIdTimeoutMs = 500;
// The SNMP community comes from this setting, "public" when it is not set.
inline constexpr const char* kCommunitySetting = "PYM6SP_SNMP_COMMUNITY";
std::string SnmpCommunity();

class NetworkConnector : public communications::Connector {
 public:
  explicit NetworkConnector(std::string_view host);

  // SNMP GET of the device ID object; an SNMP failure is thrown as Error with its
  // code; a value that is no text gives an empty text.
  std::string GetIEEE1284DeviceID() override;
  std::unique_ptr<communications::Stream> OpenUsb() override;
  std::unique_ptr<communications::Stream> OpenNetwork(std::uint16_t port) override;
  bool IsConnected() override { return true; }
  int Interface() const override { return communications::kNetworkInterface; }
  std::size_t MaxPacketSize() override { return 0; }

  const std::string& Host() const { return host_; }

 private:
  std::string host_;
};

}  // namespace ZrBidi::mac
