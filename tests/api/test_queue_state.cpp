// Online state of local queues as a private print system reports it.
#include <gtest/gtest.h>

#include "api/print_queues.h"
#include "support/private_cupsd.h"

namespace {

TEST(QueueState, PausedQueueIsOfflineIdleQueueOnline) {
  pymtest::PrivateCupsd cupsd({{"Idle", "Tessary PYM-6 Extra Colors ORGR", false, {}},
                               {"Paused", "Tessary PYM-6 Extra Colors ORGR", true, {}}});
  if (!cupsd.available()) GTEST_SKIP() << cupsd.skip_reason();
  EXPECT_TRUE(PrinterIsOnlineUSB("Idle"));
  EXPECT_FALSE(PrinterIsOnlineUSB("Paused"));
  EXPECT_FALSE(PrinterIsOnlineUSB("Missing"));
  // The platform's printer list is the scheduler's.
  EXPECT_EQ(PYM_GetPrinterType("Idle"), 0x40000010u);
  PYM_PRINTER* printer = PrinterGetPMPrinter("Paused");
  ASSERT_NE(printer, nullptr);
  EXPECT_FALSE(PrinterIsOnline(printer));
  PrinterRelease(printer);
}

}  // namespace
