// Status, logs and EEPROM blocks of the C interface.
#include "bidi/c_boundary.h"
#include "bidi/eeprom_block_owner.h"

using namespace ZrBidi;
using namespace ZrBidi::cabi;

namespace {

constexpr zrbidi_bytes_tag kNoBytes{0, nullptr};

template <typename Fetch>
zrbidi_bytes_tag BidiBytes(zrbidi_printer_tag* printer, zrbidi_error_tag* err, Fetch fetch) {
  return WithPrinter(printer, err, kNoBytes,
                     [&](zrbidi_printer_tag& handle) { return CopyBytes(fetch(handle.bidi())); });
}

using PartsLogMethod = std::string (Bidi::*)(const TimePoint&, std::uint32_t, const LogSink&);

char* PartsLogText(zrbidi_printer_tag* printer, time_t start_time, uint32_t value, zrbidi_data_callback_t callback,
                   void* user, zrbidi_error_tag* err, PartsLogMethod method) {
  return BidiText(printer, err,
                  [&](Bidi bidi) { return (bidi.*method)(FromTimeT(start_time), value, SinkOf(callback, user)); });
}

zrbidi_eeprom_block_list_tag CopyBlockList(const std::vector<EepromBlockInfo>& blocks) {
  auto items = std::make_unique<zrbidi_eeprom_block_info_tag[]>(blocks.size());
  for (std::size_t i = 0; i < blocks.size(); ++i)
    items[i] = zrbidi_eeprom_block_info_tag{blocks[i].firstValue, blocks[i].secondValue, blocks[i].thirdValue};
  return zrbidi_eeprom_block_list_tag{blocks.size(), items.release()};
}

}  // namespace

PYM_API char* zrbidi_fetch_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchStatus(); });
}

PYM_API char* zrbidi_fetch_realtime_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchRealtimeStatus(); });
}

PYM_API char* zrbidi_fetch_realtime_status_ex(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchRealtimeStatusEx(); });
}

PYM_API char* zrbidi_fetch_realtime_status_pym6(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchRealtimeStatusPym6(); });
}

PYM_API char* zrbidi_fetch_realtime_status_pym6sp(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchRealtimeStatusPym6Sp(); });
}

PYM_API char* zrbidi_fetch_live_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchLiveStatus(); });
}

PYM_API char* zrbidi_fetch_live_status_pym6(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchLiveStatusPym6(); });
}

PYM_API char* zrbidi_fetch_live_status_pym6sp(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchLiveStatusPym6Sp(); });
}

PYM_API char* zrbidi_fetch_ink_cartridge_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiText(printer, err, [](Bidi bidi) { return bidi.FetchInkCartridgeStatus(); });
}

PYM_API zrbidi_bytes_tag zrbidi_fetch_realtime_status_raw(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiBytes(printer, err, [](Bidi bidi) { return bidi.FetchRealtimeStatusRaw(); });
}

PYM_API zrbidi_bytes_tag zrbidi_fetch_realtime_status_ex_raw(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiBytes(printer, err, [](Bidi bidi) { return bidi.FetchRealtimeStatusExRaw(); });
}

PYM_API zrbidi_bytes_tag zrbidi_fetch_realtime_status_pym6_raw(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiBytes(printer, err, [](Bidi bidi) { return bidi.FetchRealtimeStatusPym6Raw(); });
}

PYM_API zrbidi_bytes_tag zrbidi_fetch_realtime_status_pym6sp_raw(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return BidiBytes(printer, err, [](Bidi bidi) { return bidi.FetchRealtimeStatusPym6SpRaw(); });
}

PYM_API void zrbidi_fetch_log(zrbidi_printer_tag* printer, zrbidi_data_callback_t callback, void* user,
                              zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) { bidi.FetchLog(SinkOf(callback, user)); });
}

PYM_API char* zrbidi_fetch_parts_log(zrbidi_printer_tag* printer, time_t start_time, uint32_t value,
                                     zrbidi_data_callback_t callback, void* user, zrbidi_error_tag* err) {
  return PartsLogText(printer, start_time, value, callback, user, err, &Bidi::FetchPartsLog);
}

PYM_API char* zrbidi_fetch_parts_log_pym6(zrbidi_printer_tag* printer, time_t start_time, uint32_t value,
                                          zrbidi_data_callback_t callback, void* user, zrbidi_error_tag* err) {
  return PartsLogText(printer, start_time, value, callback, user, err, &Bidi::FetchPartsLogPym6);
}

PYM_API zrbidi_eeprom_block_list_tag zrbidi_list_eeprom_blocks(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return WithPrinter(printer, err, zrbidi_eeprom_block_list_tag{0, nullptr},
                     [](zrbidi_printer_tag& handle) { return CopyBlockList(handle.bidi().ListEepromBlocks()); });
}

PYM_API zrbidi_eeprom_block_data_tag* zrbidi_load_eeprom_block_data(zrbidi_printer_tag* printer, uint32_t block_id,
                                                                    zrbidi_error_tag* err) {
  return WithPrinter(
      printer, err, static_cast<zrbidi_eeprom_block_data_tag*>(nullptr),
      [&](zrbidi_printer_tag& handle) { return ReleaseToCaller(handle.bidi().LoadEepromBlockData(block_id)); });
}

PYM_API void zrbidi_store_eeprom_block_data(zrbidi_printer_tag* printer, const zrbidi_eeprom_block_data_tag* block,
                                            zrbidi_error_tag* err) {
  WithBidi(printer, err, [&](Bidi bidi) {
    if (block == nullptr) throw Error::InvalidArgument("block");
    if (block->data == nullptr && block->size > 0) throw Error::InvalidArgument("data");
    bidi.StoreEepromBlockData(EepromBlockData{block->block_id, block->second_word, ByteRef(block->data, block->size)});
  });
}
