// The IP address procedure against the simulated printer: the assignment read before
// the pages open, manual addresses checked before anything is sent, the host name
// filtered as typed, reads that fail keeping the step, and Back showing the printer's values.
#include <gtest/gtest.h>

#include <cstring>

#include "bidi/commands/command_catalogue.h"
#include "eeprom_reply.h"
#include "maintenance/main_page_logic.h"
#include "maintenance/pages/IpPages.h"
#include "maintenance/wizard/ZrBidiWrap.h"
#include "maintenance/wizard/sheet_operations.h"
#include "procedure_fixture.h"

using namespace pym::wizard;
using pym::maintenance::IpPages;
using pym::maintenance::kMenuIp;
using pym::simulator::Bytes;
using pym::simulator::CommandReply;
using pymtest::ProcedureApp;
namespace catalogue = ZrBidi::commands::catalogue;

namespace {

// The constructor gives the simulator a manual assignment, a network block and a host name, so a
// test changes just the reply or result code it is about. These replies are fixed: what a test
// writes to the printer does not alter what is read back later.
class IpAddress : public ::testing::Test {
 protected:
  IpAddress() {
    SetAssign(0);
    Bytes block(72, 0);
    pymtest::PutBe32(block, 60, 0xC0A80028);  // 192.168.0.40
    pymtest::PutBe32(block, 64, 0xFFFFFF00);
    pymtest::PutBe32(block, 68, 0xC0A80001);
    app.sim.set_reply(pymtest::kLoadEepromRequest,
                      CommandReply{pymtest::kLoadEepromReply, pymtest::EepromReply(kEepromNetwork, block)});
    Bytes host(40, 0);
    // The name begins at byte 4. Its nine characters are copied without a terminator, which the
    // zero-filled buffer supplies.
    std::memcpy(host.data() + 4, "printer-7", 9);
    app.sim.set_reply(catalogue::FetchHostName.requestId, CommandReply{catalogue::FetchHostName.responseId, host});
  }
  // As the tests show, 0 selects the manual radio button and 1 the automatic one. A later call
  // replaces the reply, which acts as a change made at the printer itself.
  void SetAssign(std::uint32_t assign) {
    Bytes configuration(16, 0);
    pymtest::PutBe32(configuration, 4, assign);
    app.sim.set_reply(catalogue::FetchIpAddressConfiguration.requestId,
                      CommandReply{catalogue::FetchIpAddressConfiguration.responseId, configuration});
  }
  // A failed ASSERT leaves just this helper, not the test that called it, so the tests wrap the
  // call in ASSERT_NO_FATAL_FAILURE.
  void open() {
    app.openByMenu(kMenuIp);
    ASSERT_NE(app.pagesAs<IpPages>(), nullptr);
  }
  // Makes the expected request through the sheet itself and returns it as the simulator recorded
  // it. It adds one to the count that sent() reports for that command.
  Bytes Reference(std::uint16_t id, const std::function<void(const SheetOperations&)>& call) {
    call(SheetOperations::current());
    return app.requests(id).back();
  }
  std::size_t sent(const ZrBidi::commands::CommandDefinition& command) const {
    return app.requests(command.requestId).size();
  }

