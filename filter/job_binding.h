#pragma once
// The temporary image file's binding to the job: its first record must carry the token
// of the job's own "VqJobToken" option, so a file renamed into another job's name (the
// cache folder lets every user rename) is never printed as that job.
#include <optional>

#include "api/spool_token.h"
#include "filter/page_input.h"

// The job's own token: from its options only, never a PPD default; none when missing or
// not 32 hex digits.
std::optional<pym::spool::JobToken> JobTokenOfOptions();

// Reads the binding record at the start of `fd` once `wait` says it is complete: 0 when
// it carries `source.token`, else FILTER_TEMP_FILE_FAILED with an "ERROR: " line (no
// token, no binding record, another job's token), FILTER_INPUT_FAILED when the record
// never became complete, or FILTER_PAGE_CANCELLED.
int CheckJobBinding(int fd, const ApiSource& source, bool appeared, const RecordWait& wait);
