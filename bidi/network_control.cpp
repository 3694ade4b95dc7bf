#include "bidi/network_control.h"

#include "bidi/commands/fetch_parts_log.h"
#include "bidi/control/control_requests.h"
#include "bidi/control/ink_cartridge_query.h"
#include "bidi/control/network_control_client.h"
#include "bidi/date_time.h"
#include "bidi/json_text.h"
#include "bidi/status/realtime_status.h"
#include "bidi/status/realtime_status_pym6.h"

namespace ZrBidi {
namespace {

template <typename Query>
typename Query::ResponseType Execute(const Printer& printer, const Query& query) {
  NetworkControlClient client(printer.CreateConnector());
  return query.ParseResponse(client.Request(query.CreateRequest()));
}

// Control replies carry no result code: only their length is judged.
template <typename Record, typename Query>
std::string StatusJson(const Printer& printer) {
  const Bytes payload = Execute(printer, Query{});
  bool complete = false;
  const Record record = Record::From(ByteRef(payload), complete);
  Error::VerifyResponse(complete);
  return JsonText(record);
}

}  // namespace

std::string NetworkControl::FetchRealtimeStatus() const {
  return StatusJson<RealtimeStatus, control::RealtimeStatus>(printer_);
}

std::string NetworkControl::FetchRealtimeStatusEx() const {
  return StatusJson<RealtimeStatusEx, control::RealtimeStatusEx>(printer_);
}

std::string NetworkControl::FetchRealtimeStatusPym6() const {
  return StatusJson<RealtimeStatusPym6, control::RealtimeStatusPym6>(printer_);
}

std::string NetworkControl::FetchLiveStatus() const { return StatusJson<LiveStatus, control::LiveStatus>(printer_); }

std::string NetworkControl::FetchLiveStatusPym6() const {
  return StatusJson<LiveStatusPym6, control::LiveStatusPym6>(printer_);
}

Bytes NetworkControl::FetchRealtimeStatusRaw() const { return Execute(printer_, control::RealtimeStatus{}); }

Bytes NetworkControl::FetchRealtimeStatusExRaw() const { return Execute(printer_, control::RealtimeStatusEx{}); }

Bytes NetworkControl::FetchRealtimeStatusPym6Raw() const { return Execute(printer_, control::RealtimeStatusPym6{}); }

std::string NetworkControl::FetchPartsLog(const TimePoint& since, std::uint32_t value, const LogSink& sink) {
  commands::FetchPartsLogResponseParser parser(control::PartsLog::kResponseId, sink);
  {
    NetworkControlClient client(printer_.CreateConnector());
    const auto startTime = static_cast<std::uint32_t>(convert_to_printer_clock_from_system_clock(since));
    client.Request(control::PartsLog::CreateRequest(startTime, value),
                   [&parser](std::uint32_t id, const std::uint8_t* data, std::size_t length) {
                     parser.OnResponsePayload(id, data, length);
                   });
  }
  const commands::FetchPartsLogResponse& response = parser.GetResponse();
  if (response.resultCode != 0) throw Error::FromResponseCode(response.resultCode);
  return JsonText(commands::PartsLog{response.logSize, response.digits18Code, response.serialNumber});
}

std::string NetworkControl::FetchInkCartridgeStatus() {
  return JsonText(Execute(printer_, control::InkCartridgeStatus{}).status);
}

}  // namespace ZrBidi
