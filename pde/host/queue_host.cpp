/*
 * Connects the panels to one CUPS queue: it loads the queue's PPD and the user's saved options,
 * takes the panels' changes, and saves or prints with the result. Saved options are split at
 * construction into values_ for PPD options and settings_ for prefixed print settings. jobOptions
 * merges both with the page size, and save and print both use it, so they send the same set.
 * Callers check ok() after construction, and failures leave their reason in error().
 */
#include "pde/host/queue_host.h"

#include <cups/cups.h>
#include <unistd.h>

#include <memory>

#include "pde/pde_values.h"

// libcups keeps its PPD functions, deprecated, and the panels are bound to the PPD.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace pde {
namespace {

struct Options {
  int count = 0;
  cups_option_t* list = nullptr;
  ~Options() { cupsFreeOptions(count, list); }
  // cupsAddOption may move the array, so it takes the list's address and returns the new count. An
  // existing option of the same name is replaced, not duplicated.
  void add(const std::string& name, const std::string& value) {
    count = cupsAddOption(name.c_str(), value.c_str(), count, &list);
  }
};

struct Dests {
  int count = 0;
  cups_dest_t* list = nullptr;
  Dests() { count = cupsGetDests2(CUPS_HTTP_DEFAULT, &list); }
  ~Dests() { cupsFreeDests(count, list); }
  // The result points into list, so it is valid only until a destination is added or the list is
  // freed.
  cups_dest_t* find(const std::string& queue) const {
    return cupsGetDest(queue.c_str(), nullptr, count, list);
  }
};

bool is_setting(const std::string& name) { return name.starts_with(kSettingsPrefix); }

}  // namespace

QueueHost::QueueHost(std::string queue) : queue_(std::move(queue)) {
  const char* path = cupsGetPPD2(CUPS_HTTP_DEFAULT, queue_.c_str());
  if (!path) {
    error_ = cupsLastErrorString();
    return;
  }
  // ppdOpenFile reads the whole PPD into memory, so the temporary file from cupsGetPPD2 is removed
  // right after, whether or not it parsed.
  ppd_ = ppdOpenFile(path);
  ::unlink(path);
  if (!ppd_) {
    error_ = ppdErrorString(ppdLastError(nullptr));
    return;
  }
  // Defaults are marked first so that the user's saved options then override them.
  ppdMarkDefaults(ppd_);
  const Dests dests;
  if (const cups_dest_t* dest = dests.find(queue_)) {
    cupsMarkOptions(ppd_, dest->num_options, dest->options);
    for (int i = 0; i < dest->num_options; ++i) {
      const std::string name = dest->options[i].name;
      // The prefix is tested first, so a prefixed name goes to settings_ even if the PPD has an
      // option of that name. A name that is neither prefixed nor in the PPD is ignored.
      if (is_setting(name))
        settings_[name] = dest->options[i].value;
      else if (ppdFindOption(ppd_, name.c_str()))
        values_[name] = dest->options[i].value;
    }
  }
  // A saved paper the PPD does not offer stays the page format, so printing refuses it.
  if (const auto saved = values_.find("PageSize"); saved != values_.end())
    pageSize_ = saved->second;
  else if (ppd_choice_t* size = ppdFindMarkedChoice(ppd_, "PageSize"))
    pageSize_ = size->choice;
}

QueueHost::~QueueHost() {
  if (ppd_) ppdClose(ppd_);
}

void QueueHost::willChangePPDOptionKeyValue(const std::string& key, const std::string& choice) {
  if (!ppd_) return;
  ppd_option_t* option = ppdFindOption(ppd_, key.c_str());
  // The panels read a "None" choice as "": it goes back as the choice.
  const std::string keyword = choice.empty() && option && ppdFindChoice(option, "None") ? "None" : choice;
  // values_ keeps the value even when the PPD has no such choice and the marking has no effect.
  values_[key] = keyword;
  ppdMarkOption(ppd_, key.c_str(), keyword.c_str());
}

void QueueHost::setPageSize(const std::string& keyword) {
  pageSize_ = keyword;
  willChangePPDOptionKeyValue("PageSize", keyword);
}

// The order is the stored value, then the marked choice, then the PPD's default. A key that is in
// neither values_ nor the PPD gives nullopt and is left out of the job.
std::optional<std::string> QueueHost::valueOf(const std::string& key) const {
  if (const auto found = values_.find(key); found != values_.end()) return found->second;
  if (!ppd_ || !ppdFindOption(ppd_, key.c_str())) return std::nullopt;
  if (ppd_choice_t* marked = ppdFindMarkedChoice(ppd_, key.c_str())) return std::string(marked->choice);
  return std::string(ppdFindOption(ppd_, key.c_str())->defchoice);
}

// Both callers add these pairs in sequence with cupsAddOption, so for a repeated name the last one
// wins and the print settings override the rest.
JobOptions QueueHost::jobOptions(const std::vector<std::string>& keys) const {
  JobOptions options;
  if (pageSize_) options.emplace_back("PageSize", *pageSize_);
  for (const std::string& key : keys)
    if (std::optional<std::string> value = valueOf(key)) options.emplace_back(key, *value);
  for (const auto& [name, value] : settings_) options.emplace_back(name, value);
  return options;
}

bool QueueHost::save(const std::vector<std::string>& keys) {
  Dests dests;
  // A queue missing from the list is added without an instance name. That can move the array, so
  // the destination is looked up again before use.
  if (!dests.find(queue_)) dests.count = cupsAddDest(queue_.c_str(), nullptr, dests.count, &dests.list);
  cups_dest_t* dest = dests.find(queue_);
  if (!dest) {
    error_ = "no such queue";
    return false;
  }
  for (const auto& [name, value] : jobOptions(keys))
    dest->num_options = cupsAddOption(name.c_str(), value.c_str(), dest->num_options, &dest->options);
  // Writes the complete list, which is why save starts from all destinations and changes just one.
  // Options of this queue that are not in jobOptions keep their saved values.
  if (cupsSetDests2(CUPS_HTTP_DEFAULT, dests.count, dests.list) != 0) {
    error_ = cupsLastErrorString();
    return false;
  }
  return true;
}

int QueueHost::print(const std::string& file, const std::string& title,
                     const std::vector<std::string>& keys) {
  Options options;
  for (const auto& [name, value] : jobOptions(keys)) options.add(name, value);
  const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue_.c_str(), file.c_str(), title.c_str(),
                                 options.count, options.list);
  if (job == 0) error_ = cupsLastErrorString();
  return job;
}

}  // namespace pde
