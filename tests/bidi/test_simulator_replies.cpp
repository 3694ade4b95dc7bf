// Every fetch command of the print port decodes the printer simulator's default reply,
// so tests and people trying the tools get answers without setting replies first.
#include <gtest/gtest.h>

#include "bidi/commands/CirculationSchedule.h"
#include "bidi/commands/HumidifySchedule.h"
#include "bidi/commands/firmware_versions.h"
#include "bidi/commands/identifiers.h"
#include "bidi/commands/local_time.h"
#include "bidi/commands/maintenance_mode.h"
#include "bidi/commands/network_settings.h"
#include "bidi/commands/pym4_command.h"
#include "bidi/commands/status_queries.h"
#include "bidi/communications/network_connector.h"
#include "bidi/pym_job_client.h"
#include "tools/printer_simulator/printer_simulator.h"

using namespace ZrBidi;

// The fixture holds no state: the command type is the sole input of the typed test below. Each
// type in the list becomes its own test instance, so one command whose reply fails to decode does
// not hide the results of the others.
template <typename T>
class DefaultReplies : public ::testing::Test {};

using FetchCommands =
    ::testing::Types<commands::FetchIdentifiers, commands::FetchFirmwareVersion, commands::FetchFirmwareVersionForPym6,
                     commands::FetchCirculationSchedule, commands::FetchHumidifySchedule,
                     commands::FetchHumidifyExtension, commands::FetchIpAddressConfiguration, commands::FetchHostName,
                     commands::FetchLocalTime, commands::ExecuteMaintenanceMode, commands::FetchRealtimeStatus,
                     commands::FetchRealtimeStatusEx, commands::FetchRealtimeStatusPym6,
                     commands::FetchRealtimeStatusPym6Sp, commands::FetchLiveStatus, commands::FetchLiveStatusPym6,
                     commands::FetchLiveStatusPym6Sp>;
TYPED_TEST_SUITE(DefaultReplies, FetchCommands);

TYPED_TEST(DefaultReplies, DecodeWithoutError) {
  // Declared before the client, because the client's connector needs the printer's address; locals
  // are destroyed in reverse order, so the client also goes away before the simulator does.
  pym::simulator::PrinterSimulator printer;
  const commands::Pym4Command<TypeParam> command{TypeParam()};
  PymJobClient client(std::make_unique<mac::NetworkConnector>(printer.address()));
  const std::vector<Pym4Job> replies = client.Request(command.CreateRequest(0x42));
  // The decoded values are dropped: what counts is that decoding does not throw. Other values in
  // the simulator's default reply therefore leave this test passing as long as the reply still
  // decodes.
  EXPECT_NO_THROW(command.ParseResponse(replies));
}
