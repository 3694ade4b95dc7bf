#include <mutex>
#include <string>
#include <utility>

#include "api/online_test_seam.h"
#include "api/printer_record.h"
#include "platform/queue_state.h"
#include "platform/reachability.h"

namespace pym::api {
namespace {

constexpr std::chrono::seconds kEchoLimit{1};
// Where the process may not send ICMP echoes, the printer's job port is tried instead.
constexpr std::uint16_t kJobPort = 48000;

std::mutex seam_lock;
OnlineTest& seam() {
  static OnlineTest test;
  return test;
}

// The host part of an address: without user, brackets and port.
std::string_view host_of(std::string_view address) {
  if (const auto at = address.rfind('@'); at != std::string_view::npos)
    address.remove_prefix(at + 1);
  if (address.starts_with('[')) {
    const auto close = address.find(']');
    return close == std::string_view::npos ? address.substr(1) : address.substr(1, close - 1);
  }
  const auto colon = address.find(':');
  if (colon != std::string_view::npos && address.find(':', colon + 1) == std::string_view::npos)
    return address.substr(0, colon);
  return address;
}

}  // namespace

ScopedOnlineTest::ScopedOnlineTest(OnlineTest test) {
  std::lock_guard lock(seam_lock);
  previous_ = std::exchange(seam(), std::move(test));
}

ScopedOnlineTest::~ScopedOnlineTest() {
  std::lock_guard lock(seam_lock);
  seam() = std::move(previous_);
}

OnlineTest injected_online_test() {
  std::lock_guard lock(seam_lock);
  return seam();
}

bool queue_is_online(const platform::PrintQueue& queue, std::string_view address) {
  if (const OnlineTest test = injected_online_test()) return test(queue.name, address);
  const std::string text(address);
  return address.empty() ? PrinterIsOnlineUSB(queue.name.c_str())
                         : PrinterIsOnlineLAN(text.c_str());
}

}  // namespace pym::api

extern "C" bool PrinterIsOnlineLAN(const char* address) {
  if (!address) return false;
  const std::string_view host = pym::api::host_of(address);
  switch (pym::platform::icmp_echo(host, pym::api::kEchoLimit)) {
    case pym::platform::EchoResult::Reply: return true;
    case pym::platform::EchoResult::NoReply: return false;
    case pym::platform::EchoResult::NotPermitted: break;
  }
  return pym::platform::tcp_connects(host, pym::api::kJobPort, pym::api::kEchoLimit);
}

extern "C" bool PrinterIsOnlineUSB(const char* identifier) {
  if (!identifier) return false;
  const auto reasons = pym::platform::queue_state_reasons(identifier);
  if (!reasons) return false;
  for (const std::string& reason : *reasons)
    if (reason == "paused" || reason == "offline-report") return false;
  return true;
}

extern "C" bool PrinterIsOnline(const PYM_PRINTER* printer) {
  return printer && pym::api::queue_is_online(printer->queue, printer->address);
}

extern "C" bool PYM_IsOnlineAddress(const char* address) { return PrinterIsOnlineLAN(address); }
