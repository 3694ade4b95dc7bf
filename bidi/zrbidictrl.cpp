// The network control channel of the C interface.
#include "bidi/c_boundary.h"

using namespace ZrBidi;
using namespace ZrBidi::cabi;

namespace {

template <typename Fetch>
char* ControlText(zrbidi_printer_tag* printer, zrbidi_error_tag* err, Fetch fetch) {
  return WithPrinter(printer, err, static_cast<char*>(nullptr),
                     [&](zrbidi_printer_tag& handle) { return CopyText(fetch(handle.network_control())); });
}

template <typename Fetch>
zrbidi_bytes_tag ControlBytes(zrbidi_printer_tag* printer, zrbidi_error_tag* err, Fetch fetch) {
  return WithPrinter(printer, err, zrbidi_bytes_tag{0, nullptr},
                     [&](zrbidi_printer_tag& handle) { return CopyBytes(fetch(handle.network_control())); });
}

}  // namespace

PYM_API char* zrbidictrl_fetch_realtime_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return ControlText(printer, err, [](NetworkControl control) { return control.FetchRealtimeStatus(); });
}

PYM_API char* zrbidictrl_fetch_realtime_status_ex(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return ControlText(printer, err, [](NetworkControl control) { return control.FetchRealtimeStatusEx(); });
}

PYM_API char* zrbidictrl_fetch_realtime_status_pym6(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return ControlText(printer, err, [](NetworkControl control) { return control.FetchRealtimeStatusPym6(); });
}

PYM_API char* zrbidictrl_fetch_live_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return ControlText(printer, err, [](NetworkControl control) { return control.FetchLiveStatus(); });
}

PYM_API char* zrbidictrl_fetch_live_status_pym6(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return ControlText(printer, err, [](NetworkControl control) { return control.FetchLiveStatusPym6(); });
}

PYM_API zrbidi_bytes_tag zrbidictrl_fetch_realtime_status_raw(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return ControlBytes(printer, err, [](NetworkControl control) { return control.FetchRealtimeStatusRaw(); });
}

PYM_API zrbidi_bytes_tag zrbidictrl_fetch_realtime_status_ex_raw(zrbidi_printer_tag* printer,
                                                                 zrbidi_error_tag* err) {
  return ControlBytes(printer, err, [](NetworkControl control) { return control.FetchRealtimeStatusExRaw(); });
}

PYM_API zrbidi_bytes_tag zrbidictrl_fetch_realtime_status_pym6_raw(zrbidi_printer_tag* printer,
                                                                   zrbidi_error_tag* err) {
  return ControlBytes(printer, err, [](NetworkControl control) { return control.FetchRealtimeStatusPym6Raw(); });
}

PYM_API char* zrbidictrl_fetch_ink_cartridge_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return ControlText(printer, err, [](NetworkControl control) { return control.FetchInkCartridgeStatus(); });
}

PYM_API char* zrbidictrl_fetch_parts_log(zrbidi_printer_tag* printer, time_t start_time, uint32_t value,
                                         zrbidi_data_callback_t callback, void* user, zrbidi_error_tag* err) {
  return ControlText(printer, err, [&](NetworkControl control) {
    return control.FetchPartsLog(FromTimeT(start_time), value, SinkOf(callback, user));
  });
}
