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

// The command writer (jobfile/send_cmd.h): its failure codes.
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

// The preview (jobfile/preview.h).
enum {
  VQPREVIEW_PNG_WRITER_FAILED = -1,  // the PNG writer cannot be created (or fails)
  VQPREVIEW_PNG_INFO_FAILED = -2     // its information record cannot be created
};
