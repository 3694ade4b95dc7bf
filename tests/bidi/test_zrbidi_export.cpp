// Every function of the printer C interface leaves the shared library by its C name,
// and the public header declares exactly these.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::set<std::string> kInterface = {
    "zrbidi_open_printer",
    "zrbidi_open_network_printer",
    "zrbidi_close_printer",
    "zrbidi_get_ieee1284_device_id",
    "zrbidi_get_connection_interface",
    "zrbidi_is_maintenance_mode_acceptable",
    "zrbidi_get_device_info",
    "zrbidi_free_string",
    "zrbidi_free_bytes",
    "zrbidi_free_eeprom_block_info",
    "zrbidi_free_eeprom_block_data",
    "zrbidi_fetch_identifiers",
    "zrbidi_fetch_serial_number",
    "zrbidi_fetch_firmware_version",
    "zrbidi_fetch_firmware_version_for_pym6",
    "zrbidi_update_firmware",
    "zrbidi_fetch_ip_address_configuration",
    "zrbidi_update_ip_address_configuration",
    "zrbidi_fetch_ipv4_address",
    "zrbidi_update_ipv4_address",
    "zrbidi_fetch_hostname",
    "zrbidi_update_hostname",
    "zrbidi_update_print_head_serial_number",
    "zrbidi_update_print_head_serial_number_with_index",
    "zrbidi_update_v_rating",
    "zrbidi_update_v_rating_with_index",
    "zrbidi_update_v_rating_adjustment",
    "zrbidi_reset_v_rating_adjustment",
    "zrbidi_update_color_firing_adjustment",
    "zrbidi_reset_color_firing_adjustment",
    "zrbidi_update_white_firing_adjustment",
    "zrbidi_reset_white_firing_adjustment",
    "zrbidi_update_color_firing_adjustment_with_index",
    "zrbidi_reset_color_firing_adjustment_with_index",
    "zrbidi_update_white_firing_adjustment_with_index",
    "zrbidi_reset_white_firing_adjustment_with_index",
    "zrbidi_update_special_firing_adjustment_with_index",
    "zrbidi_reset_special_firing_adjustment_with_index",
    "zrbidi_update_white_color_alignment",
    "zrbidi_reset_white_color_alignment",
    "zrbidi_update_white_special_alignment",
    "zrbidi_reset_white_special_alignment",
    "zrbidi_update_color_heads_alignment",
    "zrbidi_update_white_heads_alignment",
    "zrbidi_update_special_heads_alignment",
    "zrbidi_reset_color_heads_alignment",
    "zrbidi_reset_white_heads_alignment",
    "zrbidi_reset_special_heads_alignment",
    "zrbidi_execute_carriage_speed_adjustment",
    "zrbidi_update_carriage_round_trip_misalignment_correction",
    "zrbidi_reset_carriage_round_trip_misalignment_correction",
    "zrbidi_update_belt_pitch_print_head_length_correction",
    "zrbidi_update_local_time",
    "zrbidi_fetch_local_time",
    "zrbidi_update_circulation_schedule",
    "zrbidi_fetch_circulation_schedule",
    "zrbidi_update_humidify_schedule",
    "zrbidi_fetch_humidify_schedule",
    "zrbidi_update_humidify_extension",
    "zrbidi_fetch_humidify_extension",
    "zrbidi_emulate_pressing_push_button",
    "zrbidi_start_print",
    "zrbidi_adjust_platen_height",
    "zrbidi_drive_platen_unit",
    "zrbidi_update_polyester_printing_expiration_time",
    "zrbidi_fetch_polyester_printing_expiration_time",
    "zrbidi_fetch_status",
    "zrbidi_fetch_realtime_status",
    "zrbidi_fetch_realtime_status_ex",
    "zrbidi_fetch_realtime_status_pym6",
    "zrbidi_fetch_realtime_status_pym6sp",
    "zrbidi_fetch_live_status",
    "zrbidi_fetch_live_status_pym6",
    "zrbidi_fetch_live_status_pym6sp",
    "zrbidi_fetch_ink_cartridge_status",
    "zrbidi_fetch_realtime_status_raw",
    "zrbidi_fetch_realtime_status_ex_raw",
    "zrbidi_fetch_realtime_status_pym6_raw",
    "zrbidi_fetch_realtime_status_pym6sp_raw",
    "zrbidi_fetch_log",
    "zrbidi_fetch_parts_log",
    "zrbidi_fetch_parts_log_pym6",
    "zrbidi_list_eeprom_blocks",
    "zrbidi_load_eeprom_block_data",
    "zrbidi_store_eeprom_block_data",
    "zrbidictrl_fetch_realtime_status",
    "zrbidictrl_fetch_realtime_status_ex",
    "zrbidictrl_fetch_realtime_status_pym6",
    "zrbidictrl_fetch_live_status",
    "zrbidictrl_fetch_live_status_pym6",
    "zrbidictrl_fetch_realtime_status_raw",
    "zrbidictrl_fetch_realtime_status_ex_raw",
    "zrbidictrl_fetch_realtime_status_pym6_raw",
    "zrbidictrl_fetch_ink_cartridge_status",
    "zrbidictrl_fetch_parts_log",
};

struct LibraryCloser {
  void operator()(void* handle) const { dlclose(handle); }
};

}  // namespace

TEST(PrinterInterfaceExports, EveryFunctionIsFoundByItsCName) {
  std::unique_ptr<void, LibraryCloser> library(dlopen(PYM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL));
  ASSERT_TRUE(library) << dlerror();
  EXPECT_EQ(kInterface.size(), 95u);
  for (const std::string& name : kInterface) EXPECT_NE(dlsym(library.get(), name.c_str()), nullptr) << name;
}

TEST(PrinterInterfaceExports, HeaderDeclaresTheSameFunctions) {
  std::ifstream header(std::string(PYM_SOURCE_DIR) + "/bidi/zrbidi.h");
  ASSERT_TRUE(header);
  std::stringstream text;
  text << header.rdbuf();
  const std::string content = text.str();
  const std::regex declaration(R"(PYM_API[^;(]*\b(zrbidi(ctrl)?_\w+)\()");
  std::set<std::string> declared;
  for (auto it = std::sregex_iterator(content.begin(), content.end(), declaration); it != std::sregex_iterator(); ++it)
    declared.insert((*it)[1].str());
  EXPECT_EQ(declared, kInterface);
}
