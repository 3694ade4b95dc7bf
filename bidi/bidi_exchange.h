#pragma once
// The exchange every Bidi method shares: a fresh connector and job client per request,
// released (with the connection) before the reply is judged.
#include <cstdint>
#include <utility>
#include <vector>

#include "bidi/commands/pym4_command.h"
#include "bidi/error.h"
#include "bidi/printer.h"
#include "bidi/pym4_job.h"
#include "bidi/pym_job_client.h"

namespace ZrBidi::exchange {

template <typename BuildJob>
std::vector<Pym4Job> RequestJob(const Printer& printer, std::uint32_t jobId, BuildJob&& buildJob) {
  PymJobClient client(printer.CreateConnector());
  // The job is built after the connector exists: an unknown queue wins over bad arguments.
  const Pym4RequestJob job = std::forward<BuildJob>(buildJob)(jobId);
  return client.Request(job);
}

template <typename BuildJob, typename Callback>
void StreamJob(const Printer& printer, std::uint32_t jobId, BuildJob&& buildJob, const Callback& callback) {
  PymJobClient client(printer.CreateConnector());
  const Pym4RequestJob job = std::forward<BuildJob>(buildJob)(jobId);
  client.Request(job, callback);
}

// One single-form command; returns its decoded response.
template <typename T>
auto SendCommand(const Printer& printer, std::uint32_t jobId, T command) {
  const commands::Pym4Command<T> wrapped(std::move(command));
  const std::vector<Pym4Job> replies =
      RequestJob(printer, jobId, [&](std::uint32_t id) { return wrapped.CreateRequest(id); });
  return wrapped.ParseResponse(SequenceRef<Pym4Job>(replies.data(), replies.size()));
}

inline void ThrowUnlessAccepted(std::uint32_t resultCode) {
  if (resultCode != 0) throw Error::FromResponseCode(resultCode);
}

// Update, reset and execute commands: their response is the bare result code.
template <typename T>
void ExecuteCommand(const Printer& printer, std::uint32_t jobId, T command) {
  ThrowUnlessAccepted(SendCommand(printer, jobId, std::move(command)));
}

// Fetch commands: the result code is tested, then the payload is the result.
template <typename T>
auto FetchPayload(const Printer& printer, std::uint32_t jobId, T command) {
  auto response = SendCommand(printer, jobId, std::move(command));
  ThrowUnlessAccepted(response.resultCode);
  return std::move(response.payload);
}

}  // namespace ZrBidi::exchange
