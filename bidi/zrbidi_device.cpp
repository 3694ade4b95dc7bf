// Identity, firmware, network settings, clock, schedules and printer actions of the C interface.
#include "bidi/c_boundary.h"

using namespace ZrBidi;
using namespace ZrBidi::cabi;

PYM_API char* zrbidi_fetch_identifiers(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchIdentifiers(); });
}

PYM_API char* zrbidi_fetch_serial_number(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchSerialNumber(); });
}

PYM_API char* zrbidi_fetch_firmware_version(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchFirmwareVersion(); });
}

PYM_API char* zrbidi_fetch_firmware_version_for_pym6(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchFirmwareVersionForPym6(); });
}

PYM_API void zrbidi_update_firmware(zrbidi_printer_tag* printer, const zrbidi_firmware_tag* entries, size_t count,
                                    zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    if (entries == nullptr && count > 0) throw Error::InvalidArgument("entries");
    bidi.UpdateFirmware(entries, count);
  });
}

PYM_API zrbidi_ip_address_configuration_t zrbidi_fetch_ip_address_configuration(zrbidi_printer_tag* printer,
                                                                               zrbidi_error_tag* err) {
  return WithPrinter(printer, err, zrbidi_ip_address_configuration_t{0},
                     [](zrbidi_printer_tag& handle) { return handle.bidi().FetchIpAddressConfiguration(); });
}

PYM_API void zrbidi_update_ip_address_configuration(zrbidi_printer_tag* printer,
                                                    zrbidi_ip_address_configuration_t mode, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.UpdateIpAddressConfiguration(mode); });
}

PYM_API zrbidi_ipv4_address_set_tag zrbidi_fetch_ipv4_address(zrbidi_printer_tag*, zrbidi_error_tag* err) {
  // The printer keeps its addresses in an EEPROM block; callers read that block instead.
  SetError(err, static_cast<std::int32_t>(ErrorCode::Unknown), "not implemented");
  return zrbidi_ipv4_address_set_tag{0, 0, 0};
}

PYM_API void zrbidi_update_ipv4_address(zrbidi_printer_tag* printer, zrbidi_ipv4_address_set_tag addresses,
                                        zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.UpdateIpv4Address(addresses); });
}

PYM_API char* zrbidi_fetch_hostname(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchHostName(); });
}

PYM_API void zrbidi_update_hostname(zrbidi_printer_tag* printer, const char* name, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.UpdateHostName(RequireText(name, "name")); });
}

PYM_API void zrbidi_update_local_time(zrbidi_printer_tag* printer, time_t time, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.UpdateLocalTime(static_cast<long>(time)); });
}

PYM_API char* zrbidi_fetch_local_time(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchLocalTime(); });
}

PYM_API void zrbidi_update_circulation_schedule(zrbidi_printer_tag* printer, zrbidi_circulation_schedule_tag schedule,
                                                zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.UpdateCirculationSchedule(schedule); });
}

PYM_API char* zrbidi_fetch_circulation_schedule(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchCirculationSchedule(); });
}

PYM_API void zrbidi_update_humidify_schedule(zrbidi_printer_tag* printer, zrbidi_humidify_schedule_tag schedule,
                                             zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.UpdateHumidifySchedule(schedule); });
}

PYM_API char* zrbidi_fetch_humidify_schedule(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchHumidifySchedule(); });
}

PYM_API void zrbidi_update_humidify_extension(zrbidi_printer_tag* printer, zrbidi_humidify_extension_t extension,
                                              zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.UpdateHumidifyExtension(extension); });
}

PYM_API zrbidi_humidify_extension_t zrbidi_fetch_humidify_extension(zrbidi_printer_tag* printer,
                                                                   zrbidi_error_tag* err) {
  return WithPrinter(printer, err, zrbidi_humidify_extension_t{0},
                     [](zrbidi_printer_tag& handle) { return handle.bidi().FetchHumidifyExtension(); });
}

PYM_API void zrbidi_emulate_pressing_push_button(zrbidi_printer_tag* printer, zrbidi_push_button_t button,
                                                 zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.EmulatePressingPushButton(button); });
}

PYM_API uint32_t zrbidi_start_print(zrbidi_printer_tag* printer, const uint8_t* data, size_t length,
                                    zrbidi_error_tag* err) {
  return WithPrinter(printer, err, std::uint32_t{0}, [&](zrbidi_printer_tag& handle) {
    if (data == nullptr && length > 0) throw Error::InvalidArgument("data");
    return handle.bidi().StartPrint(data, length);
  });
}

PYM_API void zrbidi_adjust_platen_height(zrbidi_printer_tag* printer, zrbidi_platen_height_t height,
                                         zrbidi_platen_height_timing_t timing, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.AdjustPlatenHeight(height, timing); });
}

PYM_API void zrbidi_drive_platen_unit(zrbidi_printer_tag* printer, zrbidi_platen_unit_operation_t operation,
                                      zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.DrivePlatenUnit(operation); });
}

PYM_API void zrbidi_update_polyester_printing_expiration_time(zrbidi_printer_tag* printer, time_t expiration_time,
                                                              time_t printer_time, zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    bidi.UpdatePolyesterPrintingExpirationTime(FromTimeT(expiration_time), FromTimeT(printer_time));
  });
}

PYM_API char* zrbidi_fetch_polyester_printing_expiration_time(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchPolyesterPrintingExpirationTime(); });
}
