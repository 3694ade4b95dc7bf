// Runs a simulated printer on a loopback address until interrupted, for trying the
// maintenance tools by hand:
//   printer_simulator [--address 127.0.0.2] [--snmp-port 161] [--device-id TEXT]
// SNMP on UDP 161 needs root; with another port, give the tools the host text
// "127.0.0.2:PORT" for the device-ID query.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <unistd.h>
#include <string_view>

#include "tools/printer_simulator/printer_simulator.h"

namespace {

volatile std::sig_atomic_t stopping = 0;
void stop(int) { stopping = 1; }

int usage() {
  std::cerr << "usage: printer_simulator [--address 127.0.0.X] [--snmp-port N] [--device-id TEXT]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  pym::simulator::SimulatorOptions options;
  options.address = "127.0.0.2";
  options.reuseAddress = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) return usage();
    const char* value = argv[++i];
    if (flag == "--address") options.address = value;
    else if (flag == "--snmp-port") options.snmpPort = static_cast<std::uint16_t>(std::atoi(value));
    else if (flag == "--device-id") options.deviceId = value;
    else return usage();
  }
  options.onRawJob = [](std::size_t index, const pym::simulator::RawJob& job) {
    std::cout << "raw job " << index + 1 << ": " << job.size() << " bytes" << std::endl;
  };
  try {
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    pym::simulator::PrinterSimulator printer(options);
    std::cout << "printer simulator on " << printer.address() << ": print port " << options.jobPort
              << ", control port " << options.controlPort
              << ", raw job port " << printer.raw_jobs().port() << ", SNMP host text " << printer.snmp_host() << std::endl;
    while (!stopping) pause();
  } catch (const std::exception& error) {
    std::cerr << "printer_simulator: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
