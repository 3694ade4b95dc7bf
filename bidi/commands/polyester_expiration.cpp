#include "bidi/commands/polyester_expiration.h"

#include <ctime>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/byte_order.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/control_job.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/commands/request_builders.h"
#include "bidi/date_time.h"
#include "bidi/error.h"

namespace ZrBidi::commands {
namespace {

using std::chrono::system_clock;

std::string to_iso_string(system_clock::time_point time) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  std::tm calendar{};
  if (gmtime_r(&seconds, &calendar) == nullptr) throw Error::IncorrectResponse();
  char text[64];
  const std::size_t length = std::strftime(text, sizeof text, "%FT%TZ", &calendar);
  return std::string(text, length);
}

Pym4RequestJob MaintenanceJob(std::uint32_t jobId, RequestCommand command) {
  return ControlJob(jobId, {MaintenanceModeRequest(), std::move(command)});
}

void AppendPrinterClock(Bytes& payload, system_clock::time_point time) {
  const auto value = static_cast<std::uint32_t>(convert_to_printer_clock_from_system_clock(time));
  pym::append_be<std::uint32_t>(payload, value);
}

system_clock::time_point PrinterClockAt(ByteRef payload, std::size_t offset) {
  return convert_to_system_clock_from_printer_clock(
      static_cast<std::int32_t>(pym::load_be_padded<std::uint32_t>(payload, offset)));
}

}  // namespace

void to_json(nlohmann::json& json, const PolyesterPrintingExpirationTime& expiration) {
  json = nlohmann::json{{"expiration_time", to_iso_string(expiration.expirationTime)},
                        {"printer_time", to_iso_string(expiration.printerTime)},
                        {"polyester_disabled", expiration.polyesterDisabled}};
}

Pym4RequestJob UpdatePolyesterPrintingExpirationTime::CreateJob(std::uint32_t jobId,
                                                                system_clock::time_point expirationTime,
                                                                system_clock::time_point printerTime) const {
  Error::VerifyArgument(expirationTime >= printer_base_time());
  Error::VerifyArgument(printerTime >= printer_base_time());
  Bytes payload;
  AppendPrinterClock(payload, expirationTime);
  AppendPrinterClock(payload, printerTime);
  return MaintenanceJob(jobId, RequestCommand{catalogue::UpdatePolyesterPrintingExpirationTime.requestId,
                                              std::move(payload), 1});
}

std::uint32_t UpdatePolyesterPrintingExpirationTime::ParseResponse(const SequenceRef<Pym4Job>& replies) const {
  return ParseUpdateResponse(
      RequireFirstPayload(replies, catalogue::UpdatePolyesterPrintingExpirationTime.responseId));
}

Pym4RequestJob FetchPolyesterPrintingExpirationTime::CreateJob(std::uint32_t jobId) const {
  return MaintenanceJob(jobId,
                        RequestCommand{catalogue::FetchPolyesterPrintingExpirationTime.requestId, Bytes(8, 0), 1});
}

CommandResult<PolyesterPrintingExpirationTime> FetchPolyesterPrintingExpirationTime::ParseResponse(
    const SequenceRef<Pym4Job>& replies) const {
  const ByteRef payload = RequireFirstPayload(replies, catalogue::FetchPolyesterPrintingExpirationTime.responseId);
  Error::VerifyResponse(payload.size() >= 16);
  return {ResultCodeOf(payload),
          PolyesterPrintingExpirationTime{PrinterClockAt(payload, 4), PrinterClockAt(payload, 8), payload[12] != 0}};
}

}  // namespace ZrBidi::commands
