// Print-head, firing, alignment, carriage and belt corrections of the C interface.
// Values and codes are the low 8 bits of the ints given; with an index, the index comes
// first here but second in the facade.
#include "bidi/c_boundary.h"

using namespace ZrBidi;
using namespace ZrBidi::cabi;
using commands::PrintHead;
using commands::PrintHeadIndex;
using commands::Resolution;

namespace {

Resolution ResolutionOf(int value) { return ByteCode<Resolution>(value); }
PrintHead HeadOf(int value) { return ByteCode<PrintHead>(value); }
PrintHeadIndex IndexOf(int value) { return ByteCode<PrintHeadIndex>(value); }

}  // namespace

PYM_API void zrbidi_update_print_head_serial_number(zrbidi_printer_tag* printer, zrbidi_print_head_t head,
                                                    const char* serial_number, zrbidi_error_tag* err) {
  WithBidi(printer, err,
           [&](Bidi bidi) { bidi.UpdatePrintHeadSeialNumber(head, RequireText(serial_number, "serial_number")); });
}

PYM_API void zrbidi_update_print_head_serial_number_with_index(zrbidi_printer_tag* printer, int head_kind,
                                                               int head_index, const char* serial_number,
                                                               zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    bidi.UpdatePrintHeadSeialNumberWithIndex(HeadOf(head_kind), IndexOf(head_index),
                                             RequireText(serial_number, "serial_number"));
  });
}

PYM_API void zrbidi_update_v_rating(zrbidi_printer_tag* printer, zrbidi_print_head_t head, unsigned value,
                                    zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.UpdateVRating(head, value); });
}

PYM_API void zrbidi_update_v_rating_with_index(zrbidi_printer_tag* printer, int head_kind, int head_index,
                                               unsigned value, zrbidi_error_tag* err) {
  WithBidi(printer, err,
           [&](Bidi bidi) { bidi.UpdateVRatingWithIndex(HeadOf(head_kind), IndexOf(head_index), value); });
}

PYM_API void zrbidi_update_v_rating_adjustment(zrbidi_printer_tag* printer, int head_kind, int first, int second,
                                               zrbidi_error_tag* err) {
  WithBidi(printer, err,
           [&](Bidi bidi) { bidi.UpdateVRatingAdjustment(HeadOf(head_kind), SignedByte(first), SignedByte(second)); });
}

PYM_API void zrbidi_reset_v_rating_adjustment(zrbidi_printer_tag* printer, int head_kind, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.ResetVRatingAdjustment(HeadOf(head_kind)); });
}

PYM_API void zrbidi_update_color_firing_adjustment(zrbidi_printer_tag* printer, int resolution, int a, int b, int c,
                                                   int d, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    bidi.UpdateColorFiringAdjustment(ResolutionOf(resolution), SignedByte(a), SignedByte(b), SignedByte(c),
                                     SignedByte(d));
  });
}

PYM_API void zrbidi_reset_color_firing_adjustment(zrbidi_printer_tag* printer, int resolution, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.ResetColorFiringAdjustment(ResolutionOf(resolution)); });
}

PYM_API void zrbidi_update_white_firing_adjustment(zrbidi_printer_tag* printer, int resolution, int a, int b, int c,
                                                   int d, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    bidi.UpdateWhiteFiringAdjustment(ResolutionOf(resolution), SignedByte(a), SignedByte(b), SignedByte(c),
                                     SignedByte(d));
  });
}

PYM_API void zrbidi_reset_white_firing_adjustment(zrbidi_printer_tag* printer, int resolution, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.ResetWhiteFiringAdjustment(ResolutionOf(resolution)); });
}

PYM_API void zrbidi_update_color_firing_adjustment_with_index(zrbidi_printer_tag* printer, int head_index,
                                                              int resolution, int a, int b, int c, int d,
                                                              zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    bidi.UpdateColorFiringAdjustmentWithIndex(ResolutionOf(resolution), IndexOf(head_index), SignedByte(a),
                                              SignedByte(b), SignedByte(c), SignedByte(d));
  });
}

PYM_API void zrbidi_reset_color_firing_adjustment_with_index(zrbidi_printer_tag* printer, int head_index,
                                                             int resolution, zrbidi_error_tag* err) {
  WithBidi(printer, err,
           [&](Bidi bidi) { bidi.ResetColorFiringAdjustmentWithIndex(ResolutionOf(resolution), IndexOf(head_index)); });
}

PYM_API void zrbidi_update_white_firing_adjustment_with_index(zrbidi_printer_tag* printer, int head_index,
                                                              int resolution, int a, int b, int c, int d,
                                                              zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    bidi.UpdateWhiteFiringAdjustmentWithIndex(ResolutionOf(resolution), IndexOf(head_index), SignedByte(a),
                                              SignedByte(b), SignedByte(c), SignedByte(d));
  });
}

