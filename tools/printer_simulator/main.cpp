// Runs a simulated printer on a loopback address until interrupted, for trying the
// maintenance tools and the applications by hand (see README.md beside this file).
#include <csignal>
#include <iostream>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/program_options.h"
#include "tools/printer_simulator/command_line.h"

namespace {

// A signal handler may portably write little more than an object of this type, so the handler just
// sets it and main does the stopping.
volatile std::sig_atomic_t stopping = 0;
void stop(int) { stopping = 1; }

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = pym::answer_version(argc, argv, "printer_simulator")) return *status;
  const pym::simulator::CommandLine line =
      pym::simulator::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.error.empty()) {
    std::cerr << "printer_simulator: " << line.error << "\n" << pym::simulator::usage_text();
    return 2;
  }
  if (line.help) {
    std::cout << pym::simulator::usage_text();
    return 0;
  }
  pym::simulator::SimulatorOptions options = line.options;
  // Declared before the printer, so it is destroyed after the printer's destructor has joined the
  // threads that lock it.
  std::mutex output;  // the ports' threads write lines of their own
  options.onRawJob = [&output](std::size_t index, const pym::simulator::RawJob& job) {
    std::lock_guard guard(output);
    std::cout << "raw job " << index + 1 << ": " << job.size() << " bytes" << std::endl;
  };
  if (line.logRequests)
    options.onRequest = [&output](const std::string& text) {
      std::lock_guard guard(output);
      std::cout << text << std::endl;
    };
  try {
    // Installed before the printer starts, so a signal during start-up ends the wait loop at once
    // and the printer is still torn down by its destructor.
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    pym::simulator::PrinterSimulator printer(options);
    pym::simulator::apply_answers(printer, line.answers);
    std::cout << "printer simulator on " << printer.address() << ": print port " << options.jobPort
              << ", control port " << options.controlPort << ", raw job port " << printer.raw_jobs().port()
              << ", SNMP host text " << printer.snmp_host() << std::endl;
    while (!stopping) pause();
  } catch (const std::exception& error) {
    // Reached for instance when no address can be bound or the given one is not loopback. Exit
    // status 1 means the simulator failed, 2 that the arguments were refused.
    std::cerr << "printer_simulator: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
