#include "filter/job_options.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

// libcups keeps its PPD functions, deprecated, and this filter needs them.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

ppd_file_t* thisPPD = nullptr;
int num_options = 0;
cups_option_t* options = nullptr;

namespace {

using pym::options::store;

constexpr int kMaxCopies = 999;
constexpr int kUnlistedResolution = 1;
constexpr int kResolutionsPerInput = 5;  // "...dpi" then the same five as "...api"

// The choice's position; -1 when missing, -2 when unlisted (the check refuses both).
int choice_of(const pym::options::OptionKey& key, const char* value) {
  if (!value) return -1;
  return pym::options::choice_index(key, value).value_or(-2);
}

int platen_height_index(const pym::options::OptionKey& key, const char* value) {
  if (!value) return -1;
  return pym::options::choice_index(key, value).value_or(-1);
}

// 0 to 4 for a "dpi" choice, 5 to 9 for its "api" twin; a missing or unlisted one is 1.
int resolution_of(const pym::options::OptionKey& key, const char* value) {
  if (!value) return kUnlistedResolution;
  if (const auto index = pym::options::choice_index(key, value)) return *index;
  for (std::size_t i = 0; i < key.choices.size(); ++i)
    if (pym::options::api_twin(key.choices[i]) == value) return static_cast<int>(i) + kResolutionsPerInput;
  return kUnlistedResolution;
}

int copies_of(const char* text) {
  const int copies = std::atoi(text ? text : "");
  return copies >= kMaxCopies || copies < 0 ? kMaxCopies : copies;
}

}  // namespace

void SetThisPPD(ppd_file_t* ppd) { thisPPD = ppd; }

void ParseOptions(const char* text) { num_options = cupsParseOptions(text, 0, &options); }

void FreeOptions() {
  cupsFreeOptions(num_options, options);
  num_options = 0;
  options = nullptr;
  thisPPD = nullptr;
}

const char* GetOption(const char* name) {
  if (!name) return "";
  if (const char* value = cupsGetOption(name, num_options, options)) return value;
  if (!thisPPD) return nullptr;
  ppd_option_t* option = ppdFindOption(thisPPD, name);
  if (!option || option->num_choices < 1) return nullptr;
  return std::strcmp(option->defchoice, "None") == 0 ? "" : option->defchoice;
}

bool BooleanOption(const char* name) {
  const char* value = GetOption(name);
  if (!value) return false;
  for (const char* no : {"OFF", "NO", "FALSE"})
    if (strcasecmp(value, no) == 0) return false;
  return true;
}

int IntegerOption(const char* name) {
  const char* value = GetOption(name);
  return value ? std::atoi(value) : 0;
}

int MatchOption(const char* name, const char* choice0, ...) {
  const char* value = GetOption(name);
  if (!value) return -1;
  va_list choices;
  va_start(choices, choice0);
  int found = -2;
  int index = 0;
  for (const char* choice = choice0; choice; choice = va_arg(choices, const char*), ++index) {
    if (std::strcmp(choice, value) == 0) {
      found = index;
      break;
    }
  }
  va_end(choices);
  return found;
}

bool GetPYMOption(PYM6SP_OPTION& option, int, char** argv) {
  using pym::options::KeyKind;
  option.outputPath[0] = '\0';
  option.copies = copies_of(argv[4]);
  std::strncpy(option.title, argv[3] ? argv[3] : "", sizeof option.title);
  bool rasterJob = true;
  for (const pym::options::OptionKey& key : pym::options::option_keys()) {
    const std::string name(key.keyword);
    switch (key.kind) {
      case KeyKind::kChoice:
        store(option, key.field, choice_of(key, GetOption(name.c_str())));
        break;
      case KeyKind::kPlatenHeight: {
        const int platenHeight = platen_height_index(key, GetOption(name.c_str()));
        store(option, key.flag, platenHeight >= 0 ? 1 : 0);
        store(option, key.field, std::max(platenHeight, 0));
        break;
      }
      case KeyKind::kResolution: {
        const int resolution = resolution_of(key, GetOption(name.c_str()));
        rasterJob = resolution < kResolutionsPerInput;
        store(option, key.field, resolution % kResolutionsPerInput);
        break;
      }
      case KeyKind::kFlag:
      case KeyKind::kSubMode:
        store(option, key.field, BooleanOption(name.c_str()));
        break;
      case KeyKind::kByte:
      case KeyKind::kBalance:
        store(option, key.field, IntegerOption(name.c_str()));
        break;
      case KeyKind::kTransparent:
        store(option, key.flag, BooleanOption(name.c_str()));
        store(option, key.field, IntegerOption(name.c_str()));
        break;
      default:  // estimates, the job id and the sides are no field; reserved words below
        break;
    }
  }
  // Side files are made and applied through the library only.
  option.transFileMode = PYM6SP_TRANS_NONE;
  std::memset(option.transFilePath, 0, sizeof option.transFilePath);
  for (const pym::options::OptionKey& key : pym::options::option_keys())
    if (key.kind == KeyKind::kReserved)
      store(option, key.field, rasterJob ? key.rasterValue : IntegerOption(std::string(key.keyword).c_str()));
  return rasterJob;
}
