#pragma once
// The print dialog's side for one print queue: its PPD with the user's saved options
// marked, the job's print settings, and saving or printing with them.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pde/pde_callback.h"

namespace pde {

using JobOptions = std::vector<std::pair<std::string, std::string>>;

class QueueHost : public PDEPluginCallback {
 public:
  // Fetches the queue's PPD and marks the saved options; error() says why when it fails.
  explicit QueueHost(std::string queue);
  ~QueueHost() override;
  QueueHost(const QueueHost&) = delete;
  QueueHost& operator=(const QueueHost&) = delete;

  bool ok() const { return ppd_ != nullptr; }
  const std::string& error() const { return error_; }
  const std::string& queue() const { return queue_; }

  void willChangePPDOptionKeyValue(const std::string& key, const std::string& choice) override;
  ppd_file_t* ppdFile() override { return ppd_; }
  PrintSettings* printSettings() override { return &settings_; }
  std::optional<std::string> pageFormat() override { return pageSize_; }
  std::string PMPrinter() override { return queue_; }

  // The platen; it is the page format and the job's PageSize.
  void setPageSize(const std::string& keyword);
  // The value of every key (its choice keyword, or the value a panel gave it) and the
  // print settings.
  JobOptions jobOptions(const std::vector<std::string>& keys) const;
  // Writes the options as the user's defaults of the queue; false with error() on failure.
  bool save(const std::vector<std::string>& keys);
  // Submits the file with the options; the job id, or 0 with error().
  int print(const std::string& file, const std::string& title, const std::vector<std::string>& keys);

 private:
  std::optional<std::string> valueOf(const std::string& key) const;

  std::string queue_;
  std::string error_;
  ppd_file_t* ppd_ = nullptr;
  std::map<std::string, std::string> values_;  // what the panels set, choice or not
  PrintSettings settings_;
  std::optional<std::string> pageSize_;
};

}  // namespace pde
