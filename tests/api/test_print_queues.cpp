// Printer type, address, look-up and enumeration over an injected printer list.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/online_test_seam.h"
#include "api/print_queues.h"
#include "platform/print_queues.h"

namespace {

using pym::platform::PrintQueue;
using pym::platform::ScopedPrintQueues;

constexpr const char* kOrgr = "Tessary PYM-6 Extra Colors ORGR";

// An empty model or URI leaves its option out altogether instead of storing an empty text, so the
// "NoUri" case covers a queue with no device-uri key. The type is stored as text; "6" differs from
// the default "4" in the bit of value 2, and the enumeration tests expect the queue with "6" to be
// left out.
PrintQueue queue(std::string name, std::string makeAndModel, std::string uri,
                 std::string cupsType = "4") {
  PrintQueue q{std::move(name), {}};
  if (!makeAndModel.empty()) q.options["printer-make-and-model"] = makeAndModel;
  if (!uri.empty()) q.options["device-uri"] = uri;
  q.options["printer-type"] = cupsType;
  return q;
}

// An empty address means that none is expected: the boolean look-up must then return false and
// leave the caller's buffer as it was.
struct TypeCase {
  const char* name;
  const char* makeAndModel;
  const char* uri;
  PYM_PRINTER_TYPE type;
  const char* address;
};

class PrinterTypeTest : public testing::TestWithParam<TypeCase> {};

TEST_P(PrinterTypeTest, TypeAndAddressFromModelIdentifierAndUri) {
  const TypeCase& c = GetParam();
  // "Other" stands first with a type of 0x40000010, so a look-up that took the first entry instead
  // of comparing names would fail for "Net", which expects 0x20000010.
  ScopedPrintQueues list({queue("Other", kOrgr, "usb://x"), queue(c.name, c.makeAndModel, c.uri)});
  EXPECT_EQ(PYM_GetPrinterType(c.name), c.type);
  PYM_PRINTER* printer = PrinterGetPMPrinter(c.name);
  ASSERT_NE(printer, nullptr);
  EXPECT_STREQ(PrinterGetAddress(printer), c.address);
  EXPECT_EQ(GetPrinterType(printer), c.type);
  // The address is compared before the release, since the handle it was obtained from must not be
  // used afterwards.
  PrinterRelease(printer);
  char address[PYM_PRINTER_ADDRESS_SIZE] = "untouched";
  // The result has to be true exactly when the case has an address; the next check tells a refused
  // copy from one that wrote an empty text.
  EXPECT_EQ(PYM_GetPrinterAddress(address, c.name), *c.address != '\0');
  EXPECT_STREQ(address, *c.address ? c.address : "untouched");
}

// The expected value joins two independent parts: 0x20000010 is 0x20000000 from the socket URI and
// 0x10 from the model. "Office_FileOutput" has the same URI as "Net", yet its name ending turns
// the upper part into 0x80000000, while the address still comes from the URI. "FileOutput_Not"
// shows that the word counts only at the end of a name. "LowerCase" and "TrailingSpace" lose the
// lower part, because the model must match exactly.
INSTANTIATE_TEST_SUITE_P(
    Queues, PrinterTypeTest,
    testing::Values(
        TypeCase{"Shop", kOrgr, "usb://Tessary/PYM-6?serial=12", 0x40000010, ""},
        TypeCase{"Net", kOrgr, "socket://192.168.0.10", 0x20000010, "192.168.0.10"},
        TypeCase{"Office_FileOutput", kOrgr, "socket://192.168.0.10", 0x80000010,
                 "192.168.0.10"},
        TypeCase{"Lpd6", kOrgr, "lpd://[fe80::1]/queue", 0x20000010, "fe80::1"},
        // The queue's port is the print system's, not the printer's: only the host.
        TypeCase{"Port6", kOrgr, "ipp://[fe80::1]:631/ipp/print", 0x20000010, "fe80::1"},
        TypeCase{"Pym6", "Tessary PYM-6", "socket://printer.local:9100", 0x20000008, "printer.local"},
        TypeCase{"User", kOrgr, "lpd://shop@10.0.0.7:515/queue", 0x20000010, "10.0.0.7"},
        TypeCase{"Zr3", "Tessary ZR-3", "usb://a", 0x40000001, ""},
        TypeCase{"InkServer", "Tessary PYM-6 Ink Server", "usb://a", 0x40000020, ""},
        TypeCase{"LowerCase", "tessary pym-6 extra colors orgr", "usb://a", 0x40000000, ""},
        TypeCase{"TrailingSpace", "Tessary PYM-6 ", "usb://a", 0x40000000, ""},
        TypeCase{"NoUri", kOrgr, "", 0x40000010, ""},
        TypeCase{"FileOutput_Not", kOrgr, "usb://a", 0x40000010, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrinterLookup, UnknownNamesAndBoundedCopies) {
  const std::string longHost(300, 'h');
  // As many characters as the identifier buffer has bytes: with its terminating zero the name is
  // one byte too long, the smallest case that must be refused.
  const std::string longName(PYM_PRINTER_ID_SIZE, 'q');
  ScopedPrintQueues list({queue("Net", kOrgr, "socket://10.0.0.1"),
                          queue("Long", kOrgr, "socket://" + longHost), queue(longName, kOrgr, "usb://a")});
  EXPECT_EQ(PYM_GetPrinterType("Missing"), 0u);
  EXPECT_EQ(PYM_GetPrinterType("net"), 0u) << "names compare case-sensitively";
  EXPECT_EQ(PrinterGetPMPrinter("Missing"), nullptr);
  EXPECT_FALSE(PYM_GetPrinterAddress(nullptr, "Missing"));
  // Without a buffer the call only tells whether the queue has an address. That is why "Long"
  // gives true below with a null pointer but false with a buffer its 300 characters do not fit.
  EXPECT_TRUE(PYM_GetPrinterAddress(nullptr, "Net"));

  char identifier[PYM_PRINTER_ID_SIZE] = "keep";
  PYM_SUB_GetPID(identifier, "Missing");
  EXPECT_STREQ(identifier, "keep");
  PYM_SUB_GetPID(identifier, longName.c_str());
  EXPECT_STREQ(identifier, "keep") << "an identifier longer than the buffer is not cut";
  PYM_SUB_GetPID(identifier, "Net");
  EXPECT_STREQ(identifier, "Net");

  char address[PYM_PRINTER_ADDRESS_SIZE] = "keep";
  EXPECT_FALSE(PYM_GetPrinterAddress(address, "Long"));
  EXPECT_STREQ(address, "keep");
  EXPECT_TRUE(PYM_GetPrinterAddress(nullptr, "Long"));
}

TEST(PrinterLookup, EmptyListFindsNothing) {
  ScopedPrintQueues list(std::vector<PrintQueue>{});
  EXPECT_EQ(PrinterGetPMPrinter("Any"), nullptr);
  EXPECT_EQ(PYM_GetPrinterType("Any"), 0u);
}

// What the callback collects, and how it is told to behave; a negative stopAfter means that it
// never asks to stop.
struct Visit {
  std::vector<std::string> names;
  std::vector<PYM_PRINTER_TYPE> types;
  int stopAfter = -1;
  bool throwAtFirst = false;
};

bool record(PYM_PRINTER_TYPE type, const char* name, void* user) {
  auto* visit = static_cast<Visit*>(user);
  // Thrown before anything is stored, so a visit that throws at the first queue records no names.
  if (visit->throwAtFirst) throw std::runtime_error("callback failed");
  visit->names.emplace_back(name);
  visit->types.push_back(type);
  // True asks for the next queue. With stopAfter 1 the first call makes the size 1, and 1 < 1 is
  // false, so the walk ends there.
  return visit->stopAfter < 0 || static_cast<int>(visit->names.size()) < visit->stopAfter;
}

class EnumPrinterTest : public testing::Test {
 protected:
  EnumPrinterTest()
      : list_({queue("Usb", kOrgr, "usb://a"), queue("Net", kOrgr, "socket://10.0.0.2"),
               queue("Down", kOrgr, "socket://10.0.0.3"), queue("Paused", kOrgr, "usb://b"),
               queue("Office_FileOutput", kOrgr, "usb://c"),
               queue("Shared", kOrgr, "ipp://other/printers/x", "6"),
               queue("Pym6", "Tessary PYM-6", "usb://d"), queue("Foreign", "Acme Laser", "usb://e")}),
        online_([this](std::string_view name, std::string_view) {
          // Each name asked about is noted before the answer, which lets the tests check which
          // queues were tested and not only which were reported.
          tested_.emplace_back(name);
          return name != "Down" && name != "Paused";
        }) {}

  // Declared before online_, so it is constructed before the injected test that appends to it and
  // destroyed after it.
  std::vector<std::string> tested_;

 private:
  ScopedPrintQueues list_;
  pym::api::ScopedOnlineTest online_;
};

TEST_F(EnumPrinterTest, NetworkAndUsbMaskLeavesOutFileOutputOfflineAndShared) {
  Visit visit;
  // 0x60000010 is 0x40000000, 0x20000000 and 0x10 together. "Office_FileOutput" shares only 0x10
  // with it and "Pym6" only 0x40000000; "Down" and "Paused" fail the online test.
  EXPECT_EQ(PYM_EnumPrinter(0x60000010, record, &visit), 0);
  EXPECT_EQ(visit.names, (std::vector<std::string>{"Usb", "Net"}));
  EXPECT_EQ(visit.types, (std::vector<PYM_PRINTER_TYPE>{0x40000010, 0x20000010}));
}

TEST_F(EnumPrinterTest, FileOutputQueuesAreNeverTested) {
  Visit visit;
  EXPECT_EQ(PYM_EnumPrinter(0xE0000010, record, &visit), 0);
  EXPECT_EQ(visit.names, (std::vector<std::string>{"Usb", "Net", "Office_FileOutput"}));
  for (const std::string& name : tested_) EXPECT_NE(name, "Office_FileOutput");
  for (const std::string& name : tested_) EXPECT_NE(name, "Shared");
}

TEST_F(EnumPrinterTest, BothHalvesOfTheMaskMustMatch) {
  Visit models;
  // "Usb" is 0x40000010 and shares the upper bit with this mask, so a plain "any common bit" test
  // would wrongly report it.
  EXPECT_EQ(PYM_EnumPrinter(0x40000008, record, &models), 0);
  EXPECT_EQ(models.names, (std::vector<std::string>{"Pym6"}));
  EXPECT_EQ(models.types, (std::vector<PYM_PRINTER_TYPE>{0x40000008}));
  Visit noConnection;
  EXPECT_EQ(PYM_EnumPrinter(0x00000010, record, &noConnection), 0);
  EXPECT_TRUE(noConnection.names.empty());
  Visit noModel;
  EXPECT_EQ(PYM_EnumPrinter(0xE0000000, record, &noModel), 0);
  EXPECT_TRUE(noModel.names.empty()) << "a queue without a model bit never matches";
}

TEST_F(EnumPrinterTest, CallbackStopsAfterOneCall) {
  Visit visit;
  visit.stopAfter = 1;
  EXPECT_EQ(PYM_EnumPrinter(0xE0000010, record, &visit), PYM_ENUM_STOPPED);
  EXPECT_EQ(visit.names.size(), 1u);
  // The online test runs just before a queue's own callback; testing the whole list first would
  // leave more than one name here.
  EXPECT_EQ(tested_.size(), 1u) << "no queue after the stop is visited";
}

TEST_F(EnumPrinterTest, ExceptionFromTheCallbackEndsTheWalk) {
  Visit visit;
  visit.throwAtFirst = true;
  // The exception must not leave PYM_EnumPrinter; the caller gets a code that differs from a
  // requested stop.
  EXPECT_EQ(PYM_EnumPrinter(0xE0000010, record, &visit), PYM_ENUM_EXCEPTION);
}

TEST(EnumPrinter, EmptyListEndsNormally) {
  ScopedPrintQueues list(std::vector<PrintQueue>{});
  Visit visit;
  EXPECT_EQ(PYM_EnumPrinter(0xE0000010, record, &visit), 0);
  EXPECT_TRUE(visit.names.empty());
}

}  // namespace
