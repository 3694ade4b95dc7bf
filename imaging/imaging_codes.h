#pragma once
// Every code the imaging pipeline and its stages return, by the header of the calls that
// return them. api/error_texts.cpp gives the words of those that reach a user.

// The calls of imaging/img_process.h
enum {
  VQIMG_CLOSE_NULL = -20,
  VQIMG_BAND_NULL = -21,
  VQIMG_END_PAGE_NULL = -23,
  VQIMG_NO_WRITER = -25,  // the main writer or the first line output is missing
  VQIMG_NO_MODE = -26,    // no row of the mode table serves the job (or it needs 5 streams)
  VQIMG_BAND_FAILED = -27 // the pipeline could not go on: no memory, or a thread did not start
};

// The calls of imaging/band_driver.h
enum : int {
  kMakeNLineCloseNull = -40,
  kMakeNLineNull = -41,
  kMakeNLineNoCmykInput = -44,
  kMakeNLineRingAlloc = -46,
  kMakeNLineRestFlagNull = -52,
  kMakeNLineRestNull = -53,
  kMakeNLineNoRest = -54,
};

// The calls of imaging/binarization.h
enum : int {
  kBinarizationOpenFailed = -141,  // unknown type, bad plane count, or the method's open failed
  kBinarizationBadLine = -142,     // the input has no 16-bit planes, or the lines do not fit
  kBinarizationResetInvalid = -144,
  kBinarizationCloseInvalid = -149,
};

// The calls of imaging/line_ordering_data.h
// Result codes of the band buffers.
enum : int {
  kLineOrderingFreeNull = -221,
  kLineOrderingCopySourceNull = -225,
  kLineOrderingResetNull = -226,
  kLineOrderingCopyMismatch = -228,
  kLineOrderingRangeMismatch = -229,
  kLineOrderingRangeSourceNull = -230,
};

// The calls of imaging/line_output.h
enum : int {
  kSetNLineCloseNull = -240,
  kSetNLineNull = -241,
};

// The calls of imaging/trans_file.h
enum {
  VQTRANS_OPEN_FAILED = -851,      // the side file cannot be opened
  VQTRANS_BAD_HEADER = -852,       // fewer than 16 header bytes, or not a side file
  VQTRANS_BAD_RECORD = -855,       // a record that is neither a line number nor complete
  VQTRANS_BAD_ROW_HEADER = -856,   // a line number not followed by a row record
  VQTRANS_ROW_TOO_LONG = -857,     // row data longer than the pixels between lead and trail
  VQTRANS_SHORT_ROW = -858,        // the file ends inside a row
  VQTRANS_BAD_ROW_DATA = -859,     // PackBits data that does not decode to the row (or NULL record)
  VQTRANS_WIDTH_MISMATCH = -860,   // band width differs from the file's line width
  VQTRANS_NO_WRITER = -871,        // the pipeline's main writer failed to open
  VQTRANS_MAKE_CLOSE_NULL = -874,
  VQTRANS_MAKE_WIDTH = -875,       // band width differs from the maker's line width
  VQTRANS_MAKE_NULL = -876
};

// The calls of imaging/vq_autosetting.h
enum : int {
  kAutoSettingFileBad = -521,
  kAutoSettingOpenFailed = -522,
};

// The calls of imaging/vq_calibration.h
enum : int {
  kCalibrationCloseBad = -100,
  kCalibrationApplyBad = -101,
  kCalibrationOpenFailed = -102,  // calibration or balance file cannot be opened
  kCalibrationHeaderBad = -103,
  kCalibrationCurveBad = -104,  // short curve, or a balance line missing or out of range
  kCalibrationApplyWhiteBad = -106,
};

// The calls of imaging/vq_color_match.h
enum : int {
  kColorMatchCloseBad = -61,
  kColorMatchPathBad = -65,
  kColorMatchCmykBad = -66,
  kColorMatchSetRgbBad = -69,
};

// The calls of imaging/vq_improve.h
enum : int {
  kImproveCloseBad = -500,
  kImproveOpenFailed = -501,
  kImproveHeaderBad = -502,
  kImproveCurveBad = -503,  // short curve, or an entry above the 10-bit scale
  kImproveApplyBad = -504,
  kImproveGetBad = -506,
};

// The calls of imaging/vq_inklimit.h
enum : int {
  kInkLimitCloseBad = -120,
  kInkLimitApplyBad = -123,
  kInkLimitArgumentBad = -124,
};

// The calls of imaging/vq_lut.h
enum : int {
  kLutCloseBad = -605,
  kLutOpenFailed = -701,
  kLutDataShort = -703,
  kLutHeaderBad = -704,
  kLutImproveBad = -708,
  kLutChromaBad = -711,
  kChromaOpenFailed = -712,
  kChromaHeaderBad = -713,
  kChromaCurveShort = -714,
  kLutBrightnessBad = -716,
  kLutConvertBad = -719,
};

// The calls of imaging/vq_rgb_to_cmyk.h
enum : int {
  kRgbToCmykCloseBad = -901,
  kRgbToCmykConvertBad = -902,  // null or -1 handle, or a line the columns do not fit
};

// The calls of imaging/vq_trans_color.h
enum : int {
  kTransColorCloseBad = -542,
  kTransColorSetRgbBad = -543,
  kTransColorApplyBad = -544,  // VQTransColor and VQTransColor_White
  kTransColorOnly255Bad = -545,
  kTransColorSetTableBad = -547,
};

// The calls of imaging/vq_white_amount.h
enum : int {
  kWhiteAmountCloseBad = -551,
  kWhiteAmountApplyBad = -552,
  kWhiteAmountOpenFailed = -553,  // no file for the level, unreadable, or keys not rising
};
