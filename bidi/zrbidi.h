/*
 * Declares the C functions and plain structs through which a program talks to a printer. A caller
 * opens a printer by name or by address, passes the resulting handle to the fetch, update and
 * action calls, and closes it at the end. Results come back as values, texts, byte arrays or
 * callback data, and the error record is how a call reports failure, since many return nothing.
 * The zrbidictrl_ calls take the same handle but use the network control channel. Assertions at
 * the end pin the struct layouts, so a changed field stops the build.
 */
#ifndef ZRBIDI_H
#define ZRBIDI_H
/* The C interface of the printer communication library. The handle comes first, the
   error record last (it may be NULL). No call keeps a connection: each opens and closes
   its own. Texts, byte arrays, block lists and blocks returned are the caller's and are
   released only with the matching zrbidi_free_ function. */
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <time.h>

#include "bidi/zrbidi_types.h"
#include "platform/pym_export.h"

/* The type is only named here, so a caller can hold a pointer to it but cannot copy it, measure it
   or reach into it. */
typedef struct zrbidi_printer_tag zrbidi_printer_tag;

/* code 0 on success; what is a static text (never freed) or NULL. */
typedef struct zrbidi_error_tag {
  /* Four bytes of padding follow the code, since the pointer after it needs an eight-byte
     boundary; the layout assertion below counts on that. */
  int32_t code;
  /* Because the text is static it must not go to zrbidi_free_string, unlike the char pointers that
     the calls return. */
  const char* what;
} zrbidi_error_tag;

/* Returned by value, so only data needs releasing, with zrbidi_free_bytes. The bytes may include
   zeros; size is the only measure of their length. */
typedef struct zrbidi_bytes_tag {
  size_t size;
  uint8_t* data;
} zrbidi_bytes_tag;

/* Called on the calling thread with one piece of data; only the printer log stops
   delivering when it returns false. */
typedef bool (*zrbidi_data_callback_t)(void* user, const uint8_t* data, size_t length);

/* The two 32-bit values fill the first eight bytes, so the 64-bit value follows without padding
   and the items of a list lie 16 bytes apart. */
typedef struct zrbidi_eeprom_block_info_tag {
  uint32_t first_value;
  uint32_t second_value;
  uint64_t third_value;
} zrbidi_eeprom_block_info_tag;

/* The list itself is returned by value; what the caller releases is items, with
   zrbidi_free_eeprom_block_info. For a list of three, items[0] to items[2] may be read. */
typedef struct zrbidi_eeprom_block_list_tag {
  size_t count;
  zrbidi_eeprom_block_info_tag* items;
} zrbidi_eeprom_block_list_tag;

/* Serves both directions: loading returns a pointer to one, storing reads one the caller supplies.
   The two 32-bit words leave no gap before size. */
typedef struct zrbidi_eeprom_block_data_tag {
  uint32_t block_id;
  uint32_t second_word;
  size_t size;
  uint8_t* data;
} zrbidi_eeprom_block_data_tag;

/* Handle, identity and release. */
PYM_API zrbidi_printer_tag* zrbidi_open_printer(const char* printer_name, zrbidi_error_tag* err);
/* Gives the same handle type as zrbidi_open_printer, so the calls below accept a handle from
   either. */
PYM_API zrbidi_printer_tag* zrbidi_open_network_printer(const char* address, zrbidi_error_tag* err);
/* Has neither a result nor an error record. It is the last call on a handle, and it does not
   release texts or arrays fetched earlier, which have their own functions. */