  ProcedureApp app;
};

// The manual path runs through steps 0, 1 and 3; the host name page, step 2, is left out, so step
// 3 is labelled as the third step.
TEST_F(IpAddress, ManualAddressesCheckedBeforeTheyAreSent) {
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_TRUE(app.outlet<QRadioButton>("radio1Manual")->isChecked());
  app.next();
  ASSERT_EQ(app.step(), 1);
  // The assignment is written on Next even though it equals the one that was read.
  EXPECT_EQ(app.requests(catalogue::UpdateIpAddressConfiguration.requestId).back(),
            Reference(catalogue::UpdateIpAddressConfiguration.requestId, [](const SheetOperations& d) { d.setAssign(0); }));
  EXPECT_EQ(app.text("text2Address"), "192.168.0.40");
  EXPECT_EQ(app.text("text2Mask"), "255.255.255.0");
  EXPECT_EQ(app.text("text2Gateway"), "192.168.0.1");

  // One part above 255, an empty field and plain text are each refused with the same alert. The
  // address and mask stay valid throughout, so the gateway alone causes it.
  for (const char* bad : {"192.168.0.300", "", "abc"}) {
    app.type("text2Gateway", QString::fromLatin1(bad));
    app.next();
    EXPECT_EQ(app.step(), 1) << bad;
    EXPECT_TRUE(ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_IP1_2", -211)) << bad;
  }
  EXPECT_EQ(sent(catalogue::UpdateIpv4Address), 0u);

  app.type("text2Gateway", "192.168.0.254");
  app.type("text2Address", "10.1");
  app.next();
  ASSERT_EQ(app.step(), 3);
  EXPECT_EQ(app.text("label4Step"), pym::qt::text("IDS_STEP3"));
  EXPECT_EQ(app.requests(catalogue::UpdateIpv4Address.requestId).back(),
            Reference(catalogue::UpdateIpv4Address.requestId,
                      [](const SheetOperations& d) { d.setAddress(0x0A000001, 0xFFFFFF00, 0xC0A800FE); }));

  // Back shows what the printer holds, not what was typed.
  app.back();
  ASSERT_EQ(app.step(), 1);
  EXPECT_EQ(app.text("text2Address"), "192.168.0.40");
  EXPECT_EQ(app.text("text2Gateway"), "192.168.0.1");
  // The values read again are valid, so the first Next passes the check and reaches step 3, and
  // the second ends the procedure.
  app.next();
  app.next();
  EXPECT_TRUE(app.onMain());
}

// The automatic path goes from step 0 straight to the host name, step 2, which is therefore
// labelled as the second step.
TEST_F(IpAddress, AutomaticWithAHostName) {
  ASSERT_NO_FATAL_FAILURE(open());
  app.click("radio1Auto");
  app.next();
  ASSERT_EQ(app.step(), 2);
  EXPECT_EQ(app.requests(catalogue::UpdateIpAddressConfiguration.requestId).back(),
            Reference(catalogue::UpdateIpAddressConfiguration.requestId, [](const SheetOperations& d) { d.setAssign(1); }));
  EXPECT_EQ(app.text("label3Step"), pym::qt::text("IDS_STEP2"));
  EXPECT_EQ(app.text("text3Hostname"), "printer-7");
  // The space and the underscore are dropped during typing, so my printer_1 becomes myprinter1,
  // and that filtered text is what gets sent.
  app.type("text3Hostname", "my printer_1");
  EXPECT_EQ(app.text("text3Hostname"), "myprinter1");
  app.next();
  ASSERT_EQ(app.step(), 3);
  EXPECT_EQ(app.requests(catalogue::UpdateHostName.requestId).back(),
            Reference(catalogue::UpdateHostName.requestId, [](const SheetOperations& d) { d.setHostname("myprinter1"); }));
}

// Next on step 0 first writes the assignment and then reads what the following page shows. When
// that read fails with 13, the page does not change, but the write has already happened and is not
// repeated or undone.
TEST_F(IpAddress, AFailedReadKeepsTheStepAfterTheAssignmentWasWritten) {
  ASSERT_NO_FATAL_FAILURE(open());
  app.sim.set_result_code(catalogue::FetchHostName.requestId, 13);
  app.click("radio1Auto");
  app.next();
  EXPECT_EQ(app.step(), 0);
  EXPECT_TRUE(ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_IP1_FAILED2", 13));
  ASSERT_EQ(sent(catalogue::UpdateIpAddressConfiguration), 1u);
  EXPECT_EQ(app.requests(catalogue::UpdateIpAddressConfiguration.requestId).back(),
            Reference(catalogue::UpdateIpAddressConfiguration.requestId, [](const SheetOperations& d) { d.setAssign(1); }));
}

// The reverse case: the write itself is refused, so the read that would fill the address page must
// not be attempted.
TEST_F(IpAddress, ARefusedAssignmentReadsNothing) {
  ASSERT_NO_FATAL_FAILURE(open());
  app.sim.set_result_code(catalogue::UpdateIpAddressConfiguration.requestId, 12);
  app.next();
  EXPECT_EQ(app.step(), 0);
  EXPECT_TRUE(ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_IP1_FAILED1", 12));
  EXPECT_TRUE(app.requests(pymtest::kLoadEepromRequest).empty());
}

// Going back to step 0 asks the printer again instead of keeping the earlier choice, so the radio
// button moves from manual to automatic.
TEST_F(IpAddress, BackReadsTheAssignmentAgain) {
  ASSERT_NO_FATAL_FAILURE(open());
  app.next();
  ASSERT_EQ(app.step(), 1);
  SetAssign(1);  // changed at the printer meanwhile
  app.back();
  EXPECT_EQ(app.step(), 0);
  EXPECT_TRUE(app.outlet<QRadioButton>("radio1Auto")->isChecked());
  app.back();
  EXPECT_TRUE(app.onMain());
}

}  // namespace
