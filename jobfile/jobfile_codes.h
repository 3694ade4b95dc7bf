#pragma once
// Every code the job-file subsystem returns: the option check, the command writer and
// the preview. api/error_texts.cpp gives the words of those that reach a user.

#ifdef __cplusplus
namespace pym::option_check {
// The option check (PYM6SP_CheckOption): the code of the first failing check.
enum Code : int {
  kOutputPathIsFolder = -1101,
  kCopies = -1102,
  kPageSize = -1105,
  kInk = -1106,
  kResolution = -1107,
  kHighlight = -1108,
  kMask = -1109,
  kVolumeInk = -1110,
  kDoublePrint = -1111,
  kTolerance = -1116,
  kMinWhite = -1117,
  kChoke = -1118,
  kSaturation = -1120,
  kBrightness = -1121,
  kContrast = -1122,
  kCyanBalance = -1123,
  kMagentaBalance = -1124,
  kYellowBalance = -1125,
  kTransFileMode = -1127,
  kTransFileOpen = -1128,
  kTransFileShort = -1129,
  kTransFileHeader = -1130,
  kTransFileResolution = -1131,
  kTransFilePageSize = -1132,
  kBlackBalance = -1133,
  kPauseSpan = -1135,
  kDivideSpan = -1137,
  kPlatenHeight = -1139,
  kSpecial = -1140,
  kColorMode = -1141,
  kSpecial1Balance = -1142,
  kSpecial2Balance = -1143,
};
}  // namespace pym::option_check
#endif

#ifdef __cplusplus
namespace pym::job_read {
// The job-file reader (jobfile/reader/vqp_file.h): LoadData's codes. "Bad" is a record of the
// wrong length or value, "Short" one the file ends inside.
enum Code : int {
  kOpenFailed = -20,
  kUnknownCommand = -21,  // a byte that starts no record
  kShortEscape = -22,
  kBadEscape = -23,
  kBadJobCommand = -24,   // an escape that is neither job start nor job end
  kShortStart = -25,
  kBadStartVersion = -26,
  kBadStartLetter = -27,
  kDoubleStart = -28,
  kEndWithoutStart = -29,
  kSharpWithoutStart = -30,
  kShortSharp = -31,
  kShortRasterHead = -32,
  kShortEnd = -34,
  kBadDotCountMode = -35,
  kBadPlaten = -37,
  kShortPlaten = -38,
  kBadPlatenMarker = -39,
  kBadPrintCount = -40,
  kShortPrintCount = -41,
  kShortJobComment = -42,
  kBadHeadMove = -43,
  kShortHeadMove = -44,
  kBadRasterDirection = -44,
  kBadHeadMoveMode = -45,
  kBadLineNumber = -46,
  kShortLineNumber = -47,
  kShortGraphicStart = -48,
  kBadCompression = -49,
  kShortCompression = -50,
  kUnknownCompression = -51,
  kBadGraphicEnd = -52,
  kShortGraphicEnd = -53,
  kBadSharp = -54,
  kBadPlatenHeight = -55,
  kShortPlatenHeight = -56,
  kNoMemoryForLayers = -62,  // a graphic's white coverage or the total layer
  kNoMemory = -71,
  kRawRasterOverflow = -79,
  kShortRawRaster = -80,
  kShortCompressedRaster = -81,
  kShortRepeatRun = -82,
  kRepeatRunOverflow = -83,
  kLiteralRunOverflow = -84,
  kShortLiteralRun = -85,
  kBadDotCount = -86,
  kShortDotCount = -87,
  kShortJobName = -88,
  kBadGraphicStart = -89,
  kBadDriverSettings = -92,
  kShortDriverSettings = -93,
  kShortPlatenName = -94,
  kShortUnknownRecord = -95,
  kNoJobEnd = -96,
  kEmptyFile = -97,
  kBadSpecialPrintSetting = -100,
  kShortSpecialPrintSetting = -101,
  kNoPath = -501,
};
// A raster record's failure comes back added to its plane's block: -1379 is a raw raster
// too long (-79) in the black plane.
enum RasterBlock : int {
  kCyanRaster = -1000,
  kMagentaRaster = -1100,
  kYellowRaster = -1200,
  kBlackRaster = -1300,
  kWhite1Raster = -1400,
  kWhite2Raster = -1500,
  kWhite3Raster = -1600,
  kWhite4Raster = -1700,
  kWhite5Raster = -1800,
  kWhite6Raster = -1900,
  kWhite7Raster = -2000,
  kWhite8Raster = -2100,
  kFourWhiteNormalRaster = -2200,
  kFourWhiteReverseRaster = -2300,
};
}  // namespace pym::job_read
#endif