PYM_API void zrbidi_close_printer(zrbidi_printer_tag* printer);
/* The text belongs to the caller and goes back through zrbidi_free_string. */
PYM_API char* zrbidi_get_ieee1284_device_id(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* 1 USB, 2 network, 0 on failure. */
PYM_API int zrbidi_get_connection_interface(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* A bool cannot tell "no" from a call that failed, so a caller that needs the difference has to
   pass an error record and look at its code. */
PYM_API bool zrbidi_is_maintenance_mode_acceptable(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API char* zrbidi_get_device_info(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* For the texts returned as char pointers by the calls of this header, those of the control
   channel included. */
PYM_API void zrbidi_free_string(char* text);
/* Takes the data member of a zrbidi_bytes_tag, not the address of the struct. */
PYM_API void zrbidi_free_bytes(uint8_t* bytes);
/* Takes the items pointer of the list, not the list, and needs no count. */
PYM_API void zrbidi_free_eeprom_block_info(zrbidi_eeprom_block_info_tag* items);
/* Takes the block pointer itself, as zrbidi_load_eeprom_block_data returned it. */
PYM_API void zrbidi_free_eeprom_block_data(zrbidi_eeprom_block_data_tag* block);

/* Identity and firmware. */
PYM_API char* zrbidi_fetch_identifiers(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API char* zrbidi_fetch_serial_number(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API char* zrbidi_fetch_firmware_version(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* Has the same signature as the call above, so the compiler cannot notice a call meant for the
   other model family. */
PYM_API char* zrbidi_fetch_firmware_version_for_pym6(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* The entries are an array of count elements, read through a const pointer and still the caller's
   afterwards. */
PYM_API void zrbidi_update_firmware(zrbidi_printer_tag* printer, const zrbidi_firmware_tag* entries,
                                       size_t count, zrbidi_error_tag* err);

/* Network settings. */
PYM_API zrbidi_ip_address_configuration_t zrbidi_fetch_ip_address_configuration(zrbidi_printer_tag* printer,
                                                                                  zrbidi_error_tag* err);
/* The mode is the same type that the fetch returns, so a fetched value can be handed back
   unchanged. */
PYM_API void zrbidi_update_ip_address_configuration(zrbidi_printer_tag* printer,
                                                       zrbidi_ip_address_configuration_t mode,
                                                       zrbidi_error_tag* err);
/* Always all zero with {-1, "not implemented"}: the addresses are read from the EEPROM. */
PYM_API zrbidi_ipv4_address_set_tag zrbidi_fetch_ipv4_address(zrbidi_printer_tag* printer,
                                                                 zrbidi_error_tag* err);
/* The set is written as a whole. Changing one address in the result of the fetch above would send
   zeros for the rest, because that result is all zero; the caller has to fill in the complete set. */
PYM_API void zrbidi_update_ipv4_address(zrbidi_printer_tag* printer, zrbidi_ipv4_address_set_tag addresses,
                                           zrbidi_error_tag* err);
PYM_API char* zrbidi_fetch_hostname(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* The status block reserves 32 bytes for the hostname, so the status JSON cannot show more than
   that of a name. */
PYM_API void zrbidi_update_hostname(zrbidi_printer_tag* printer, const char* name, zrbidi_error_tag* err);

/* Print heads. Signed values and 8-bit codes are the low 8 bits of the int given. */
PYM_API void zrbidi_update_print_head_serial_number(zrbidi_printer_tag* printer, zrbidi_print_head_t head,
                                                       const char* serial_number, zrbidi_error_tag* err);
/* Kind and index are neighbouring ints, so swapping them compiles without a warning. */
PYM_API void zrbidi_update_print_head_serial_number_with_index(zrbidi_printer_tag* printer, int head_kind,
                                                                  int head_index, const char* serial_number,
                                                                  zrbidi_error_tag* err);
/* The value is unsigned, unlike the adjustment below, which takes signed numbers. */
PYM_API void zrbidi_update_v_rating(zrbidi_printer_tag* printer, zrbidi_print_head_t head, unsigned value,
                                       zrbidi_error_tag* err);
/* Differs from the call above in naming the head by kind and index instead of by one enum value. */
PYM_API void zrbidi_update_v_rating_with_index(zrbidi_printer_tag* printer, int head_kind, int head_index,
                                                  unsigned value, zrbidi_error_tag* err);
/* With only the low 8 bits used, a signed value keeps its meaning from -128 to 127: 200 is 0xC8
   and would arrive as -56. */
PYM_API void zrbidi_update_v_rating_adjustment(zrbidi_printer_tag* printer, int head_kind, int first,
                                                  int second, zrbidi_error_tag* err);
/* Names a head kind but no single head, just as the update does. */
PYM_API void zrbidi_reset_v_rating_adjustment(zrbidi_printer_tag* printer, int head_kind,
                                                 zrbidi_error_tag* err);

/* Firing adjustments: four values in the caller's channel order. */
PYM_API void zrbidi_update_color_firing_adjustment(zrbidi_printer_tag* printer, int resolution, int a, int b,
                                                      int c, int d, zrbidi_error_tag* err);
/* Names its resolution as the update does, so two resolutions take two calls. */
PYM_API void zrbidi_reset_color_firing_adjustment(zrbidi_printer_tag* printer, int resolution,
                                                     zrbidi_error_tag* err);
/* Has the same parameter types as the colour call, so only the function name decides which heads
   are meant. */
PYM_API void zrbidi_update_white_firing_adjustment(zrbidi_printer_tag* printer, int resolution, int a, int b,
                                                      int c, int d, zrbidi_error_tag* err);
PYM_API void zrbidi_reset_white_firing_adjustment(zrbidi_printer_tag* printer, int resolution,
                                                     zrbidi_error_tag* err);
/* The head index stands before the resolution, and both are ints. Coming from the call without an
   index, the new argument has to be inserted in front, not appended. */
PYM_API void zrbidi_update_color_firing_adjustment_with_index(zrbidi_printer_tag* printer, int head_index,
                                                                 int resolution, int a, int b, int c, int d,
                                                                 zrbidi_error_tag* err);
/* Index and resolution come in the same order as in the update; swapped, they still compile. */
PYM_API void zrbidi_reset_color_firing_adjustment_with_index(zrbidi_printer_tag* printer, int head_index,
                                                                int resolution, zrbidi_error_tag* err);
/* The four values are passed together, so changing one channel means giving the other three again. */
PYM_API void zrbidi_update_white_firing_adjustment_with_index(zrbidi_printer_tag* printer, int head_index,
                                                                 int resolution, int a, int b, int c, int d,
                                                                 zrbidi_error_tag* err);
PYM_API void zrbidi_reset_white_firing_adjustment_with_index(zrbidi_printer_tag* printer, int head_index,
                                                                int resolution, zrbidi_error_tag* err);
/* The special heads are adjusted through this indexed form, while the colour and white heads also
   have a form without an index. */
PYM_API void zrbidi_update_special_firing_adjustment_with_index(zrbidi_printer_tag* printer, int head_index,
                                                                   int resolution, int a, int b, int c, int d,
                                                                   zrbidi_error_tag* err);
/* Undoes the setting for one head at one resolution; other pairs need calls of their own. */
PYM_API void zrbidi_reset_special_firing_adjustment_with_index(zrbidi_printer_tag* printer, int head_index,
                                                                  int resolution, zrbidi_error_tag* err);

/* Alignments. */
PYM_API void zrbidi_update_white_color_alignment(zrbidi_printer_tag* printer, int resolution, int first,
                                                    int second, zrbidi_error_tag* err);
/* Takes the resolution alone, since a reset has no values to pass. */
PYM_API void zrbidi_reset_white_color_alignment(zrbidi_printer_tag* printer, int resolution,
                                                   zrbidi_error_tag* err);
/* Differs from the white and colour alignment only in the pair of inks it concerns; the parameters
   are the same. */
PYM_API void zrbidi_update_white_special_alignment(zrbidi_printer_tag* printer, int resolution, int first,
                                                      int second, zrbidi_error_tag* err);
PYM_API void zrbidi_reset_white_special_alignment(zrbidi_printer_tag* printer, int resolution,
                                                     zrbidi_error_tag* err);
/* Takes one value where the alignments between two inks take two. */
PYM_API void zrbidi_update_color_heads_alignment(zrbidi_printer_tag* printer, int resolution, int value,
                                                    zrbidi_error_tag* err);
PYM_API void zrbidi_update_white_heads_alignment(zrbidi_printer_tag* printer, int resolution, int value,
                                                    zrbidi_error_tag* err);
/* The colour, white and special heads each have their own update and reset, so the kind of head is
   never an argument here. */
PYM_API void zrbidi_update_special_heads_alignment(zrbidi_printer_tag* printer, int resolution, int value,
                                                      zrbidi_error_tag* err);
/* Resets one resolution of the colour heads; white and special heads are left to the two calls
   that follow. */
PYM_API void zrbidi_reset_color_heads_alignment(zrbidi_printer_tag* printer, int resolution,
                                                   zrbidi_error_tag* err);
PYM_API void zrbidi_reset_white_heads_alignment(zrbidi_printer_tag* printer, int resolution,
                                                   zrbidi_error_tag* err);
PYM_API void zrbidi_reset_special_heads_alignment(zrbidi_printer_tag* printer, int resolution,
                                                     zrbidi_error_tag* err);

/* Carriage and belt. */
PYM_API void zrbidi_execute_carriage_speed_adjustment(zrbidi_printer_tag* printer, bool flag,
                                                         zrbidi_error_tag* err);
/* The correction has no resolution parameter, in contrast to the alignments above, so one pair of
   values is given for the printer. */
PYM_API void zrbidi_update_carriage_round_trip_misalignment_correction(zrbidi_printer_tag* printer, int first,
                                                                          int second, zrbidi_error_tag* err);
PYM_API void zrbidi_reset_carriage_round_trip_misalignment_correction(zrbidi_printer_tag* printer,
                                                                         zrbidi_error_tag* err);
/* The four values are given in one call, so the caller must know the three it does not want to
   change. */
PYM_API void zrbidi_update_belt_pitch_print_head_length_correction(zrbidi_printer_tag* printer, int a, int b,
                                                                      int c, int d, zrbidi_error_tag* err);

/* Clock and schedules. */
PYM_API void zrbidi_update_local_time(zrbidi_printer_tag* printer, time_t time, zrbidi_error_tag* err);
/* Returns text although the update takes a time_t, so a fetched time has to be parsed before it
   can be sent back. */
PYM_API char* zrbidi_fetch_local_time(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* The schedule is passed by value, so the caller's struct may change or go away after the call. */
PYM_API void zrbidi_update_circulation_schedule(zrbidi_printer_tag* printer,
                                                   zrbidi_circulation_schedule_tag schedule, zrbidi_error_tag* err);
/* Gives text, not the struct that the update takes; the two cannot be chained directly. */
PYM_API char* zrbidi_fetch_circulation_schedule(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* Uses a struct type of its own, so a circulation schedule passed here by mistake does not
   compile. */
PYM_API void zrbidi_update_humidify_schedule(zrbidi_printer_tag* printer, zrbidi_humidify_schedule_tag schedule,
                                                zrbidi_error_tag* err);
PYM_API char* zrbidi_fetch_humidify_schedule(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API void zrbidi_update_humidify_extension(zrbidi_printer_tag* printer, zrbidi_humidify_extension_t extension,
                                                 zrbidi_error_tag* err);
/* Returns the same type the update takes, unlike the schedules. The value alone does not show a
   failure, so check the error code before using it. */
PYM_API zrbidi_humidify_extension_t zrbidi_fetch_humidify_extension(zrbidi_printer_tag* printer,
                                                                      zrbidi_error_tag* err);

/* Printer actions and polyester expiry. */
PYM_API void zrbidi_emulate_pressing_push_button(zrbidi_printer_tag* printer, zrbidi_push_button_t button,
                                                    zrbidi_error_tag* err);
/* The data comes with an explicit length and may therefore contain zero bytes; the const pointer
   leaves the buffer with the caller. */
PYM_API uint32_t zrbidi_start_print(zrbidi_printer_tag* printer, const uint8_t* data, size_t length,
                                       zrbidi_error_tag* err);
PYM_API void zrbidi_adjust_platen_height(zrbidi_printer_tag* printer, zrbidi_platen_height_t height,
                                            zrbidi_platen_height_timing_t timing, zrbidi_error_tag* err);
PYM_API void zrbidi_drive_platen_unit(zrbidi_printer_tag* printer, zrbidi_platen_unit_operation_t operation,
                                         zrbidi_error_tag* err);
/* Both times have the same type: the expiration comes first and the printer's time second, and a
   swapped pair would compile. */
PYM_API void zrbidi_update_polyester_printing_expiration_time(zrbidi_printer_tag* printer, time_t expiration_time,
                                                                 time_t printer_time, zrbidi_error_tag* err);
PYM_API char* zrbidi_fetch_polyester_printing_expiration_time(zrbidi_printer_tag* printer,
                                                                 zrbidi_error_tag* err);

/* Status as JSON. */
PYM_API char* zrbidi_fetch_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* The status records build on each other: RealtimeStatusEx has the members of RealtimeStatus plus
   platen and jobs, and LiveStatus adds maintenance, cartridges, serial number and environment. */
PYM_API char* zrbidi_fetch_realtime_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API char* zrbidi_fetch_realtime_status_ex(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* RealtimeStatusPym6 is a separate family and not an extension of RealtimeStatus: it has
   cleaning_solution_level, for example, but no ink_level_white_34. Code that reads the JSON has to
   know which one it asked for. */
PYM_API char* zrbidi_fetch_realtime_status_pym6(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API char* zrbidi_fetch_realtime_status_pym6sp(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API char* zrbidi_fetch_live_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* LiveStatusPym6 gives three environment readings, outside, right side and left side, where
   LiveStatus has one temperature and one humidity. */
PYM_API char* zrbidi_fetch_live_status_pym6(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API char* zrbidi_fetch_live_status_pym6sp(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* The six cartridges of the CMYK and white inks. */
PYM_API char* zrbidi_fetch_ink_cartridge_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err);

/* Status as the reply's bytes, result byte first. */
PYM_API zrbidi_bytes_tag zrbidi_fetch_realtime_status_raw(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* The size counts the result byte too, so the status data is one byte shorter than size. */
PYM_API zrbidi_bytes_tag zrbidi_fetch_realtime_status_ex_raw(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API zrbidi_bytes_tag zrbidi_fetch_realtime_status_pym6_raw(zrbidi_printer_tag* printer,
                                                                  zrbidi_error_tag* err);
PYM_API zrbidi_bytes_tag zrbidi_fetch_realtime_status_pym6sp_raw(zrbidi_printer_tag* printer,
                                                                    zrbidi_error_tag* err);

/* Logs: the callback sees the data while the transfer runs. */
PYM_API void zrbidi_fetch_log(zrbidi_printer_tag* printer, zrbidi_data_callback_t callback, void* user,
                                 zrbidi_error_tag* err);
/* The return value of the callback does not end this transfer, so a callback that wants no more
   data has to ignore the remaining pieces. The returned text is separate from the data delivered
   and must be freed. */
PYM_API char* zrbidi_fetch_parts_log(zrbidi_printer_tag* printer, time_t start_time, uint32_t value,
                                        zrbidi_data_callback_t callback, void* user, zrbidi_error_tag* err);
PYM_API char* zrbidi_fetch_parts_log_pym6(zrbidi_printer_tag* printer, time_t start_time, uint32_t value,
                                             zrbidi_data_callback_t callback, void* user, zrbidi_error_tag* err);

/* EEPROM blocks. */
PYM_API zrbidi_eeprom_block_list_tag zrbidi_list_eeprom_blocks(zrbidi_printer_tag* printer,
                                                                  zrbidi_error_tag* err);
/* Comes back as a pointer, unlike the list above, and is released as one block rather than through
   its data member. */
PYM_API zrbidi_eeprom_block_data_tag* zrbidi_load_eeprom_block_data(zrbidi_printer_tag* printer,
                                                                       uint32_t block_id, zrbidi_error_tag* err);
/* The block is const and stays with the caller: one obtained from the load call can be changed,
   stored and then released as usual. */
PYM_API void zrbidi_store_eeprom_block_data(zrbidi_printer_tag* printer, const zrbidi_eeprom_block_data_tag* block,
                                               zrbidi_error_tag* err);

/* The network control channel (TCP port 48001); a USB printer is refused with 1002. */
PYM_API char* zrbidictrl_fetch_realtime_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* Takes the same handle and returns the same kind of text as its zrbidi_ counterpart, so switching
   channels changes only the function name. */
PYM_API char* zrbidictrl_fetch_realtime_status_ex(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API char* zrbidictrl_fetch_realtime_status_pym6(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API char* zrbidictrl_fetch_live_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API char* zrbidictrl_fetch_live_status_pym6(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* The array is released like that of the other channel, with zrbidi_free_bytes. */
PYM_API zrbidi_bytes_tag zrbidictrl_fetch_realtime_status_raw(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
PYM_API zrbidi_bytes_tag zrbidictrl_fetch_realtime_status_ex_raw(zrbidi_printer_tag* printer,
                                                                    zrbidi_error_tag* err);
PYM_API zrbidi_bytes_tag zrbidictrl_fetch_realtime_status_pym6_raw(zrbidi_printer_tag* printer,
                                                                      zrbidi_error_tag* err);
PYM_API char* zrbidictrl_fetch_ink_cartridge_status(zrbidi_printer_tag* printer, zrbidi_error_tag* err);
/* Has the parameters of zrbidi_fetch_parts_log in the same order, so one callback and user pointer
   can serve both channels. */
PYM_API char* zrbidictrl_fetch_parts_log(zrbidi_printer_tag* printer, time_t start_time, uint32_t value,
                                            zrbidi_data_callback_t callback, void* user, zrbidi_error_tag* err);

#ifdef __cplusplus
/* static_assert is a keyword in C++, while C11 has it only as a macro from assert.h; the two
   spellings let the checks below run in both languages without that header. */
#define ZRBIDI_STATIC_ASSERT static_assert
#else
#define ZRBIDI_STATIC_ASSERT _Static_assert
#endif
/* 4 bytes of code, 4 of padding and 8 of pointer make 16. The checks presume 8-byte pointers: with
   4-byte ones the struct would take 8 bytes and the build would stop here. */
ZRBIDI_STATIC_ASSERT(sizeof(zrbidi_error_tag) == 16 && offsetof(zrbidi_error_tag, what) == 8, "error layout");
/* An 8-byte size_t and an 8-byte pointer, without padding. */
ZRBIDI_STATIC_ASSERT(sizeof(zrbidi_bytes_tag) == 16 && offsetof(zrbidi_bytes_tag, data) == 8, "bytes layout");
/* 4 + 4 + 8 = 16, independent of the pointer width because the struct holds no pointer. */
ZRBIDI_STATIC_ASSERT(sizeof(zrbidi_eeprom_block_info_tag) == 16 &&
                         offsetof(zrbidi_eeprom_block_info_tag, third_value) == 8,
                     "block info layout");
ZRBIDI_STATIC_ASSERT(sizeof(zrbidi_eeprom_block_list_tag) == 16 && offsetof(zrbidi_eeprom_block_list_tag, items) == 8,
                     "block list layout");
/* 4 + 4 + 8 + 8 = 24, which puts size at 8 and data at 16. A field inserted in front would move
   both and fail the check. */
ZRBIDI_STATIC_ASSERT(sizeof(zrbidi_eeprom_block_data_tag) == 24 && offsetof(zrbidi_eeprom_block_data_tag, size) == 8 &&
                         offsetof(zrbidi_eeprom_block_data_tag, data) == 16,
                     "block data layout");
#undef ZRBIDI_STATIC_ASSERT

#endif /* ZRBIDI_H */
