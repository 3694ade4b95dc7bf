// The SNMP GET of the device ID against the printer simulator, and SNMP values.
#include <gtest/gtest.h>

#include <cstdlib>

#include "bidi/communications/network_connector.h"
#include "bidi/communications/snmp.h"
#include "bidi/error.h"
#include "tools/printer_simulator/printer_simulator.h"

using namespace ZrBidi;
using communications::GetResponse;
using communications::Value;
using pym::simulator::PrinterSimulator;

namespace {

// Asks the simulator directly through its SNMP host, so tests that use just this helper also run
// where UDP 161 could not be bound. A failed GET becomes a thrown Error that carries the code,
// instead of a bad variant access further on.
GetResponse GetDeviceId(const PrinterSimulator& printer, std::string_view community = "public") {
  auto result = mac::snmp::Snmp().Get(printer.snmp_host(), community, mac::kDeviceIdOid, 2000);
  if (const ErrorCode* code = std::get_if<ErrorCode>(&result)) throw Error(*code);
  return std::get<GetResponse>(std::move(result));
}

// Sets an environment variable for its lifetime.
class ScopedSetting {
 public:
  ScopedSetting(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer be valid once the variable changes.
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value, 1);
  }
  ~ScopedSetting() {
    if (previous_) setenv(name_, previous_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass constants.
  const char* name_;
  // Empty when the variable was not set at all, which differs from being set to an empty text: the
  // destructor removes the variable in the first case and restores the text in the second.
  std::optional<std::string> previous_;
};

}  // namespace

TEST(SnmpDeviceId, ReadsTheDeviceIdObject) {
  PrinterSimulator printer;
  const GetResponse response = GetDeviceId(printer);
  ASSERT_NE(response.value.GetOctetString(), nullptr);
  EXPECT_EQ(*response.value.GetOctetString(), pym::simulator::kDefaultDeviceId);
  EXPECT_EQ(response.oid, (std::vector<std::uint32_t>{1, 3, 6, 1, 4, 1, 2699, 1, 2, 1, 2, 1, 1, 3, 1}));
  EXPECT_TRUE(response.text.empty());
}

// Other threads read the environment while a GET runs: net-snmp is set up without it.
TEST(SnmpDeviceId, LeavesTheEnvironmentAlone) {
  const bool before = std::getenv("MIBS") != nullptr;
  PrinterSimulator printer;
  GetDeviceId(printer);
  // The second GET checks that repeated use leaves the variable alone as well as the first use
  // does.
  GetDeviceId(printer);
  EXPECT_EQ(std::getenv("MIBS") != nullptr, before);
}

TEST(SnmpDeviceId, TheConnectorAsksUdp161WithTheConfiguredCommunity) {
  pym::simulator::SimulatorOptions options;
  options.community = "site-secret";
  PrinterSimulator printer(options);
  if (!printer.snmp_on_standard_port()) GTEST_SKIP() << "UDP 161 needs root";
  // The simulator was given the same community above, and the setting has to be in place before
  // the connector asks for the device ID.
  const ScopedSetting community(mac::kCommunitySetting, "site-secret");
  EXPECT_EQ(mac::NetworkConnector(printer.address()).GetIEEE1284DeviceID(), pym::simulator::kDefaultDeviceId);
}

TEST(SnmpDeviceId, TheCommunityDefaultsToPublic) {
  // An empty setting and a missing one both give the default. The test removes the variable itself
  // halfway, and the guard still restores the earlier state at the end.
  const ScopedSetting community(mac::kCommunitySetting, "");
  EXPECT_EQ(mac::SnmpCommunity(), "public");
  unsetenv(mac::kCommunitySetting);
  EXPECT_EQ(mac::SnmpCommunity(), "public");
}

TEST(SnmpDeviceId, NoSuchObjectIsAnEmptyDeviceId) {
  pym::simulator::SimulatorOptions options;
  // Without a device ID the simulator answers NoSuchObject. The raw GET reports that as a syntax,
  // and the connector turns it into an empty string, not an exception.
  options.deviceId.reset();
  PrinterSimulator printer(options);
  EXPECT_EQ(GetDeviceId(printer).value.GetSyntax(), Value::Syntax::NoSuchObject);
  if (printer.snmp_on_standard_port()) {
    EXPECT_EQ(mac::NetworkConnector(printer.address()).GetIEEE1284DeviceID(), "");
  }
}

TEST(SnmpDeviceId, AnUnparsableOidIsAnInvalidArgumentWithoutTraffic) {
  PrinterSimulator printer;
  // A letter among the numbers, plain text, and an empty part between two dots.
  for (const char* oid : {"1.3.6.x.1", "not an oid", "1..3"}) {
    const auto result = mac::snmp::Snmp().Get(printer.snmp_host(), "public", oid, 500);
    ASSERT_TRUE(std::holds_alternative<ErrorCode>(result)) << oid;
    EXPECT_EQ(std::get<ErrorCode>(result), ErrorCode::InvalidArgument) << oid;
  }
  // A count of zero shows that the OID is rejected before a request reaches the printer.
  EXPECT_EQ(printer.snmp_requests(), 0u);
}

// A getter gives a pointer, which is null when the value has another syntax, even if the stored
// C++ type could be the same: Integer is not Integer32, Opaque is not Bits, and Counter32 is not
// Gauge32.
TEST(SnmpValue, EachGetterAnswersOnlyForItsSyntax) {
  const std::vector<std::uint32_t> oid{1, 3, 6};
  const std::vector<std::uint8_t> bytes{1, 2};
  EXPECT_EQ(*Value::OfInteger(-5).GetInteger(), -5);
  EXPECT_EQ(Value::OfInteger(-5).GetInteger32(), nullptr);
  EXPECT_EQ(*Value::OfInteger32(7).GetInteger32(), 7);
  EXPECT_EQ(*Value::OfOctetString("abc").GetOctetString(), "abc");
  EXPECT_EQ(*Value::OfOid(oid).GetOid(), oid);
  EXPECT_EQ(*Value::OfBits(bytes).GetBits(), bytes);
  EXPECT_EQ(Value::OfOpaque(bytes).GetBits(), nullptr);
  EXPECT_EQ(*Value::OfIpAddress({10, 0, 0, 1}).GetIpAddress(), (std::array<std::uint8_t, 4>{10, 0, 0, 1}));
  EXPECT_EQ(*Value::OfCounter32(1).GetCounter32(), 1u);
  EXPECT_EQ(Value::OfCounter32(1).GetGauge32(), nullptr);
  EXPECT_EQ(*Value::OfGauge32(2).GetGauge32(), 2u);
  EXPECT_EQ(*Value::OfTimeTicks(3).GetTimeTicks(), 3u);
  // 2 to the power of 40 does not fit 32 bits, so a narrowed counter would fail here.
  EXPECT_EQ(*Value::OfCounter64(1ull << 40).GetCounter64(), 1ull << 40);
  EXPECT_EQ(*Value::OfUnsigned32(4).GetUnsigned32(), 4u);
  EXPECT_EQ(Value().GetSyntax(), Value::Syntax::Empty);
  EXPECT_EQ(Value::OfNoSuchInstance().GetSyntax(), Value::Syntax::NoSuchInstance);

  const Value original = Value::OfOctetString("copy");
  Value copy = original;
  EXPECT_EQ(*copy.GetOctetString(), "copy");
  Value moved = std::move(copy);
  EXPECT_EQ(*moved.GetOctetString(), "copy");
}
