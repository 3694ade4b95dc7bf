#pragma once
// The output callback of the job-file command writer. One call carries one piece of a
// record for output stream `stream` (0 the main output, 1 to 3 temporary streams);
// pad non-zero marks the last piece of a record, after which the sink pads the stream
// to a multiple of 4. flush non-zero (data NULL, length 0) asks for temporary stream
// `stream` to be appended to the main output. 0 is success, negative a failure.
#include <stdint.h>

typedef int (*SENDDATA_PROC)(const uint8_t* data, int length, void* user, int8_t pad,
                             int stream, int8_t flush);
