#pragma once
// Shared pieces of the job tools (stack, merge, split, divide, polyester, reversal, plane
// conversion): they read a job record by record with CVqpCmd, change some payloads in
// place and write the records to new job files.
#include <cstdint>

#include "jobfile/jobfile_codes.h"
#include "jobfile/vq_format.h"
#include "jobfile/tools/vqp_cmd.h"

namespace pym::tool {

namespace tool_code = pym::job_tool;

// Offsets in the payload of the job start and job end as CVqpCmd holds them (after the
// five bytes of ESC and the mark).
constexpr int at_escape(std::size_t record_offset) {
  return static_cast<int>(record_offset - vq::job_start::kMarkSize);
}
inline constexpr int kStartVersion = at_escape(vq::job_start::kVersion);
inline constexpr int kStartLetter = at_escape(vq::job_start::kLetter);
inline constexpr int kStartMode = at_escape(vq::job_start::kMode);
inline constexpr int kStartLayers = at_escape(vq::job_start::kLayerCount);
inline constexpr int kStartPasses = at_escape(vq::job_start::kTotalPasses);
inline constexpr int kStartPreviewMode = at_escape(vq::job_start::kPreviewMode);
inline constexpr int kEndFooterLength = at_escape(vq::job_end::kFooterLength);

// Offset of a start-graphic byte inside job-layout body k.
constexpr int body_byte(int k, std::size_t start_graphic_offset) {
  return static_cast<int>(vq::job_layout::kBodySize) * k + static_cast<int>(start_graphic_offset);
}

// Appends body k of a job-layout payload as body `index` of another; returns its offset.
inline int copy_body(TByteArray& to, int index, const TByteArray& from, int k) {
  const int at = body_byte(k, 0), dest = body_byte(index, 0);
  to.SetSize(static_cast<std::size_t>(dest) + vq::job_layout::kBodySize);
  for (int b = 0; b < static_cast<int>(vq::job_layout::kBodySize); ++b) to.SetByte(dest + b, from.GetByte(at + b));
  return dest;
}

// A read code of a second input, in that input's block: 50 lower.
inline constexpr int kSecondInput = 50;
inline int second_input_code(std::int64_t r) {
  return r >= -400 && r <= -1 ? static_cast<int>(r) - kSecondInput : static_cast<int>(r);
}

// 0 when the record's payload is held and may be read or edited; else the long-payload
// code (lowered by `offset` for a second input).
inline int require_held(const CVqpCmd& cmd, int offset = 0) {
  return cmd.IsLong() ? CVqpCmd::kLongPayload - offset : 0;
}

inline bool is_preview(const CVqpCmd& cmd) { return cmd.Is(vq::code::kPreview); }
inline bool is_raster(const CVqpCmd& cmd) { return cmd.IsCommand() && vq::is_raster_code(cmd.Code()); }
inline bool is_process_or_white_plane(std::uint16_t c) {
  return c >= vq::code::kRasterFirst && c <= vq::code::kRasterLast;
}
inline bool is_special_plane(std::uint16_t c) {
  return c >= vq::code::kSpecialRasterFirst && c <= vq::code::kSpecialRasterLast;
}

// The footer length of an output: the bytes from its job layout (or, without one, from
// the start of the footer step) to its job end.
class FooterLength {
 public:
  void begin(const CVqpCmd& out) {
    step_ = out.Written();
    layout_ = -1;
  }
  void layout(const CVqpCmd& out) {
    if (layout_ < 0) layout_ = out.Written();
  }
  // Writes the length into the job end held by `end`.
  void finish(CVqpCmd& end, const CVqpCmd& out) const {
    const std::int64_t from = layout_ >= 0 ? layout_ : step_;
    const std::int64_t n = out.Written() - from;
    end.Payload().SetDWord(kEndFooterLength, static_cast<std::uint32_t>(n > 0xFFFFFFFFll ? 0xFFFFFFFFll : n));
  }

 private:
  std::int64_t step_ = 0;
  std::int64_t layout_ = -1;
};

// Writes the job end with its footer length and the final zero padding.
inline void finish_job(CVqpCmd& out, CVqpCmd& end, const FooterLength& footer) {
  footer.finish(end, out);
  out.Write(&end);
  out.WriteLast();
}

}  // namespace pym::tool
