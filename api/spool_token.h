#pragma once
// The binding of a temporary image file to its print job. The cache folder lets every
// user rename files there, so the file's name alone does not say which job it belongs
// to: the print handle draws a random token per job, writes it as the file's first
// record and passes it with the job's options; the filter reads only a file whose record
// carries its own job's token.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "api/print_handle.h"

namespace pym::spool {

inline constexpr std::size_t kTokenBytes = 16;
using JobToken = std::array<std::uint8_t, kTokenBytes>;

// The print setting beside "VqJobID": the token as 32 lower-case hex digits.
inline constexpr const char* kJobTokenKey = "VqJobToken";

// The header of the binding record, followed by the token's bytes: a width no pixel
// record has (0xFFFFFFFF), so a reader of pixels never takes it for one.
inline constexpr SPOOL_BAND_HEADER kBindingHeader{-1, static_cast<std::int32_t>(kTokenBytes), 0, 0};
inline constexpr std::size_t kBindingRecordSize = sizeof(SPOOL_BAND_HEADER) + kTokenBytes;

bool is_binding_header(const SPOOL_BAND_HEADER& header);

// 128 random bits from the kernel; none when it gives none.
std::optional<JobToken> new_job_token();
std::string token_text(const JobToken& token);
// Exactly 32 hex digits (either case); none for anything else.
std::optional<JobToken> parse_token(std::string_view text);

}  // namespace pym::spool
