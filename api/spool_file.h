#pragma once
// The temporary image file's writer side of the mode handshake: a record is appended
// only while the file's mode is SPOOL_MODE_WRITING (0200, the owner's alone), and the
// mode is 0444 again once the record is written and flushed, so a reader that sees 0444
// sees whole records.
#include <cstdint>
#include <cstdio>
#include <span>

#include "api/print_handle.h"
#include "api/spool_token.h"

namespace pym::spool {

// Appends the binding record of `token`, the file's first, which also makes it ready
// for the reader.
bool append_binding(std::FILE* file, const JobToken& token);
// Appends one band. Null pixels are written as blank lines (white RGB, transparent
// RGBA). False on a short write; the mode then stays SPOOL_MODE_WRITING.
bool append_band(std::FILE* file, const SPOOL_BAND_HEADER& header, const std::uint8_t* pixels);
// Appends the 32 zero bytes that end the file.
bool append_end(std::FILE* file);

}  // namespace pym::spool
