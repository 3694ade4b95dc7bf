#include "bidi/bidi.h"

#include "bidi/bidi_exchange.h"
#include "bidi/commands/alignment.h"
#include "bidi/commands/carriage_correction.h"
#include "bidi/commands/firing_adjustment.h"
#include "bidi/commands/print_head_serial_number.h"
#include "bidi/commands/v_rating.h"

namespace ZrBidi {

using commands::PrintHead;
using exchange::ExecuteCommand;

void Bidi::UpdatePrintHeadSeialNumber(zrbidi_print_head_t head, std::string_view serial) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdatePrintHeadSeialNumber(head, serial));
}

void Bidi::UpdatePrintHeadSeialNumberWithIndex(PrintHead head, commands::PrintHeadIndex index,
                                               std::string_view serial) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdatePrintHeadSeialNumberWithIndex(head, index, serial));
}

void Bidi::UpdateVRating(zrbidi_print_head_t head, std::uint32_t rating) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateVRating(head, rating));
}

void Bidi::UpdateVRatingWithIndex(PrintHead head, commands::PrintHeadIndex index, std::uint32_t rating) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateVRatingWithIndex(head, index, rating));
}

void Bidi::UpdateVRatingAdjustment(PrintHead head, std::int8_t a, std::int8_t b) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateVRatingAdjustment(head, a, b));
}

void Bidi::ResetVRatingAdjustment(PrintHead head) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateVRatingAdjustment(head));
}

// The maintenance application passes colour values as c, m, y, k and white and special
// values as k, y, c, m; the reordering below makes every head group send k, m, c, y.
void Bidi::UpdateColorFiringAdjustment(commands::Resolution r, std::int8_t a, std::int8_t b, std::int8_t c,
                                       std::int8_t d) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateFiringAdjustment(r, PrintHead::Color, d, b, a, c));
}

void Bidi::UpdateColorFiringAdjustmentWithIndex(commands::Resolution r, commands::PrintHeadIndex i, std::int8_t a,
                                                std::int8_t b, std::int8_t c, std::int8_t d) {
  ExecuteCommand(printer_, NextJobId(),
                 commands::UpdateFiringAdjustmentWithIndex(r, PrintHead::Color, i, d, b, a, c));
}

void Bidi::ResetColorFiringAdjustment(commands::Resolution r) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateFiringAdjustment(r, PrintHead::Color));
}

void Bidi::ResetColorFiringAdjustmentWithIndex(commands::Resolution r, commands::PrintHeadIndex i) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateFiringAdjustmentWithIndex(r, PrintHead::Color, i));
}

void Bidi::UpdateWhiteFiringAdjustment(commands::Resolution r, std::int8_t a, std::int8_t b, std::int8_t c,
                                       std::int8_t d) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateFiringAdjustment(r, PrintHead::White, a, d, c, b));
}

void Bidi::UpdateWhiteFiringAdjustmentWithIndex(commands::Resolution r, commands::PrintHeadIndex i, std::int8_t a,
                                                std::int8_t b, std::int8_t c, std::int8_t d) {
  ExecuteCommand(printer_, NextJobId(),
                 commands::UpdateFiringAdjustmentWithIndex(r, PrintHead::White, i, a, d, c, b));
}

void Bidi::ResetWhiteFiringAdjustment(commands::Resolution r) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateFiringAdjustment(r, PrintHead::White));
}

void Bidi::ResetWhiteFiringAdjustmentWithIndex(commands::Resolution r, commands::PrintHeadIndex i) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateFiringAdjustmentWithIndex(r, PrintHead::White, i));
}

void Bidi::UpdateSpecialFiringAdjustmentWithIndex(commands::Resolution r, commands::PrintHeadIndex i,
                                                  std::int8_t a, std::int8_t b, std::int8_t c, std::int8_t d) {
  ExecuteCommand(printer_, NextJobId(),
                 commands::UpdateFiringAdjustmentWithIndex(r, PrintHead::Special, i, a, d, c, b));
}

void Bidi::ResetSpecialFiringAdjustmentWithIndex(commands::Resolution r, commands::PrintHeadIndex i) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateFiringAdjustmentWithIndex(r, PrintHead::Special, i));
}

void Bidi::UpdateWhiteColorAlignment(commands::Resolution r, std::int8_t a, std::int8_t b) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateWhiteColorAlignment(r, a, b));
}

void Bidi::ResetWhiteColorAlignment(commands::Resolution r) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateWhiteColorAlignment(r));
}

void Bidi::UpdateWhiteSpecialAlignment(commands::Resolution r, std::int8_t a, std::int8_t b) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateWhiteSpecialAlignment(r, a, b));
}

void Bidi::ResetWhiteSpecialAlignment(commands::Resolution r) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateWhiteSpecialAlignment(r));
}

void Bidi::UpdateColorHeadsAlignment(commands::Resolution r, std::int8_t x) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateSameHeadsAlignment(r, PrintHead::Color, x));
}

void Bidi::UpdateWhiteHeadsAlignment(commands::Resolution r, std::int8_t x) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateSameHeadsAlignment(r, PrintHead::White, x));
}

void Bidi::UpdateSpecialHeadsAlignment(commands::Resolution r, std::int8_t x) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateSameHeadsAlignment(r, PrintHead::Special, x));
}

void Bidi::ResetColorHeadsAlignment(commands::Resolution r) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateSameHeadsAlignment(r, PrintHead::Color));
}

void Bidi::ResetWhiteHeadsAlignment(commands::Resolution r) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateSameHeadsAlignment(r, PrintHead::White));
}

void Bidi::ResetSpecialHeadsAlignment(commands::Resolution r) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateSameHeadsAlignment(r, PrintHead::Special));
}

void Bidi::ExecuteCarriageSpeedAdjustment(bool flag) {
  ExecuteCommand(printer_, NextJobId(), commands::ExecuteCarriageSpeedAdjustment(flag));
}

void Bidi::UpdateCarriageRoundTripMisalignmentCorrection(std::int8_t a, std::int8_t b) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateCarriageRoundTripMisalignmentCorrection(a, b));
}

void Bidi::ResetCarriageRoundTripMisalignmentCorrection() {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateCarriageRoundTripMisalignmentCorrection());
}

void Bidi::UpdateBeltPitchPrintHeadLengthCorrection(std::int8_t a, std::int8_t b, std::int8_t c, std::int8_t d) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateBeltPitchPrintHeadLengthCorrection(a, b, c, d));
}

}  // namespace ZrBidi
