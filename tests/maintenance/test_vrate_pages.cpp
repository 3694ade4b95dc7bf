// The head serial number and V-rating procedure against the simulated printer: the
// head loop, the serial typed in any width, the checks before anything is written,
// the serial before the V-rating, the done marks across runs and models.
#include <gtest/gtest.h>

#include <QComboBox>

#include "bidi/commands/command_catalogue.h"
#include "eeprom_reply.h"
#include "maintenance/pages/VRatePages.h"
#include "maintenance/wizard/ZrBidiWrap.h"
#include "maintenance/wizard/sheet_operations.h"
#include "maintenance/wizard/sheet_state.h"
#include "procedure_fixture.h"

using namespace pym::wizard;
using pym::maintenance::VRatePages;
using pym::simulator::Bytes;
using pym::simulator::CommandReply;
using pymtest::ProcedureApp;
namespace catalogue = ZrBidi::commands::catalogue;

namespace {

constexpr std::uint16_t kSerialWrite = catalogue::UpdatePrintHeadSeialNumberWithIndex.requestId;
constexpr std::uint16_t kVRateWrite = catalogue::UpdateVRatingWithIndex.requestId;

class VRate : public ::testing::Test {
 protected:
  // Offset 432 plus six bytes fills the 438-byte block to its end, one byte per head in the order
  // colour 1, colour 2, white 1, white 2, special 1, special 2. That position is the head index
  // passed to setHeadNo and setVRate.
  VRate() {
    // Colour 1 to special 1 hold 10 to 14; special 2 was never programmed.
    Bytes block(438, 0);
    const std::uint8_t stored[6] = {10, 11, 12, 13, 14, 0xFF};
    std::copy(std::begin(stored), std::end(stored), block.begin() + 432);
    app.sim.set_reply(pymtest::kLoadEepromRequest,
                      CommandReply{pymtest::kLoadEepromReply, pymtest::EepromReply(kEepromVRating, block)});
  }
  // The main page's printer chosen (and its type taken) by a first procedure.
  void ChoosePrinter() {
    app.open("radioTime");
    app.back();
    ASSERT_TRUE(app.onMain());
  }
  // A failed ASSERT returns from this helper and not from the test, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE before they use pages().
  void open() {
    app.open("radioVRate");
    ASSERT_NE(pages(), nullptr);
  }
  VRatePages* pages() const { return app.pagesAs<VRatePages>(); }
  QComboBox* popup() const { return app.outlet<QComboBox>("popup2VRate"); }
  bool checked(const char* row) const { return app.outlet<QRadioButton>(row)->isChecked(); }
  // Sends the operation itself through SheetOperations and returns the bytes the simulator
  // received, so the tests need no knowledge of the request's layout. The reference request is
  // logged too, so request counts taken after this call include it.
  Bytes Reference(std::uint16_t id, const std::function<void(const SheetOperations&)>& call) {
    call(SheetOperations::current());
    return app.requests(id).back();
  }
  // Writes the chosen head from step 0 on with the serial typed.
  void WriteHead(const char* row, const QString& serial) {
    app.click(row);
    app.next();
    ASSERT_EQ(app.step(), 1);
    app.type("text2Number", serial);
    app.next();
  }

