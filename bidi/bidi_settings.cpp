#include "bidi/bidi.h"

#include "bidi/bidi_exchange.h"
#include "bidi/commands/CirculationSchedule.h"
#include "bidi/commands/HumidifySchedule.h"
#include "bidi/commands/local_time.h"
#include "bidi/commands/network_settings.h"
#include "bidi/json_text.h"

namespace ZrBidi {

using exchange::ExecuteCommand;
using exchange::FetchPayload;

void Bidi::UpdateIpAddressConfiguration(zrbidi_ip_address_configuration_t mode) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateIpAddressConfiguration(mode));
}

zrbidi_ip_address_configuration_t Bidi::FetchIpAddressConfiguration() {
  return FetchPayload(printer_, NextJobId(), commands::FetchIpAddressConfiguration{});
}

void Bidi::UpdateIpv4Address(zrbidi_ipv4_address_set_tag addresses) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateIpv4Address(addresses));
}

void Bidi::UpdateHostName(std::string_view name) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateHostName(name));
}

std::string Bidi::FetchHostName() { return FetchPayload(printer_, NextJobId(), commands::FetchHostName{}); }

void Bidi::UpdateLocalTime(long time) { ExecuteCommand(printer_, NextJobId(), commands::UpdateLocalTime(time)); }

std::string Bidi::FetchLocalTime() {
  return JsonText(FetchPayload(printer_, NextJobId(), commands::FetchLocalTime{}));
}

void Bidi::UpdateCirculationSchedule(zrbidi_circulation_schedule_tag& schedule) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateCirculationSchedule(schedule));
}

std::string Bidi::FetchCirculationSchedule() {
  return JsonText(FetchPayload(printer_, NextJobId(), commands::FetchCirculationSchedule{}));
}

void Bidi::UpdateHumidifySchedule(zrbidi_humidify_schedule_tag& schedule) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateHumidifySchedule(schedule));
}

std::string Bidi::FetchHumidifySchedule() {
  return JsonText(FetchPayload(printer_, NextJobId(), commands::FetchHumidifySchedule{}));
}

void Bidi::UpdateHumidifyExtension(zrbidi_humidify_extension_t& extension) {
  ExecuteCommand(printer_, NextJobId(), commands::UpdateHumidifyExtension(extension));
}

zrbidi_humidify_extension_t Bidi::FetchHumidifyExtension() {
  return FetchPayload(printer_, NextJobId(), commands::FetchHumidifyExtension{});
}

}  // namespace ZrBidi
