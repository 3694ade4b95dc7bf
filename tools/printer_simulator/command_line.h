#pragma once
// The printer simulator's command line: where it listens, what it answers and which
// fault it shows, parsed into the options and answers of its C++ interface.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/printer_simulator/printer_simulator.h"

namespace pym::simulator {

struct SimulatorAnswers {
  std::map<std::uint16_t, std::uint32_t> resultCodes;  // print-port request id -> result word
  std::optional<std::string> serialNumber;
  std::optional<std::uint32_t> firmwareVersion;
  std::vector<std::pair<std::size_t, std::uint64_t>> inkRemaining;  // supply, amount
  std::optional<std::size_t> logSize;
  std::optional<std::string> modelCode;
  std::optional<std::uint32_t> ipAssignment;
  std::optional<std::uint32_t> ipAddress, netmask, gateway;
  std::optional<std::int8_t> storedPosition;
  std::optional<std::uint8_t> vRating;
};

struct CommandLine {
  SimulatorOptions options;
  SimulatorAnswers answers;
  bool help = false;
  bool logRequests = false;  // a line per request on standard output
  std::string error;  // not empty: the arguments were refused, and why
};

// argv without the program name.
CommandLine parse_command_line(const std::vector<std::string>& arguments);
std::string usage_text();

// Applies what the options cannot carry to a running simulator.
void apply_answers(PrinterSimulator& printer, const SimulatorAnswers& answers);

}  // namespace pym::simulator
