#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bidi/commands/alignment.h"
#include "bidi/commands/carriage_correction.h"
#include "bidi/commands/firing_adjustment.h"
#include "bidi/commands/print_head_serial_number.h"
#include "bidi/commands/push_button.h"
#include "bidi/commands/v_rating.h"
#include "command_test_support.h"

namespace {

using namespace ZrBidi::commands;
using namespace commandtest;

constexpr Resolution kRes0{0};
constexpr Resolution kRes1{1};
constexpr Resolution kRes2{2};

struct PayloadCase {
  std::string name;
  std::function<Bytes()> build;
  std::string expected;
};

class AdjustmentPayloads : public ::testing::TestWithParam<PayloadCase> {};

TEST_P(AdjustmentPayloads, AreSentByteForByte) { EXPECT_EQ(GetParam().build(), Hex(GetParam().expected)); }

INSTANTIATE_TEST_SUITE_P(
    Commands, AdjustmentPayloads,
    ::testing::Values(
        PayloadCase{"FiringResetSpecial", [] { return RequestPayload(UpdateFiringAdjustment(kRes1, PrintHead::Special)); },
                    "01 02 01 00 00 00 00 00"},
        PayloadCase{"FiringValues",
                    [] { return RequestPayload(UpdateFiringAdjustment(kRes0, PrintHead::White, 1, -1, 127, -56)); },
                    "00 01 00 01 FF 7F C8 00"},
        PayloadCase{"FiringUncheckedResolution",
                    [] { return RequestPayload(UpdateFiringAdjustment(Resolution{9}, PrintHead::Color, 0, 0, 0, 0)); },
                    "09 00 00 00 00 00 00 00"},
        PayloadCase{"FiringWithIndex",
                    [] {
                      return RequestPayload(
                          UpdateFiringAdjustmentWithIndex(kRes0, PrintHead::Color, PrintHeadIndex::Second, 1, 2, 3, 4));
                    },
                    "00 00 01 00 01 02 03 04"},
        PayloadCase{"FiringWithIndexReset",
                    [] {
                      return RequestPayload(UpdateFiringAdjustmentWithIndex(kRes1, PrintHead::Special, PrintHeadIndex::First));
                    },
                    "01 02 00 01 00 00 00 00"},
        PayloadCase{"VRating17", [] { return RequestPayload(UpdateVRating(1, 17)); }, "00 00 00 01 00 00 00 11"},
        PayloadCase{"VRatingWithIndexSpecialHead",
                    [] { return RequestPayload(UpdateVRatingWithIndex(PrintHead::Special, PrintHeadIndex::Second, 17)); },
                    "00 00 00 02 00 00 00 01 00 00 00 11 00 00 00 00"},
        PayloadCase{"VRatingAdjustment", [] { return RequestPayload(UpdateVRatingAdjustment(PrintHead::White, -2, 3)); },
                    "01 00 FE 03 00 00 00 00"},
        PayloadCase{"VRatingAdjustmentReset", [] { return RequestPayload(UpdateVRatingAdjustment(PrintHead::Special)); },
                    "02 01 00 00 00 00 00 00"},
        PayloadCase{"SerialOf8Characters", [] { return RequestPayload(UpdatePrintHeadSeialNumber(1, "ABCDEFGH")); },
                    "00 00 00 01 41 42 43 44 45 46 47 48"},
        PayloadCase{"SerialOf3Characters", [] { return RequestPayload(UpdatePrintHeadSeialNumber(0, "XYZ")); },
                    "00 00 00 00 58 59 5A 00 00 00 00 00"},
        PayloadCase{"SerialWithIndex",
                    [] {
                      return RequestPayload(
                          UpdatePrintHeadSeialNumberWithIndex(PrintHead::Special, PrintHeadIndex::Second, "12345678"));
                    },
                    "00 00 00 02 00 00 00 01 31 32 33 34 35 36 37 38"},
        PayloadCase{"WhiteColorAlignment", [] { return RequestPayload(UpdateWhiteColorAlignment(kRes1, -1, 3)); },
                    "01 00 FF 03 00 00 00 00"},
        PayloadCase{"WhiteSpecialAlignmentReset", [] { return RequestPayload(UpdateWhiteSpecialAlignment(kRes0)); },
                    "00 01 00 00 00 00 00 00"},
        PayloadCase{"SameHeadsAlignment",
                    [] { return RequestPayload(UpdateSameHeadsAlignment(kRes1, PrintHead::White, -3)); },
                    "01 01 00 FD 00 00 00 00"},
        PayloadCase{"SameHeadsAlignmentReset",
                    [] { return RequestPayload(UpdateSameHeadsAlignment(kRes0, PrintHead::Special)); },
                    "00 02 01 00 00 00 00 00"},
        PayloadCase{"CarriageSpeed", [] { return RequestPayload(ExecuteCarriageSpeedAdjustment(true)); },
                    "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        PayloadCase{"RoundTripReset", [] { return RequestPayload(UpdateCarriageRoundTripMisalignmentCorrection()); },
                    "01 00 00 00 00 00 00 00"},
        PayloadCase{"RoundTrip", [] { return RequestPayload(UpdateCarriageRoundTripMisalignmentCorrection(5, -5)); },
                    "00 05 FB 00 00 00 00 00"},
        PayloadCase{"BeltPitch", [] { return RequestPayload(UpdateBeltPitchPrintHeadLengthCorrection(1, -1, 2, -2)); },
                    "01 FF 02 FE 00 00 00 00"},
        PayloadCase{"PushButtonLowByte", [] { return RequestPayload(PushButton(0x1234)); }, "34 00 00 00 00 00 00 00"}),
    [](const auto& info) { return info.param.name; });

struct RefusalCase {
  std::string name;
  std::function<void()> build;
};

class AdjustmentRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AdjustmentRefusals, AreInvalidArgumentBeforeAnythingIsBuilt) {
  EXPECT_EQ(CodeOf(GetParam().build), ErrorCode::InvalidArgument);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, AdjustmentRefusals,
    ::testing::Values(
        RefusalCase{"VRating18", [] { RequestPayload(UpdateVRating(0, 18)); }},
        RefusalCase{"VRatingHead2", [] { RequestPayload(UpdateVRating(2, 0)); }},
        RefusalCase{"VRatingHugeHead", [] { RequestPayload(UpdateVRating(0xFFFFFFFF, 0)); }},
        RefusalCase{"VRatingWithIndexHead3",
                    [] { RequestPayload(UpdateVRatingWithIndex(PrintHead{3}, PrintHeadIndex::First, 0)); }},
        RefusalCase{"VRatingWithIndexIndex2",
                    [] { RequestPayload(UpdateVRatingWithIndex(PrintHead::Color, PrintHeadIndex{2}, 0)); }},
        RefusalCase{"VRatingWithIndex18",
                    [] { RequestPayload(UpdateVRatingWithIndex(PrintHead::Color, PrintHeadIndex::First, 18)); }},
        RefusalCase{"SerialOf9Characters", [] { RequestPayload(UpdatePrintHeadSeialNumber(0, "ABCDEFGHI")); }},
        RefusalCase{"SerialHead2", [] { RequestPayload(UpdatePrintHeadSeialNumber(2, "A")); }},
        RefusalCase{"SerialWithIndexOf9Characters",
                    [] {
                      RequestPayload(UpdatePrintHeadSeialNumberWithIndex(PrintHead::Color, PrintHeadIndex::First,
                                                                         "ABCDEFGHI"));
                    }},
        RefusalCase{"SerialWithIndexHead3",
                    [] { RequestPayload(UpdatePrintHeadSeialNumberWithIndex(PrintHead{3}, PrintHeadIndex::First, "A")); }},
        RefusalCase{"SerialWithIndexIndex2",
                    [] { RequestPayload(UpdatePrintHeadSeialNumberWithIndex(PrintHead::Color, PrintHeadIndex{2}, "A")); }},
        RefusalCase{"WhiteColorResolution2", [] { RequestPayload(UpdateWhiteColorAlignment(kRes2, 0, 0)); }},
        RefusalCase{"WhiteSpecialResolution2", [] { RequestPayload(UpdateWhiteSpecialAlignment(kRes2)); }},
        RefusalCase{"SameHeadsResolution2", [] { RequestPayload(UpdateSameHeadsAlignment(kRes2, PrintHead::Color)); }},
        RefusalCase{"SameHeadsHead3", [] { RequestPayload(UpdateSameHeadsAlignment(kRes0, PrintHead{3}, 1)); }}),
    [](const auto& info) { return info.param.name; });

