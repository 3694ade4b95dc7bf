#pragma once
// The updater's message keys for result codes: operation keys (the step can be tried
// again), communication keys (the run ends on the finish page) and the alert's key.
namespace pym::firmware {

inline constexpr int kNotFirmwareFile = -211;   // the chosen file is not a valid firmware file
inline constexpr int kUnsupportedPrinter = -231;

// "IDS_ERR_MAINTE" for 1 and 14 to 18, "IDS_ERR_USB_BUSY" for 1009, else none (nullptr).
const char* operation_error_key(int code);
// None for success and the operation codes; otherwise the key of the failure.
const char* communication_error_key(int code);
// The key an alert shows: the operation key, the updater's own codes, else the
// communication key.
const char* error_key(int code);

}  // namespace pym::firmware
