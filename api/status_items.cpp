// The item tables of the status, option and maintenance CSV files.
#include "api/status_items.h"

namespace {
// These short forms serve the tables below; element_text picks the cell's text by them.
constexpr uint32_t D = STATUS_FORMAT_DECIMAL;
constexpr uint32_t H = STATUS_FORMAT_HEX;
constexpr uint32_t V = STATUS_FORMAT_VERSION;
constexpr uint32_t IP = STATUS_FORMAT_IPV4;
// Dates are shifted by kPrinterEpochOffset and written as local time; time items marked D stay
// plain numbers.
constexpr uint32_t DT = STATUS_FORMAT_DATE;
constexpr uint32_t T = STATUS_FORMAT_TEXT;
constexpr uint32_t R = STATUS_FORMAT_REMAINING;
}  // namespace

extern "C" {

// Rows appear in the CSV in table order, not offset order. The six error lists adjoin, 20 * 2 = 40
// bytes each, from 8 to 248. The last three rows lie past STATUS_BLOCK_SIZE and need a longer
// reply. The null row must stay last, since write_csv_file stops there. The header's extern
// declaration gives these const arrays external linkage.
const _TITEM_ itemStatus[] = {
    {"Printer Status", 4, H, 4, 1},
    {"Platen Status", 432, H, 4, 1},
    {"Fatal Error", 8, H, 2, 20},
    {"Fatal Error2", 48, H, 2, 20},
    {"Usal Error", 88, H, 2, 20},
    {"Wait OK", 128, H, 2, 20},
    {"Wait OK2", 168, H, 2, 20},
    {"Warning", 208, H, 2, 20},
    {"Current File", 436, T, 128, 1},
    {"Current JobID", 564, H, 4, 1},
    {"Circulation Start Time", 700, D, 4, 1},
    {"Cleaning End Time", 704, D, 4, 1},
    {"Print End Time", 708, D, 4, 1},
    {nullptr, 0, 0, 0, 0},
};

// Begins at 248, where the "Warning" list of itemStatus ends. Sixteen single bytes run to 263,
// then the 32-byte name and three addresses end at 308. Offsets are absolute, so a new row does
// not move the others.
const _TITEM_ itemOption[] = {
    {"Print Direction", 248, D, 1, 1},
    {"Back Light", 249, D, 1, 1},
    {"Auto Screen Erase Time", 250, D, 1, 1},
    {"Menu TimeOut Setting", 251, D, 1, 1},
    {"Speaker Volume", 252, D, 1, 1},
    {"Temperature", 253, D, 1, 1},
    {"Low Temperature Mode", 254, D, 1, 1},
    {"Auto Cleaning Setting", 255, D, 1, 1},
    {"Auto Cleaning Start Timing", 256, D, 1, 1},
    {"Flushing Interval Setting", 257, D, 1, 1},
    {"Flushing Volume Setting", 258, D, 1, 1},
    {"Auto Job Delete", 259, D, 1, 1},
    {"Rcvng Prnt Setting", 260, D, 1, 1},
    {"Print Button Disable", 261, D, 1, 1},
    {"Menu Lock", 262, D, 1, 1},
    {"DHCP", 263, D, 1, 1},
    {"Host Name", 264, T, 32, 1},
    {"IP Address", 296, IP, 4, 1},
    {"Subnet Mask", 300, IP, 4, 1},
    {"Default Gateway", 304, IP, 4, 1},
    {nullptr, 0, 0, 0, 0},
};

// Continues at 308 and ends at 432, where "Platen Status" of itemStatus begins. Bytes 396 to 403
// and 408 to 415 have no row, so offsets cannot be derived by adding up sizes. The eight ink items
// take two bytes each, the size that their format requires.
const _TITEM_ itemMaint[] = {
    {"Total Print", 308, D, 4, 1},
    {"Firm Version (Main PCB)", 312, V, 4, 1},
    {"Firm Version (Actuator)", 316, V, 4, 1},
    {"Firm Version (LCD)", 320, V, 4, 1},
    {"Firm Version (Head)", 324, V, 4, 1},
    {"Firm Version (Message data)", 328, V, 4, 1},
    {"Firm Version (Font data)", 332, V, 4, 1},
    {"Firm Version (Test print data)", 336, V, 4, 1},
    {"Remaining Ink (K)", 340, R, 2, 1},
    {"Remaining Ink (Y)", 342, R, 2, 1},
    {"Remaining Ink (C)", 344, R, 2, 1},
    {"Remaining Ink (M)", 346, R, 2, 1},
    {"Remaining Ink (W)", 348, R, 2, 1},
    {"Remaining Ink (CS)", 350, R, 2, 1},
    {"Remaining Ink (GR)", 352, R, 2, 1},
    {"Remaining Ink (OR)", 354, R, 2, 1},
    {"Auto Cleaning (Start Timing)", 356, D, 4, 1},
    {"Auto Cleaning (Last Date)", 360, DT, 4, 1},
    {"White Ink Circulation", 364, DT, 4, 1},
    {"White Ink Refilling", 368, DT, 4, 1},
    {"Cap/Wiper Cleaning (Last Date)", 372, DT, 4, 1},
    {"Cap/Wiper Cleaning (Start Timing)", 376, D, 4, 1},
    {"Nozzle Guards Cleaning (Last Date)", 380, DT, 4, 1},
    {"Nozzle Guards Cleaning (Start Timing)", 384, D, 4, 1},
    {"Replace Wiper Cleaner (Last Date)", 388, DT, 4, 1},
    {"Replace Wiper Cleaner (Start Timing)", 392, D, 4, 1},
    {"Replace Flushing Foam", 404, D, 4, 1},
    {"V-rating's settings (Last Date)", 416, DT, 4, 1},
    {"Firing Adjustment (Last Date)", 420, DT, 4, 1},
    {"Platen-rolling adjustment (Last Date)", 424, DT, 4, 1},
    {"White/Color Alignment (Last Date)", 428, DT, 4, 1},
    {nullptr, 0, 0, 0, 0},
};

}  // extern "C"
