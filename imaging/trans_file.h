#pragma once
// The transparency side file: a per-pixel mask of a page (the luminance of an image,
// 255 leaves the inks, 0 removes them), made in one print run and applied in a later
// one. Made through the pipeline's main stream writer as "##" records: a 16-byte
// header, then for every line with a pixel below 255 a line-number record and a row
// record (lead and trail of 255 pixels cut off, the rest raw or PackBits).
#include <stdint.h>

#include "imaging/imaging_codes.h"
#include "platform/pym_export.h"

// The side-file header the print handle writes: byte 10 is 1, byte 11 the page size.
#define VQTRANS_HEADER_SIZE 16

typedef struct _MAKE_TRANS_FILE_PARAM MAKE_TRANS_FILE_PARAM;
typedef struct _APPLY_TRANS_FILE_PARAM APPLY_TRANS_FILE_PARAM;

// Maker on the pipeline's main writer; writes the header there. The value -1 on
// failure. Band headers are the 40-byte records of the pipeline (width at offset 4,
// lines at 8); RGB rows lie 3 x width bytes rounded up to a multiple of 4 apart.
PYM_API MAKE_TRANS_FILE_PARAM* OpenVQMakeTransFileParam(void* pipeline, int width, int byte10,
                                                        int byte11, int* error);
PYM_API int CloseVQMakeTransFileParam(MAKE_TRANS_FILE_PARAM* maker);
// 0, -875, -876, or the output's code when a record cannot be written. NULL rgb: no mask.
PYM_API int VQMakeTransFile(MAKE_TRANS_FILE_PARAM* maker, const uint8_t* rgb,
                            const void* bandHeader, int firstLine);

PYM_API APPLY_TRANS_FILE_PARAM* OpenVQApplyTransFileParam(const char* path, int* error);
PYM_API int CloseVQApplyTransFileParam(APPLY_TRANS_FILE_PARAM* reader);
// Fills lines x width mask bytes for page lines firstLine..; lines the file lacks, or
// asked for after a later line was read, are 255.
PYM_API int VQGetTransFile(APPLY_TRANS_FILE_PARAM* reader, int width, int firstLine, int lines,
                           uint8_t* mask);

#ifdef __cplusplus
namespace pym {
// The maker on a given stream writer (NULL: nothing is written).
MAKE_TRANS_FILE_PARAM* open_trans_file_maker(void* writer, int width, int byte10, int byte11,
                                             int* error);
}  // namespace pym
#endif
