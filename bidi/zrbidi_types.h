#ifndef ZRBIDI_TYPES_H
#define ZRBIDI_TYPES_H
/* Records and codes that the device operations of the C interface pass to the
   printer commands. They are an ABI: callers built against them pass them by value. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 32-bit codes; the printer gives them their meaning, so no named values are defined.
   Plain integers rather than C enums, so that any value a caller passes is representable. */
typedef uint32_t zrbidi_print_head_t;              /* 0 or 1 */
typedef uint32_t zrbidi_push_button_t;             /* low 8 bits sent */
typedef uint32_t zrbidi_platen_height_t;           /* low 8 bits sent */
typedef uint32_t zrbidi_platen_height_timing_t;    /* low 8 bits sent */
typedef uint32_t zrbidi_platen_unit_operation_t;   /* low 8 bits sent */
typedef uint32_t zrbidi_ip_address_configuration_t; /* 0 or 1 */
typedef uint32_t zrbidi_humidify_extension_t;      /* 1 to 3 */
typedef uint32_t zrbidi_humidify_weekday_tag;      /* 0 to 6, 255 for no day */

/* Each field holds its four octets in network order, as they go to the printer. */
typedef struct zrbidi_ipv4_address_set_tag {
  uint32_t address;
  uint32_t subnet_mask;
  uint32_t default_gateway;
} zrbidi_ipv4_address_set_tag;

#define ZRBIDI_CIRCULATION_SCHEDULE_ENTRIES 8
typedef struct zrbidi_circulation_schedule_entry_tag {
  uint8_t hour;   /* 0 to 23 */
  uint8_t minute; /* 0 to 59 */
  int32_t kind;   /* 1 normal, 2 long circulation */
} zrbidi_circulation_schedule_entry_tag;

typedef struct zrbidi_circulation_schedule_tag {
  uint8_t count; /* used entries, 0 to 8; 0 clears the schedule */
  zrbidi_circulation_schedule_entry_tag entries[ZRBIDI_CIRCULATION_SCHEDULE_ENTRIES];
} zrbidi_circulation_schedule_tag;

/* One entry per day of the week. */
#define ZRBIDI_HUMIDIFY_SCHEDULE_ENTRIES 7
typedef struct zrbidi_humidify_schedule_entry_tag {
  zrbidi_humidify_weekday_tag weekday;
  uint8_t start_hour;   /* 0 to 23, 255 for no time */
  uint8_t start_minute; /* 0 to 59, 255 for no time */
  uint8_t stop_hour;
  uint8_t stop_minute;
} zrbidi_humidify_schedule_entry_tag;

typedef struct zrbidi_humidify_schedule_tag {
  uint8_t count; /* used entries, 0 to 7; 0 clears the schedule */
  zrbidi_humidify_schedule_entry_tag entries[ZRBIDI_HUMIDIFY_SCHEDULE_ENTRIES];
} zrbidi_humidify_schedule_tag;

/* One firmware component to write; the bytes stay the caller's. */
typedef struct zrbidi_firmware_tag {
  uint32_t type;     /* low 8 bits sent */
  uint8_t reserved;  /* must be 0 */
  uint32_t version;
  uint32_t size;     /* bytes at data, not 0 */
  const uint8_t* data;
} zrbidi_firmware_tag;

#ifdef __cplusplus
}  /* extern "C" */
#endif

#ifdef __cplusplus
#define ZRBIDI_STATIC_ASSERT static_assert
#else
#define ZRBIDI_STATIC_ASSERT _Static_assert
#endif
ZRBIDI_STATIC_ASSERT(sizeof(zrbidi_ipv4_address_set_tag) == 12, "ipv4 address set layout");
ZRBIDI_STATIC_ASSERT(sizeof(zrbidi_circulation_schedule_entry_tag) == 8, "circulation entry layout");
ZRBIDI_STATIC_ASSERT(offsetof(zrbidi_circulation_schedule_tag, entries) == 4, "circulation layout");
ZRBIDI_STATIC_ASSERT(sizeof(zrbidi_circulation_schedule_tag) == 68, "circulation layout");
ZRBIDI_STATIC_ASSERT(sizeof(zrbidi_humidify_schedule_entry_tag) == 8, "humidify entry layout");
ZRBIDI_STATIC_ASSERT(offsetof(zrbidi_humidify_schedule_tag, entries) == 4, "humidify layout");
ZRBIDI_STATIC_ASSERT(sizeof(zrbidi_humidify_schedule_tag) == 60, "humidify layout");
ZRBIDI_STATIC_ASSERT(offsetof(zrbidi_firmware_tag, version) == 8, "firmware entry layout");
ZRBIDI_STATIC_ASSERT(offsetof(zrbidi_firmware_tag, data) == 16, "firmware entry layout");
#undef ZRBIDI_STATIC_ASSERT

#endif /* ZRBIDI_TYPES_H */
