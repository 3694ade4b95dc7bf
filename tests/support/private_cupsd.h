#pragma once
// A CUPS scheduler of the test's own: its folders under a temporary folder, listening on a
// free loopback port, with raw queues whose back end writes each job into a file.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace pymtest {

struct CupsQueue {
  std::string name;
  std::string makeAndModel;
  bool paused = false;
  // The queue's PPD; empty gives a minimal one whose model name is makeAndModel (the
  // scheduler reports a queue's make and model from its PPD).
  std::string ppd;
  // Where the queue's jobs go; empty gives a back end that writes each job into a file
  // (wait_for_job), "socket://127.0.0.2:9100" the print system's own socket back end.
  std::string deviceUri{};
};

std::string minimal_ppd(const std::string& makeAndModel);

class PrivateCupsd {
 public:
  // Starts the scheduler and points the process's print-system client (CUPS_SERVER and
  // the default connection) at it; available() is false when cupsd is not installed or
  // does not come up (the reason is in skip_reason()).
  explicit PrivateCupsd(std::vector<CupsQueue> queues);
  ~PrivateCupsd();
  PrivateCupsd(const PrivateCupsd&) = delete;
  PrivateCupsd& operator=(const PrivateCupsd&) = delete;

  bool available() const { return pid_ > 0; }
  const std::string& skip_reason() const { return reason_; }
  const std::filesystem::path& root() const { return folder_.path(); }
  // The bytes of the queue's next finished job, once its back end has written them.
  std::optional<std::string> wait_for_job(const std::string& queue,
                                          std::chrono::seconds limit = std::chrono::seconds(20));

 private:
  bool write_configuration(const std::vector<CupsQueue>& queues);
  bool start();

  TempDir folder_;
  int port_ = 0;
  pid_t pid_ = -1;
  std::string reason_;
  std::optional<std::string> previous_server_;
  std::map<std::string, int> jobs_seen_;
};

}  // namespace pymtest