PYM_API void zrbidi_reset_white_firing_adjustment_with_index(zrbidi_printer_tag* printer, int head_index,
                                                             int resolution, zrbidi_error_tag* err) {
  WithBidi(printer, err,
           [&](Bidi bidi) { bidi.ResetWhiteFiringAdjustmentWithIndex(ResolutionOf(resolution), IndexOf(head_index)); });
}

PYM_API void zrbidi_update_special_firing_adjustment_with_index(zrbidi_printer_tag* printer, int head_index,
                                                                int resolution, int a, int b, int c, int d,
                                                                zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    bidi.UpdateSpecialFiringAdjustmentWithIndex(ResolutionOf(resolution), IndexOf(head_index), SignedByte(a),
                                                SignedByte(b), SignedByte(c), SignedByte(d));
  });
}

PYM_API void zrbidi_reset_special_firing_adjustment_with_index(zrbidi_printer_tag* printer, int head_index,
                                                               int resolution, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    bidi.ResetSpecialFiringAdjustmentWithIndex(ResolutionOf(resolution), IndexOf(head_index));
  });
}

PYM_API void zrbidi_update_white_color_alignment(zrbidi_printer_tag* printer, int resolution, int first, int second,
                                                 zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    bidi.UpdateWhiteColorAlignment(ResolutionOf(resolution), SignedByte(first), SignedByte(second));
  });
}

PYM_API void zrbidi_reset_white_color_alignment(zrbidi_printer_tag* printer, int resolution, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.ResetWhiteColorAlignment(ResolutionOf(resolution)); });
}

PYM_API void zrbidi_update_white_special_alignment(zrbidi_printer_tag* printer, int resolution, int first, int second,
                                                   zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    bidi.UpdateWhiteSpecialAlignment(ResolutionOf(resolution), SignedByte(first), SignedByte(second));
  });
}

PYM_API void zrbidi_reset_white_special_alignment(zrbidi_printer_tag* printer, int resolution, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.ResetWhiteSpecialAlignment(ResolutionOf(resolution)); });
}

PYM_API void zrbidi_update_color_heads_alignment(zrbidi_printer_tag* printer, int resolution, int value,
                                                 zrbidi_error_tag* err) {
  WithBidi(printer, err,
           [&](Bidi bidi) { bidi.UpdateColorHeadsAlignment(ResolutionOf(resolution), SignedByte(value)); });
}

PYM_API void zrbidi_update_white_heads_alignment(zrbidi_printer_tag* printer, int resolution, int value,
                                                 zrbidi_error_tag* err) {
  WithBidi(printer, err,
           [&](Bidi bidi) { bidi.UpdateWhiteHeadsAlignment(ResolutionOf(resolution), SignedByte(value)); });
}

PYM_API void zrbidi_update_special_heads_alignment(zrbidi_printer_tag* printer, int resolution, int value,
                                                   zrbidi_error_tag* err) {
  WithBidi(printer, err,
           [&](Bidi bidi) { bidi.UpdateSpecialHeadsAlignment(ResolutionOf(resolution), SignedByte(value)); });
}

PYM_API void zrbidi_reset_color_heads_alignment(zrbidi_printer_tag* printer, int resolution, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.ResetColorHeadsAlignment(ResolutionOf(resolution)); });
}

PYM_API void zrbidi_reset_white_heads_alignment(zrbidi_printer_tag* printer, int resolution, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.ResetWhiteHeadsAlignment(ResolutionOf(resolution)); });
}

PYM_API void zrbidi_reset_special_heads_alignment(zrbidi_printer_tag* printer, int resolution, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.ResetSpecialHeadsAlignment(ResolutionOf(resolution)); });
}

PYM_API void zrbidi_execute_carriage_speed_adjustment(zrbidi_printer_tag* printer, bool flag, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.ExecuteCarriageSpeedAdjustment(flag); });
}

PYM_API void zrbidi_update_carriage_round_trip_misalignment_correction(zrbidi_printer_tag* printer, int first,
                                                                       int second, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    bidi.UpdateCarriageRoundTripMisalignmentCorrection(SignedByte(first), SignedByte(second));
  });
}

PYM_API void zrbidi_reset_carriage_round_trip_misalignment_correction(zrbidi_printer_tag* printer,
                                                                      zrbidi_error_tag* err) {
  WithBidi(printer, err, [](Bidi bidi) { bidi.ResetCarriageRoundTripMisalignmentCorrection(); });
}

PYM_API void zrbidi_update_belt_pitch_print_head_length_correction(zrbidi_printer_tag* printer, int a, int b, int c,
                                                                   int d, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    bidi.UpdateBeltPitchPrintHeadLengthCorrection(SignedByte(a), SignedByte(b), SignedByte(c), SignedByte(d));
  });
}