  ProcedureApp app;
};

TEST_F(VRate, HeadByHeadWithTheStoredVRatings) {
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_TRUE(checked("radio1Color1"));
  EXPECT_EQ(app.text("label1Color1"), pym::qt::text("IDS_NOT_DONE"));
  EXPECT_TRUE(app.outlet<QRadioButton>("radio1Special2")->isVisibleTo(app.delegate->window()));
  app.next();
  ASSERT_EQ(app.step(), 1);
  EXPECT_EQ(app.text("label2Head"), pym::qt::text("IDS_HEAD_COLOR_1"));
  EXPECT_EQ(app.text("text2Number"), "");
  EXPECT_EQ(popup()->currentText(), "10");
  // The positions used in these tests run downwards as 17 minus the value: 10 is at 7, 15 at 2 and
  // 0 at 17.
  EXPECT_EQ(popup()->currentIndex(), 7);
  // Nothing typed yet: Next stays off.
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, false, false}));
  // Typed in lower case, yet the request below must equal one made from "6CA1234", so the page
  // converts the case before it writes.
  app.type("text2Number", "6ca1234");
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, true, false}));
  popup()->setCurrentIndex(2);  // 15
  app.next();
  ASSERT_EQ(app.step(), 0);
  EXPECT_EQ(app.requests(kSerialWrite).back(),
            Reference(kSerialWrite, [](const SheetOperations& d) { d.setHeadNo("6CA1234", 0); }));
  EXPECT_EQ(app.requests(kVRateWrite).back(), Reference(kVRateWrite, [](const SheetOperations& d) { d.setVRate(15, 0); }));
  EXPECT_EQ(app.text("label1Color1"), pym::qt::text("IDS_DONE"));
  EXPECT_TRUE(checked("radio1Color2"));
  // Bit n marks head n as done. Colour 1 is bit 0; white 1 further down adds bit 2, which gives
  // 0b101.
  EXPECT_EQ(sheet_state::getVRateDone(), 0b1);

  // The white head in full-width characters with blanks around them.
  const std::size_t readsBefore = app.requests(pymtest::kLoadEepromRequest).size();
  ASSERT_NO_FATAL_FAILURE(WriteHead("radio1White1", QString::fromUtf8("\u3000６ｗａ１２３４ ")));
  ASSERT_EQ(app.step(), 0);
  EXPECT_EQ(app.requests(kSerialWrite).back(),
            Reference(kSerialWrite, [](const SheetOperations& d) { d.setHeadNo("6WA1234", 2); }));
  // The V-rating was not touched for this head, so the stored 12 shown in the popup is written
  // back.
  EXPECT_EQ(app.requests(kVRateWrite).back(), Reference(kVRateWrite, [](const SheetOperations& d) { d.setVRate(12, 2); }));
  // The V-ratings were read once, the first time step 0 was left.
  EXPECT_EQ(readsBefore, 1u);
  EXPECT_EQ(app.requests(pymtest::kLoadEepromRequest).size(), readsBefore);
  EXPECT_EQ(sheet_state::getVRateDone(), 0b101);
  // The first entry is 15 although the printer was read once and its reply still says 10: a
  // successful write updates the page set's own copy.
  EXPECT_EQ(pages()->vrates(), (std::array<int, 6>{15, 11, 12, 13, 14, 0xFF}));
}

