#pragma once
// The job-file command writer: one writer per output stream of a job (0 the main
// output, 1 to 3 temporary streams). It owns no file; every piece of every record goes
// to the SENDDATA_PROC it was opened with, and it keeps the sizes, sums and line
// figures the footer needs. A NULL writer or the value -1 is refused with the
// function's "none" code.
#include <stdint.h>

#include "jobfile/jobfile_codes.h"
#include "jobfile/options/print_info.h"
#include "jobfile/options/pym6sp_option.h"
#include "jobfile/writer/send_data_proc.h"
#include "platform/pym_export.h"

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
