#pragma once
// A printer simulator behind a print queue of the test's own, chosen as the sheet's
// printer, so that sheet operations reach it by queue name as they would a real one.
#include <cstdint>
#include <string>
#include <vector>

#include "bidi/pym4_job.h"
#include "maintenance/wizard/sheet_state.h"
#include "platform/print_queues.h"
#include "tools/printer_simulator/printer_simulator.h"
#include "eeprom_reply.h"

namespace pymtest {

inline constexpr char kSimQueue[] = "ZR_PYM6SP_Sim";

inline pym::platform::PrintQueue SimQueue(const std::string& name, const std::string& uri) {
  pym::platform::PrintQueue queue;
  queue.name = name;
  queue.options["device-uri"] = uri;
  queue.options["printer-make-and-model"] = "Tessary PYM-6 Extra Colors ORGR";
  return queue;
}

struct SimulatedPrinter {
  SimulatedPrinter() : queues({SimQueue(kSimQueue, "socket://" + sim.address())}) {
    pym::wizard::sheet_state::resetForTesting();
    pym::wizard::sheet_state::setPrinter(std::string(kSimQueue));
  }
  ~SimulatedPrinter() { pym::wizard::sheet_state::resetForTesting(); }

  // The request command of the last control job (the one after maintenance mode).
  const ZrBidi::Command* lastCommand() {
    jobs = sim.received_jobs();
    if (jobs.empty() || jobs.back().commands.empty()) return nullptr;
    return &jobs.back().commands.back();
  }

  pym::simulator::PrinterSimulator sim;
  pym::platform::ScopedPrintQueues queues;
  std::vector<ZrBidi::Pym4Job> jobs;
};

}  // namespace pymtest
