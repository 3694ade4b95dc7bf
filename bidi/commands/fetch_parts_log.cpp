/*
 * Requests a parts log and parses its reply while it arrives in pieces. CreateJob converts the
 * start to a printer clock value and wraps the single request in a control job. On the reply side
 * OnData fills a fixed buffer until the header is whole, DecodeHeader turns it into response_, and
 * the bytes after it go straight to the sink without being stored here. The header state is never
 * reset, so one parser serves one reply.
 */
#include "bidi/commands/fetch_parts_log.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/byte_order.h"
#include "bidi/commands/control_job.h"
#include "bidi/date_time.h"
#include "bidi/error.h"
#include "bidi/text_format.h"

namespace ZrBidi::commands {
namespace {

constexpr std::uint16_t kPartsLogRequestId = 0x97;
constexpr std::size_t kDigitsOffset = 4;
constexpr std::size_t kDigitsSize = 18;
// Digits fill bytes 4 to 21 and the serial number bytes 24 to 35, the end of the header; bytes 22
// and 23 are not read.
constexpr std::size_t kSerialOffset = 24;
constexpr std::size_t kSerialSize = 12;

}  // namespace

RequestCommand FetchPartsLogRequest(std::uint32_t startTime, std::uint32_t value) {
  Bytes payload;
  pym::append_be<std::uint32_t>(payload, startTime);
  pym::append_be<std::uint32_t>(payload, value);
  return RequestCommand{kPartsLogRequestId, std::move(payload), 1};
}

Pym4RequestJob FetchPartsLog::CreateJob(std::uint32_t jobId, std::chrono::system_clock::time_point start,
                                        std::uint32_t value) {
  const auto startTime = static_cast<std::uint32_t>(convert_to_printer_clock_from_system_clock(start));
  return ControlJob(jobId, {FetchPartsLogRequest(startTime, value)});
}

void to_json(nlohmann::json& json, const PartsLog& log) {
  json = nlohmann::json{
      {"digits_18_code", log.digits18Code}, {"log_size", log.logSize}, {"serial_number", log.serialNumber}};
}

FetchPartsLogResponseParser::FetchPartsLogResponseParser(std::uint32_t responseId, LogSink sink)
    : responseId_(responseId), sink_(std::move(sink)) {}

void FetchPartsLogResponseParser::OnResponsePayload(std::uint32_t commandId, const unsigned char* data,
                                                    std::size_t length) {
  // After a non-zero result code the closing null piece is dropped too, so the sink gets no end
  // call for a failed reply.
  if (commandId != responseId_ || response_.resultCode != 0) return;
  if (data != nullptr) {
    OnData(data, length);
  } else if (headerComplete_) {
    sink_(nullptr, 0);
  } else {
    // The reply ended inside the header: a non-zero result code in its first four bytes is kept,
    // anything else is rejected.
    DecodeHeader();
  }
}

void FetchPartsLogResponseParser::OnData(const unsigned char* data, std::size_t length) {
  if (!headerComplete_) {
    // With pieces of 20 and 30 bytes, the first gives 20 and the second 16, which leaves 14 for
    // the sink.
    const std::size_t taken = std::min(kHeaderSize - headerCollected_, length);
    std::copy_n(data, taken, header_.begin() + static_cast<std::ptrdiff_t>(headerCollected_));
    headerCollected_ += taken;
    if (headerCollected_ < kHeaderSize) return;
    DecodeHeader();
    headerComplete_ = true;
    data += taken;
    length -= taken;
    if (response_.resultCode != 0) return;
  }
  if (length == 0) return;
  sink_(data, length);
  response_.logSize += length;
}

void FetchPartsLogResponseParser::DecodeHeader() {
  const ByteRef collected(header_.data(), headerCollected_);
  Error::VerifyResponse(collected.size() >= 4);
  response_ = FetchPartsLogResponse{};
  response_.resultCode = pym::load_be_padded<std::uint32_t>(collected, 0);
  if (response_.resultCode != 0) return;
  Error::VerifyResponse(collected.size() >= kHeaderSize);
  response_.digits18Code = to_str(collected.substr(kDigitsOffset, kDigitsSize));
  response_.serialNumber = to_str(collected.substr(kSerialOffset, kSerialSize));
}

}  // namespace ZrBidi::commands
