#include "api/job_insertion.h"

#include <algorithm>
#include <array>
#include <optional>

#include "jobfile/options/environ_data.h"
#include "jobfile/vq_format.h"

namespace pym::api {
namespace {

constexpr std::size_t kFileNameLimit = 128;
constexpr std::size_t kEnvironmentSize = 64;
constexpr std::size_t kEnvironmentSenderFlag = 58;
constexpr std::size_t kValueSize = 8;
constexpr std::array<std::uint8_t, 4> kJobNameAnchor{vq::kSharpByte, vq::kSharpByte, 0x00,
                                                     static_cast<std::uint8_t>(vq::code::kJobName)};
// The job-name record's low length byte sits at offset 7 of its header.
constexpr std::size_t kLengthLowByte = 7;
constexpr std::size_t kTailBlock = 2048;

void append_command(Bytes& out, std::uint16_t code, std::span<const std::uint8_t> payload) {
  const std::size_t start = out.size();
  out.resize(start + vq::command_file_size(payload.size()), vq::kPaddingByte);
  vq::store_command_header(out.data() + start, code, static_cast<std::uint32_t>(payload.size()));
  std::copy(payload.begin(), payload.end(), out.begin() + start + vq::command::kHeaderSize);
}

}  // namespace

Bytes build_insertion(std::string_view fileName, int value) {
  Bytes out;
  const auto name = fileName.substr(0, kFileNameLimit);
  append_command(out, vq::code::kFileName,
                 {reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
  std::array<std::uint8_t, kEnvironmentSize> environment{};
  static_assert(sizeof(ENVIRON_HOST_DATA) <= kEnvironmentSize);
  ENVIRON_HOST_DATA host{};
  PYM_SUB_GetEnvironData(&host);
  std::copy_n(reinterpret_cast<const std::uint8_t*>(&host), sizeof host, environment.begin());
  environment[kEnvironmentSenderFlag] = 1;
  append_command(out, vq::code::kSenderEnvironment, environment);
  if (const auto low = static_cast<std::uint8_t>(value & 0xFF); low != 0) {
    std::array<std::uint8_t, kValueSize> payload{low};
    append_command(out, vq::code::kSendValue, payload);
  }
  return out;
}

InsertingStream::InsertingStream(Bytes insertion) : insertion_(std::move(insertion)) {}

// Sends `data` behind the pending bytes and keeps the last pending-length bytes back.
void InsertingStream::shift_through(std::span<const std::uint8_t> data, Bytes& out) {
  Bytes shifted = std::move(pending_);
  const std::size_t lag = shifted.size();
  shifted.insert(shifted.end(), data.begin(), data.end());
  const auto cut = shifted.end() - static_cast<std::ptrdiff_t>(lag);
  out.insert(out.end(), shifted.begin(), cut);
  pending_.assign(cut, shifted.end());
}

// The first job-name record's end, once the held bytes reach it.
std::optional<std::size_t> InsertingStream::insertion_point() const {
  const auto anchor = std::search(held_.begin(), held_.end(), kJobNameAnchor.begin(),
                                  kJobNameAnchor.end());
  if (anchor == held_.end()) return std::nullopt;
  const auto at = static_cast<std::size_t>(anchor - held_.begin());
  if (held_.size() <= at + kLengthLowByte) return std::nullopt;
  const std::size_t point =
      at + vq::command::kHeaderSize + vq::padded_size(held_[at + kLengthLowByte]);
  if (held_.size() < point) return std::nullopt;
  return point;
}

Bytes InsertingStream::feed(std::span<const std::uint8_t> block) {
  Bytes out;
  if (inserted_) {
    shift_through(block, out);
    return out;
  }
  held_.insert(held_.end(), block.begin(), block.end());
  const auto point = insertion_point();
  if (!point) {
    const bool anchorSeen = std::search(held_.begin(), held_.end(), kJobNameAnchor.begin(),
                                        kJobNameAnchor.end()) != held_.end();
    // Without an anchor only its possible first bytes stay behind.
    const std::size_t keep = anchorSeen ? held_.size() : std::min(held_.size(), kJobNameAnchor.size() - 1);
    const auto cut = held_.end() - static_cast<std::ptrdiff_t>(keep);
    out.assign(held_.begin(), cut);
    held_.erase(held_.begin(), cut);
    return out;
  }
  const auto cut = held_.begin() + static_cast<std::ptrdiff_t>(*point);
  out.assign(held_.begin(), cut);
  const Bytes rest(cut, held_.end());
  held_.clear();
  pending_ = std::move(insertion_);
  inserted_ = true;
  shift_through(rest, out);
  return out;
}

Bytes InsertingStream::finish(std::uint64_t fileLength) {
  Bytes out = std::move(held_);  // a file whose insertion point never came
  held_.clear();
  const bool anchored = inserted_;
  const Bytes& tail = inserted_ ? pending_ : insertion_;
  const std::size_t pad = static_cast<std::size_t>((kTailBlock - fileLength % kTailBlock) % kTailBlock);
  const bool tailHasData = std::any_of(tail.begin(), tail.end(), [](std::uint8_t b) { return b != 0; });
  std::size_t total = 0;
  if (anchored && tailHasData) {
    total = tail.size() > pad ? 2 * kTailBlock : pad + kTailBlock;
  } else if (pad != 0) {
    total = pad + kTailBlock;
  }
  if (total == 0) return out;
  const std::size_t start = out.size();
  out.insert(out.end(), tail.begin(), tail.end());
  out.resize(start + std::max(total, tail.size()), vq::kPaddingByte);
  return out;
}

}  // namespace pym::api
