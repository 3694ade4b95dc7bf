#include "api/spool_settings.h"

#include "jobfile/options/option_keys.h"
#include "jobfile/options/print_estimate.h"

namespace pym::spool {
namespace {

std::string flag(int value) { return std::string(value != 0 ? options::kTrue : options::kFalse); }
std::string decimal(long value) { return std::to_string(value); }

std::string text_of(const options::OptionKey& key, const PYM6SP_OPTION& o, int stamp) {
  using options::KeyKind;
  using options::load;
  switch (key.kind) {
    case KeyKind::kChoice:
      return std::string(choice_at(key, load(o, key.field)));
    case KeyKind::kPlatenHeight:
      return std::string(load(o, key.flag) ? choice_at(key, load(o, key.field)) : options::kNoChoice);
    case KeyKind::kResolution:
      return options::api_twin(choice_at(key, load(o, key.field)));
    case KeyKind::kFlag:
    case KeyKind::kFlagCopy:
      return flag(load(o, key.field));
    case KeyKind::kSubMode:
      return flag(load(o, key.field) == PRINT_SUBMODE_SPECIAL);
    case KeyKind::kByte:
    case KeyKind::kBalance:
    case KeyKind::kReserved:
      return decimal(load(o, key.field));
    case KeyKind::kTransparent:
      return load(o, key.flag) ? decimal(load(o, key.field)) : std::string(options::kFalse);
    case KeyKind::kWhiteness:
      return decimal(PYM6SP_GetWhiteness(o));
    case KeyKind::kPrintTime:
      return decimal(PYM6SP_GetPrintTime(o));
    case KeyKind::kJobId:
      return decimal(stamp);
    case KeyKind::kSidesImaged:
      return "0";
  }
  return {};
}

}  // namespace

std::vector<Setting> print_settings(const PYM6SP_OPTION& o, int stamp) {
  std::vector<Setting> s;
  for (const options::OptionKey& key : options::option_keys())
    s.emplace_back(std::string(key.keyword), text_of(key, o, stamp));
  return s;
}

}  // namespace pym::spool
