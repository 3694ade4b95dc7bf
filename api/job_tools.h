#pragma once
// The job tools run from file paths for outside applications. Each returns 0 or a code
// of its own block, so the code alone tells which function failed and in which step.
#include <stdint.h>

#include "api/api_codes.h"
#include "api/extract_info.h"
#include "platform/pym_export.h"

// Maximum width in the low half, maximum height in the high half; 0 leaves a side free.
typedef int64_t THUMBNAIL_SIZE;

PYM_API int ZRExtractData(const char* jobPath, EXTRACT_INFO* info, const char* pngPath, THUMBNAIL_SIZE size);
PYM_API int ZRPrintTime(const char* jobPath, const char* textPath);
PYM_API int ZRStackData(const char* firstJob, const char* secondJob, unsigned int pause, const char* output);
PYM_API int ZRMergeData(const char* firstJob, const char* secondJob, const char* output);
PYM_API int ZRSplitData(const char* job, const char* firstOutput, const char* secondOutput);
PYM_API int ZRModifyDivide2(const char* job, const char* output, int first, int second);
PYM_API int ZRPolyEData(const char* job, const char* output, int setting);
PYM_API int ZRStackData_MMB(const char* firstJob, const char* secondJob, unsigned int value, int flag,
                            const char* output);
PYM_API int ZRReversalData(const char* job, const char* output, int setting);

PYM_API int PYM6SPExtractData(const char* jobPath, EXTRACT_INFO* info, const char* pngPath, THUMBNAIL_SIZE size);
PYM_API int PYM6SPPrintTime(const char* jobPath, const char* textPath);
PYM_API int PYM6SPStackData(const char* firstJob, const char* secondJob, unsigned int pause, const char* output);
PYM_API int PYM6SPMergeData(const char* firstJob, const char* secondJob, const char* output);
PYM_API int PYM6SPSeparateData(const char* job, const char* firstOutput, const char* secondOutput);
PYM_API int PYM6SPModifyDivide2(const char* job, const char* output, int first, int second);
PYM_API int PYM6SPPolyEData(const char* job, const char* output, int setting);
PYM_API int PYM6SPStackData_MMB(const char* firstJob, const char* secondJob, unsigned int value, int flag,
                                const char* output);
PYM_API int PYM6SPReversalData(const char* job, const char* output, int setting);

#ifdef __cplusplus
namespace pym::api {
// Tool results into the wrappers' codes.
enum class TwoInputTool { Stack, Merge, StackMmb };
int map_two_input_result(TwoInputTool tool, int result);
// base: JOBTOOL_SPLIT_BASE, JOBTOOL_DIVIDE_BASE, JOBTOOL_POLYESTER_BASE or JOBTOOL_REVERSAL_BASE.
int map_one_input_result(int base, int result);

struct ThumbnailBox {
  int width;
  int height;
};
// The thumbnail's size for a preview of w0 x h0 in a box (0 sides already replaced).
ThumbnailBox fit_thumbnail(int naturalWidth, int naturalHeight, ThumbnailBox box);
}  // namespace pym::api
#endif
