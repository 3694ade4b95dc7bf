#include <gtest/gtest.h>

#include <climits>

#include "bidi/communications/transport_exceptions.h"
#include "bidi/error.h"

using ZrBidi::Error;
using ZrBidi::ErrorCode;

namespace {

struct FactoryCase {
  Error (*factory)(const char*);
  int code;
};

TEST(BidiError, FactoriesCarryTheirCodeAndTheFixedText) {
  const FactoryCase cases[] = {
      {&Error::InvalidArgument, 1000},     {&Error::PrinterNotFound, 1001},
      {&Error::UnsupportedPrinter, 1002},  {&Error::PrinterNotConnected, 1003},
      {&Error::AccessDenied, 1004},        {&Error::Timeout, 1005},
      {&Error::IncorrectResponse, 1006},   {&Error::OutOfMemory, 1007},
      {&Error::OsError, 1008},             {&Error::UsbPortBusy, 1009},
      {&Error::SystemError, 1010},         {&Error::CommunicationError, 1011},
      {&Error::Unknown, -1},
  };
  for (const auto& c : cases) {
    const Error error = c.factory(nullptr);
    EXPECT_EQ(static_cast<int>(error.Code()), c.code);
    EXPECT_STREQ(error.what(), "ZrBidi error");
    EXPECT_EQ(error.Message(), nullptr);
  }
  static const char kText[] = "detail";
  EXPECT_EQ(Error::Timeout(kText).Message(), kText);
  EXPECT_STREQ(Error::Timeout(kText).what(), "ZrBidi error");
}

TEST(BidiError, ResponseCodesKeepTheirBits) {
  EXPECT_EQ(static_cast<int>(Error::FromResponseCode(0xFFFFFFFFu).Code()), -1);
  EXPECT_EQ(static_cast<int>(Error::FromResponseCode(0x80000000u).Code()), INT_MIN);
  EXPECT_EQ(static_cast<int>(Error::FromResponseCode(7).Code()), 7);
  EXPECT_EQ(Error::FromResponseCode(7).Message(), nullptr);
}

TEST(BidiError, TextIsTheSameForEveryCode) {
  for (int code : {1000, 1011, -1, 0, 12345, INT_MIN})
    EXPECT_STREQ(ZrBidi::ErrorCodeToString(static_cast<ErrorCode>(code)), "ZrBidi error");
}

TEST(BidiError, VerifyThrowsOnlyOnFalse) {
  EXPECT_NO_THROW(Error::VerifyArgument(true));
  EXPECT_NO_THROW(Error::VerifyResponse(true));
  try {
    Error::VerifyArgument(false);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), ErrorCode::InvalidArgument);
  }
  try {
    Error::VerifyResponse(false);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), ErrorCode::IncorrectResponse);
  }
}

TEST(BidiError, TransportExceptionsAreNotErrors) {
  using namespace ZrBidi::communications;
  auto caught_as_error = [](auto thrower) {
    try {
      try {
        thrower();
      } catch (const Error&) {
        return true;
      }
    } catch (const std::runtime_error&) {
    }
    return false;
  };
  EXPECT_FALSE(caught_as_error([] { throw UsbPortBusyException(); }));
  EXPECT_FALSE(caught_as_error([] { throw TimeoutException(); }));
  EXPECT_STREQ(UsbPortBusyException().what(), "USB port busy");
  EXPECT_STREQ(TimeoutException().what(), "Timeout");
  EXPECT_STREQ(TimeoutException("Timeout: no data to read.").what(), "Timeout: no data to read.");
}

}  // namespace
