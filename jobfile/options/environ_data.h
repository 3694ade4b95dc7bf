#pragma once
// The record of which software made a job and on what host (job-file commands
// 0x0070 and 0x0071).
#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <assert.h>
#endif

#include "platform/pym_export.h"

// Version word: major in bits 24-31, minor 16-23, patch 8-15, build 0-7.
#define PYM_VERSION_WORD(major, minor, patch, build)                                  \
  ((((uint32_t)(major)&0xFFu) << 24) | (((uint32_t)(minor)&0xFFu) << 16) |            \
   (((uint32_t)(patch)&0xFFu) << 8) | ((uint32_t)(build)&0xFFu))
// A version slot holding this before filling is filled in; any other value stays.
#define PYM_VERSION_UNSET 0xFFFFFFFFu

// Host part: operating system, processor and memory (60 bytes).
typedef struct ENVIRON_HOST_DATA {
  uint8_t os[4];            // 1, major, minor, patch
  char cpu[48];             // brand string, or the vendor string then zeros
  uint16_t physicalMemory;  // MB
  uint16_t freeMemory;      // MB
  uint16_t usableMemory;    // MB: free + active + inactive + wired
  uint16_t zero;
} ENVIRON_HOST_DATA;

typedef struct ENVIRON_DATA {
  uint8_t kind;  // 3 print dialog and raster filter, else the API caller's kind
  uint8_t kindPad[3];
  uint32_t appVersion;
  uint32_t libVersion;
  uint32_t driverVersion;
  ENVIRON_HOST_DATA host;
} ENVIRON_DATA;

static_assert(sizeof(ENVIRON_HOST_DATA) == 60, "host part size");
static_assert(offsetof(ENVIRON_HOST_DATA, cpu) == 4, "cpu");
static_assert(offsetof(ENVIRON_HOST_DATA, physicalMemory) == 52, "physicalMemory");
static_assert(sizeof(ENVIRON_DATA) == 76, "environment record size");
static_assert(offsetof(ENVIRON_DATA, appVersion) == 4, "appVersion");
static_assert(offsetof(ENVIRON_DATA, libVersion) == 8, "libVersion");
static_assert(offsetof(ENVIRON_DATA, driverVersion) == 12, "driverVersion");
static_assert(offsetof(ENVIRON_DATA, host) == 16, "host");

// Version word of the running application (on this system: of this build).
PYM_API uint32_t GetBundleVersion(void);
// Current version of the model's sibling library shifted left by 8; 0 when unknown.
PYM_API uint32_t GetDylibVersion(int model);
// Fills the slots holding PYM_VERSION_UNSET.
PYM_API void GetAppVersion(uint32_t* appVersion, uint32_t* libVersion, uint32_t* driverVersion,
                           int model);
PYM_API void GetOSVersion(uint8_t os[4]);
PYM_API void GetCpuID(char cpu[48]);
PYM_API void GetMemory(uint16_t* physicalMemory, uint16_t* freeMemory, uint16_t* usableMemory);
// Fills the unset version slots and the host part; the kind stays as the caller set it.
PYM_API void PYM_SUB_OptionToEnvironData(ENVIRON_DATA* record, int model);
// Fills bytes 0 to 57 of the host part; the rest stays as it was.
PYM_API void PYM_SUB_GetEnvironData(ENVIRON_HOST_DATA* host);
