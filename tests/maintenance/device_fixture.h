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

namespace pymtest {

inline constexpr char kSimQueue[] = "ZR_PYM6SP_Sim";

// The EEPROM block load as the simulator answers it.
inline constexpr std::uint16_t kLoadEepromRequest = 0x1C;
inline constexpr std::uint16_t kLoadEepromReply = 0x07;

inline void PutBe32(pym::simulator::Bytes& bytes, std::size_t offset, std::uint32_t value) {
  if (bytes.size() < offset + 4) bytes.resize(offset + 4);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// The load reply of a block: header, data, and the sum of the data's big-endian words.
inline pym::simulator::Bytes EepromReply(std::uint32_t blockId, const pym::simulator::Bytes& data) {
  pym::simulator::Bytes reply(20, 0);
  PutBe32(reply, 8, blockId);
  PutBe32(reply, 16, static_cast<std::uint32_t>(data.size()));
  reply.insert(reply.end(), data.begin(), data.end());
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < data.size(); i += 4) {
    std::uint32_t word = 0;
    for (std::size_t j = 0; j < 4; ++j) word = (word << 8) | (i + j < data.size() ? data[i + j] : 0);
    sum += word;
  }
  PutBe32(reply, reply.size(), sum);
  return reply;
}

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
