#pragma once
// The index of the error codes that reach a user: each code with the words that say
// what went wrong. The filter writes them on its "ERROR: " lines; the applications
// show them in their alerts. Each subsystem keeps every code it returns in one header:
//   jobfile/jobfile_codes.h   option check (-1101...), command writer (-4xx), preview
//   imaging/imaging_codes.h   the pipeline and each of its stages
//   bidi/error.h              printer communication (1000...; other values are the printer's)
//   api/api_codes.h           print handles, sink, senders, job tools, logs and status
//   filter/filter_status.h    the raster filter's statuses (-990, -997 to -999)
#include <span>
#include <string>
#include <string_view>

namespace pym {

struct ErrorText {
  int code;
  const char* text;
};

// Every code with its text, in the order of the table.
std::span<const ErrorText> error_texts();
// Whether `code` says that a file of the driver folder cannot be opened, so that the
// message should name it.
bool names_a_file(int code);
// The text of `code`; a general text for a code the table does not list.
std::string_view error_text(int code);
// "<text> (<code>)", with `detail` (a file name) after the text when it is not empty.
std::string error_message(int code, std::string_view detail = {});

}  // namespace pym