#ifdef __cplusplus
namespace pym::job_tool {
// The job tools (jobfile/tools/job_tool.h) beside CVqpCmd's read codes. Their blocks tell the
// wrappers the failing step (api/job_tool_codes.cpp); a second input's read codes stand
// 50 lower (pym::tool::kSecondInput), and so do the stack's start codes. Values recur
// across tools.
enum Code : int {
  // Open: the tool's paths in the order Open takes them.
  kOpenFirst = -101,
  kOpenSecond = -102,
  kOpenThird = -103,
  // The job start.
  kSplitUnfitStart = -301,  // not version 10 to 12, not 'P', or a mode split cannot part
  kBadStartVersion = -302,
  kBadStartLetter = -303,
  // The merge's inputs: a job start it cannot take (or none), a graphic that ends early
  // or whose line numbers go back.
  kMergeBaseUnfitStart = -303,
  kMergeColourUnfitStart = -352,
  kMergeBaseBadGraphic = -306,
  kMergeColourBadGraphic = -355,
  // The stack tools.
  kStackTooManyLayers = -401,
  kStackOtherPlaten = -402,
  kStackOtherFamily = -403,
  kStackWeightedPlaten = -414,
  kStackWeightedMode = -413,
  kStackWeightedLayers = -412,
  // The merge.
  kMergeOtherPlaten = -402,
  kMergeOtherResolution = -403,
  // The polyester and reversal rewrites.
  kRewriteMode = -401,
  kPolyesterLayers = -402,
  kPolyesterBidirectional = -403,
  kPolyesterHighlight = -404,
  kPolyesterWhiteGraphic = -405,  // the first graphic is not white alone
  kPolyesterWhiteMode = -406,
  kPolyesterColourGraphic = -407,  // a later graphic is not colour alone
  kPolyesterColourMode = -408,
  kOutsideTable = -409,  // the polyester level or the reversal index
};
}  // namespace pym::job_tool
#endif

// The command writer (jobfile/writer/send_cmd.h): its failure codes.
enum {
  VQSEND_COMPRESSION_NONE_WRITER = -402,
  VQSEND_RASTER_NONE = -408,
  VQSEND_RASTER_PLANE = -409,
  VQSEND_RASTER_FAILED = -410,
  VQSEND_END_GRAPHIC_NONE = -413,
  VQSEND_JOB_START_FAILED = -415,
  VQSEND_ZEROS_FAILED = -416,
  VQSEND_PLATEN_SIZE_FAILED = -423,
  VQSEND_HEAD_FAST_MOVE_VALUE = -426,
  VQSEND_HEAD_FAST_MOVE_FAILED = -427,
  VQSEND_COMPRESSION_FAILED = -428,
  VQSEND_NO_COMPRESSION_FAILED = -429,
  VQSEND_FOOTER_NONE = -430,
  VQSEND_JOB_NAME_FAILED = -432,
  VQSEND_DRIVER_SETTINGS_FAILED = -437,
  VQSEND_LINE_NUMBER_NONE = -439,
  VQSEND_LINE_NUMBER_FAILED = -440,
  VQSEND_FIRST_NONE = -442,
  VQSEND_PLATEN_NAME_FAILED = -443,
  VQSEND_CHECKSUM_FAILED = -444,
  VQSEND_CHECKSUM_COUNT_ONLY = -445,
  VQSEND_LAST_NULL_NONE = -446,
  VQSEND_SPECIAL_PRINT_SETTING_FAILED = -452,
  VQSEND_JOB_CHECKSUM_NONE = -456,
  VQSEND_JOB_CHECKSUM_FAILED = -457,
  VQSEND_CLOSE_NONE = -458,
  VQSEND_END_JOB_NONE = -459,
  VQSEND_COMPRESSION_TYPE = -460,
  VQSEND_BEFORE_PRINT_NONE = -463,
  VQSEND_PLATEN_HEIGHT_FAILED = -465,
  VQSEND_END_JOB_FAILED = -470,
  VQSEND_START_GRAPHIC_FAILED = -473,
  VQSEND_END_GRAPHIC_FAILED = -474,
  VQSEND_PRINT_COUNT_FAILED = -475,
  VQSEND_FOOTER_FAILED = -477,
  VQSEND_PLATEN_NAME_DATA_FAILED = -479,
  VQSEND_OUTPUT_TARGET_FAILED = -480,
  VQSEND_SOFTWARE_VERSIONS_FAILED = -481,
  VQSEND_HOST_ENVIRONMENT_FAILED = -482,
  VQSEND_LAYOUT_BODY_NONE = -482,
  VQSEND_LAYOUT_BODY_FAILED = -483,
  VQSEND_TEMP_FILE_NONE = -483,
  VQSEND_JOB_NAME_DATA_FAILED = -488,
  VQSEND_PREVIEW_NONE = -489,
  VQSEND_PREVIEW_FAILED = -490
};

// The preview (jobfile/writer/preview.h).
enum {
  VQPREVIEW_PNG_WRITER_FAILED = -1,  // the PNG writer cannot be created (or fails)
  VQPREVIEW_PNG_INFO_FAILED = -2     // its information record cannot be created
};
