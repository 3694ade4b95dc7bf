#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "bidi/commands/fetch_log.h"
#include "bidi/pym4_job.h"

namespace ZrBidi::commands {

// The parts-log request: the start as a printer clock value, then the caller's value.
RequestCommand FetchPartsLogRequest(std::uint32_t startTime, std::uint32_t value);

struct FetchPartsLog {
  // The parts-log request alone, without maintenance mode.
  static Pym4RequestJob CreateJob(std::uint32_t jobId, std::chrono::system_clock::time_point start,
                                  std::uint32_t value);
};

// What the parser learnt from the reply.
struct FetchPartsLogResponse {
  std::uint32_t resultCode = 0;
  std::uint64_t logSize = 0;  // data bytes handed to the sink
  std::string digits18Code;
  std::string serialNumber;
};

// What the operation reports of a successful parts log.
struct PartsLog {
  std::uint64_t logSize = 0;
  std::string digits18Code;
  std::string serialNumber;
};

// {"digits_18_code", "log_size", "serial_number"}
void to_json(nlohmann::json& json, const PartsLog& log);

// Reads the 36-byte header of the reply, collected across pieces, then streams the rest
// of the reply to the sink as it arrives. The sink's result is not examined.
class FetchPartsLogResponseParser {
 public:
  FetchPartsLogResponseParser(std::uint32_t responseId, LogSink sink);

  // Pieces of other command ids are ignored; a null piece ends one reply command.
  void OnResponsePayload(std::uint32_t commandId, const unsigned char* data, std::size_t length);
  const FetchPartsLogResponse& GetResponse() const { return response_; }

  static constexpr std::size_t kHeaderSize = 36;

 private:
  void OnData(const unsigned char* data, std::size_t length);
  void DecodeHeader();

  std::uint32_t responseId_;
  LogSink sink_;
  std::array<unsigned char, kHeaderSize> header_{};
  std::size_t headerCollected_ = 0;
  bool headerComplete_ = false;
  FetchPartsLogResponse response_;
};

}  // namespace ZrBidi::commands
