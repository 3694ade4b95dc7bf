#pragma once
// The job-information record that ZRExtractData fills: 234 bytes without alignment gaps,
// integers in host byte order, as outside applications read it.
#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)
typedef struct EXTRACT_INFO {
  char jobName[128];
  char jobTime[20];  // local "%d/%m/%Y %H:%M", empty without a time stamp
  char platenName[8];
  uint8_t hasPlatenHeight;
  uint8_t platenHeight;
  uint8_t inkSet;  // 0 colour, 1 white only, 2 colour and white, 3 black only
  uint8_t specialInk;
  uint8_t colorMode;
  uint8_t ecoMode;
  uint8_t resolution;
  uint8_t highlight;
  uint8_t mask;
  uint8_t colorVolume;
  uint8_t enhanceBlack;
  int32_t printTime;
  int32_t whiteMax;
  uint8_t divide;
  uint8_t divideValue;
  uint8_t pause;
  uint8_t pauseValue;
  uint8_t blackInk;
  uint8_t multiPass;
  uint8_t transparent;
  uint32_t transparentColor;  // 0x00BBGGRR
  uint8_t tolerance;
  uint8_t whiteMin;
  uint8_t choke;
  uint8_t nonBleed;
  uint8_t saturation;
  uint8_t brightness;
  uint8_t contrast;
  int32_t balance[4];  // cyan, magenta, yellow, black
  int32_t special1Balance;
  int32_t special2Balance;
  uint8_t uniDirection;
  int32_t colorInk;  // 1/100 ml
  int32_t specialInk100;
  int32_t whiteInk;
  int32_t printCount;
} EXTRACT_INFO;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(EXTRACT_INFO) == 234);
static_assert(offsetof(EXTRACT_INFO, jobTime) == 128);
static_assert(offsetof(EXTRACT_INFO, platenName) == 148);
static_assert(offsetof(EXTRACT_INFO, hasPlatenHeight) == 156);
static_assert(offsetof(EXTRACT_INFO, enhanceBlack) == 166);
static_assert(offsetof(EXTRACT_INFO, printTime) == 167);
static_assert(offsetof(EXTRACT_INFO, whiteMax) == 171);
static_assert(offsetof(EXTRACT_INFO, divide) == 175);
static_assert(offsetof(EXTRACT_INFO, transparentColor) == 182);
static_assert(offsetof(EXTRACT_INFO, tolerance) == 186);
static_assert(offsetof(EXTRACT_INFO, balance) == 193);
static_assert(offsetof(EXTRACT_INFO, special1Balance) == 209);
static_assert(offsetof(EXTRACT_INFO, special2Balance) == 213);
static_assert(offsetof(EXTRACT_INFO, uniDirection) == 217);
static_assert(offsetof(EXTRACT_INFO, colorInk) == 218);
static_assert(offsetof(EXTRACT_INFO, specialInk100) == 222);
static_assert(offsetof(EXTRACT_INFO, whiteInk) == 226);
static_assert(offsetof(EXTRACT_INFO, printCount) == 230);
#else
_Static_assert(sizeof(EXTRACT_INFO) == 234, "EXTRACT_INFO is 234 bytes");
#endif