TEST_F(VRate, SerialsThatDoNotFitTheHeadWriteNothing) {
  ASSERT_NO_FATAL_FAILURE(open());
  app.click("radio1White2");
  app.next();
  ASSERT_EQ(app.step(), 1);
  // In turn: a colour serial for a white head, one character short, one too long, and superscript
  // digits. The last would turn into plain 1234 under Unicode compatibility normalization, so
  // accepting full-width text must not let them through.
  for (const char* bad : {"6CA1234", "6WA123", "6WA12345", "6WA¹²³⁴"}) {
    app.type("text2Number", QString::fromUtf8(bad));
    app.next();
    EXPECT_EQ(app.step(), 1) << bad;
    EXPECT_TRUE(ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_ERR_HEADNO", -223)) << bad;
    // The refused text stays and is selected as a whole, so typing replaces it.
    EXPECT_EQ(app.field("text2Number")->selectedText(), app.text("text2Number")) << bad;
  }
  EXPECT_TRUE(app.requests(kSerialWrite).empty());
  EXPECT_TRUE(app.requests(kVRateWrite).empty());
  EXPECT_EQ(sheet_state::getVRateDone(), 0);
}

TEST_F(VRate, AFailedSerialWriteWritesNoVRatingAndMarksNothing) {
  // The serial is written first, so refusing it must stop the procedure before the V-rating
  // request. The alert carries the printer's code, 7.
  app.sim.set_result_code(kSerialWrite, 7);
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(WriteHead("radio1Color2", "6CB0001"));
  EXPECT_EQ(app.step(), 1);
  EXPECT_TRUE(ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_ERR_EEPROM_WRITE", 7));
  EXPECT_EQ(app.requests(kSerialWrite).size(), 1u);
  EXPECT_TRUE(app.requests(kVRateWrite).empty());
  EXPECT_EQ(sheet_state::getVRateDone(), 0);
  EXPECT_EQ(pages()->vrates()[1], 11);
}

TEST_F(VRate, AnUnprogrammedVRatingIsPickedBeforeNext) {
  ASSERT_NO_FATAL_FAILURE(open());
  app.click("radio1Special2");
  app.next();
  ASSERT_EQ(app.step(), 1);
  // The stored 0xFF matches no entry, so the popup has no selection. A typed serial alone
  // therefore does not enable Next.
  EXPECT_EQ(popup()->currentIndex(), -1);
  app.type("text2Number", "6CZ9876");
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, false, false}));
  // 0 is a real V-rating and must not be mistaken for "nothing picked".
  popup()->setCurrentIndex(17);  // 0
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, true, false}));
  app.next();
  ASSERT_EQ(app.step(), 0);
  EXPECT_EQ(app.requests(kVRateWrite).back(), Reference(kVRateWrite, [](const SheetOperations& d) { d.setVRate(0, 5); }));
  // Only special 2's own value changed.
  EXPECT_EQ(pages()->vrates(), (std::array<int, 6>{10, 11, 12, 13, 14, 0}));
}

TEST_F(VRate, AModelWithoutSpecialHeadsEndsAfterFour) {
  ASSERT_NO_FATAL_FAILURE(ChoosePrinter());
  // Set after ChoosePrinter, because choosing the printer takes its type and would overwrite this
  // value.
  sheet_state::setMachineType(0x20000000);
  ASSERT_NO_FATAL_FAILURE(open());
  for (const char* row : {"radio1Special1", "radio1Special2", "label1Special1"})
    EXPECT_FALSE(app.outlet<QWidget>(row)->isVisibleTo(app.delegate->window())) << row;
  const char* serials[] = {"6CA0001", "6CA0002", "6WA0003", "6WA0004"};
  const char* rows[] = {"radio1Color1", "radio1Color2", "radio1White1", "radio1White2"};
  for (int head = 0; head < 4; ++head) {
    // Each write moves the selection to the next head not done, so the row is already checked
    // before WriteHead clicks it. After the fourth head nothing is left and the page set goes to
    // step 2 instead of step 0.
    EXPECT_TRUE(checked(rows[head])) << head;  // the next head not done
    ASSERT_NO_FATAL_FAILURE(WriteHead(rows[head], QString::fromLatin1(serials[head])));
  }
  EXPECT_EQ(app.step(), 2);
  EXPECT_EQ(sheet_state::getVRateDone(), 0x0F);
  app.next();
  EXPECT_TRUE(app.onMain());
}

TEST_F(VRate, ALaterRunStartsWithTheHeadsNotDone) {
  ASSERT_NO_FATAL_FAILURE(ChoosePrinter());
  // Bits 0 to 2 stand for colour 1, colour 2 and white 1, so the first clear bit is bit 3, white
  // 2.
  sheet_state::setVRateDone(0b000111);
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_TRUE(checked("radio1White2"));
  EXPECT_EQ(app.text("label1White1"), pym::qt::text("IDS_DONE"));
  EXPECT_EQ(app.text("label1White2"), pym::qt::text("IDS_NOT_DONE"));
  app.back();

  // With all six bits set there is no head left to prefer, and the selection falls back to the
  // first one. The marks stay, so heads can be written again.
  sheet_state::setVRateDone(0x3F);
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_TRUE(checked("radio1Color1"));
  EXPECT_EQ(app.text("label1Special2"), pym::qt::text("IDS_DONE"));
}

}  // namespace