TEST(AdjustmentCommands, JobsCarryTheMaintenanceModeRequestFirst) {
  const auto job = Pym4Command<UpdateVRating>(UpdateVRating(0, 3)).CreateRequest(7);
  ASSERT_EQ(job.commands.size(), 2u);
  EXPECT_EQ(job.commands[0].id, 0x16);
  EXPECT_EQ(job.commands[1].id, 0x48);
  EXPECT_EQ(job.RequiredResponseCount(), 2u);
}

TEST(AdjustmentCommands, RepliesNeedSixteenBytes) {
  const UpdateVRating command(0, 3);
  EXPECT_EQ(CodeOf([&] { ParsePayload(command, CodeReply(0, 15)); }), ErrorCode::IncorrectResponse);
  EXPECT_EQ(ParsePayload(command, CodeReply(0, 16)), 0u);
  EXPECT_EQ(ParsePayload(command, CodeReply(0x80000001, 16)), 0x80000001u);
}

TEST(AdjustmentCommands, SharedResponseIdsAnswerEitherForm) {
  // The two firing forms share reply 0x22, the two white alignments 0x23.
  EXPECT_EQ(UpdateFiringAdjustment(kRes0, PrintHead::Color).GetCommandDefinition().responseId,
            UpdateFiringAdjustmentWithIndex(kRes0, PrintHead::Color, PrintHeadIndex::First).GetCommandDefinition().responseId);
  EXPECT_EQ(ParsePayload(UpdateWhiteSpecialAlignment(kRes0), CodeReply(4, 16)), 4u);
  EXPECT_EQ(UpdateWhiteSpecialAlignment(kRes0).GetCommandDefinition().requestId, 0x3E);
  EXPECT_EQ(UpdateWhiteColorAlignment(kRes0).GetCommandDefinition().requestId, 0x3F);
}

}  // namespace
