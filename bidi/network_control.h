#pragma once
// Status, ink and parts-log queries over a network printer's control port: one request,
// one reply, a fresh connection per call. A USB printer is refused with 1002.
#include <cstdint>
#include <string>

#include "bidi/bidi.h"
#include "bidi/printer.h"
#include "bidi/pym4_job.h"

namespace ZrBidi {

class NetworkControl {
 public:
  explicit NetworkControl(const Printer& printer) : printer_(printer) {}

  std::string FetchRealtimeStatus() const;
  std::string FetchRealtimeStatusEx() const;
  std::string FetchRealtimeStatusPym6() const;
  std::string FetchLiveStatus() const;
  std::string FetchLiveStatusPym6() const;
  Bytes FetchRealtimeStatusRaw() const;
  Bytes FetchRealtimeStatusExRaw() const;
  Bytes FetchRealtimeStatusPym6Raw() const;
  std::string FetchPartsLog(const TimePoint& since, std::uint32_t value, const LogSink& sink);
  std::string FetchInkCartridgeStatus();

 private:
  const Printer& printer_;
};

}  // namespace ZrBidi
