#pragma once
// The output sink behind the writer's SENDDATA_PROC: the main output (a stream, or the
// print system's request stream when there is none) and three temporary layer streams
// that are appended to it later, so that a command written afterwards (the preview)
// can stand before the layers in the file.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "jobfile/writer/send_data_proc.h"
#include "platform/pym_export.h"

typedef struct SENDDATA_PARAM SENDDATA_PARAM;

#define SENDDATA_TEMP_STREAMS 3
// Temporary streams are appended in pieces of this size.
#define SENDDATA_APPEND_PIECE 2048
// The invalid handle of OpenSendDataParam: all bits set.
#define SENDDATA_INVALID ((void*)(intptr_t)-1)

// out may be NULL (the print system's request stream); the sink never closes it.
// Returns SENDDATA_INVALID when a temporary stream cannot be created.
PYM_API void* OpenSendDataParam(FILE* out);
// -2 for NULL or the invalid handle; else closes the temporary streams, frees the sink
// and returns 0, or -401 when the main output could not take the last buffered bytes.
PYM_API int CloseVQSendDataParam(void* sink);
PYM_API int VQSendData(const uint8_t* data, int length, void* user, int8_t pad4, int stream,
                       int8_t flush);

// The pieces behind VQSendData.
// Bytes taken: fwrite's count for a stream; for NULL the request stream of the default
// print-system connection, all or nothing.
PYM_EXTERN_C size_t WriteSendData(const uint8_t* data, size_t length, FILE* file);
PYM_EXTERN_C int SendToSpooler(SENDDATA_PARAM* sink, const uint8_t* data, int length,
                               int8_t pad4);
PYM_EXTERN_C int FileOutData(SENDDATA_PARAM* sink, const uint8_t* data, int length, int8_t pad4,
                             int stream);
PYM_EXTERN_C int SendTmpData(SENDDATA_PARAM* sink, int stream);

// Removes the caller's own regular files of folder (ending in "/") whose extension
// equals `extension` exactly and whose modification time is not later than `limit`; a
// folder or entry that is a symbolic link is never followed.
PYM_EXTERN_C void DeleteOldFile(const char* folder, const char* extension, long limit);
// Process id of a running process whose executable is called `name`, else -1.
PYM_API int GetProcessID(const char* name);

#ifdef __cplusplus
#include <sys/stat.h>

#include <functional>
#include "api/api_codes.h"

namespace pym::api {
// DeleteOldFile, taking of those entries only the ones `takes` accepts.
void delete_old_files(const char* folder, const char* extension, long limit,
                      const std::function<bool(const struct stat&)>& takes);
}  // namespace pym::api
#endif
