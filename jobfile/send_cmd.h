#pragma once
// The job-file command writer: one writer per output stream of a job (0 the main
// output, 1 to 3 temporary streams). It owns no file; every piece of every record goes
// to the SENDDATA_PROC it was opened with, and it keeps the sizes, sums and line
// figures the footer needs. A NULL writer or the value -1 is refused with the
// function's "none" code.
#include <stdint.h>

#include "jobfile/print_info.h"
#include "jobfile/pym6sp_option.h"
#include "jobfile/send_data_proc.h"
#include "platform/pym_export.h"

// Failure codes of the writer.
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

// Dot counts of the end of page: counts[3k .. 3k + 2] large, medium and small dots of
// plane slot k (0 K, 1 Y, 2 C, 3 M, 4 S1, 5 S2, 6 white, 7 second white).
#define VQSEND_DOT_COUNTS 24
#define VQSEND_INK_VOLUMES 8

PYM_API void* OpenVQSendCmd(void* user, SENDDATA_PROC send, int8_t checksumMode,
                            int8_t secondFlag, int stream, int* error);
PYM_API int CloseVQSendCmd(void* writer);
// All bytes written through the writer, padding included (64-bit: jobs may pass 2 GiB).
PYM_API int64_t GetVQSendSize(void* writer);

PYM_API int VQSendFirstCmd(void* writer, LAYER_INFO layer, PRINT_INFO print, OUTPUT_INFO output,
                           uint8_t layerCount, uint8_t totalPasses);
PYM_API int VQSendCompressionCmd(void* writer, COMPRESSION_TYPE type);
PYM_API int VQSendLineNoCmd(void* writer, int line);
PYM_API int VQSendRasterCmd(void* writer, const uint8_t* data, int n, int plane, int leadBytes,
                            int trailBytes, BINARIZATION_TYPE type, int8_t whiteChannels);
PYM_API int VQSendEndGraphicCmd(void* writer);
PYM_API int VQGetWhetherBeforePrint(void* writer, int8_t* out);

PYM_API int VQSendJobLayoutCmd(void* writer, int layers);
PYM_API int VQSendJobLayoutCmd_BODY(void* writer);
PYM_API int VQSendDotNumCmd(void* writer, const int* counts, const float* volumes,
                            int8_t whiteChannels);
PYM_API int VQSendDotNum2Cmd(void* writer, const int* counts, const float* volumes,
                             PRINT_SUBMODE submode, int8_t whiteChannels);
// *size: the preview command as written, header and padding included.
PYM_API int VQSendPreviewCmd(void* writer, void* preview, uint32_t* size);
PYM_API int VQSendTempFileData(void* writer);
PYM_API int VQSendEndJobCmd(void* writer, int layers, int8_t specialInks, uint32_t previewSize);
// total: the sum of GetVQSendSize of every writer of the job.
PYM_API int VQSendLastNULL(void* writer, int64_t total);
PYM_API int VQSendJobChkSumCmd(void* writer, void* other);
