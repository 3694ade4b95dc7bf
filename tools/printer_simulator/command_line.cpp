/*
 * Turns the simulator's command line into a CommandLine value and carries the chosen answers over
 * to the printer. Fault and layout names live in constexpr tables that serve both the parser and
 * the usage text, so the two stay in step. parse_command_line walks the arguments once, converts
 * values with small helpers that report bad text as an empty optional, and stops at the first
 * error by returning it inside the result. apply_answers is a separate step that calls a setter
 * only when a value for it was given.
 */
#include "tools/printer_simulator/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

namespace pym::simulator {
namespace {

// One row of a name table. Despite its name, Fault can be another kind of value: reply layouts and
// the IP assignment use it too.
template <typename Fault>
struct FaultName {
  std::string_view name;
  Fault fault;
};

// The array size must equal the number of rows: a larger one would compile and leave rows with an
// empty name, which an empty value on the command line would match.
constexpr std::array<FaultName<JobFault>, 10> kJobFaults{{
    {"none", JobFault::None},
    {"other-job-id", JobFault::OtherJobIdFirst},
    {"stray-bytes", JobFault::StrayBytesBeforeEnvelope},
    {"truncated", JobFault::TruncatedPayload},
    {"early-close", JobFault::EarlyClose},
    {"refused", JobFault::RefusedPort},
    {"silence", JobFault::Silence},
    {"damaged-job", JobFault::DamagedJobFirst},
    {"trickle", JobFault::Trickle},
    {"flood", JobFault::Flood},
}};

// Kept apart from the job faults because a shared word leads to a different enumerator:
// stray-bytes comes before the envelope there and before the frame here.
constexpr std::array<FaultName<ControlFault>, 9> kControlFaults{{
    {"none", ControlFault::None},
    {"stray-bytes", ControlFault::StrayBytesBeforeFrame},
    {"truncated", ControlFault::TruncatedPayload},
    {"early-close", ControlFault::EarlyClose},
    {"refused", ControlFault::RefusedPort},
    {"silence", ControlFault::Silence},
    {"wrong-reply-id", ControlFault::WrongReplyId},
    {"trickle", ControlFault::Trickle},
    {"flood", ControlFault::Flood},
}};

constexpr std::array<FaultName<ReplyLayout>, 3> kLayouts{{
    {"one-job", ReplyLayout::OneJob},
    {"job-per-command", ReplyLayout::JobPerCommand},
    {"jobs-in-one-envelope", ReplyLayout::JobsInOneEnvelope},
}};

// The position is the supply number handed to set_ink_remaining, so the order matters: white34 is
// supply 5.
constexpr std::array<std::string_view, kInkSupplies> kSupplies{"black", "yellow", "cyan", "magenta", "white12",
                                                               "white34"};

// Flags that take the next argument as their value. A new one needs an entry here and a branch in
// parse_command_line: without the entry it is refused as unknown, without the branch its value is
// consumed to no effect.
constexpr std::array<std::string_view, 23> kValuedFlags{
    "--address",      "--snmp-port",     "--raw-port",    "--model",       "--device-id",  "--serial",
    "--firmware-version", "--ink",       "--log-size",    "--result-code", "--layout",     "--job-fault",
    "--control-fault", "--trickle-ms",   "--trickle-bytes", "--flood-bytes", "--model-code", "--ip-assignment",
    "--ip-address",   "--netmask",       "--gateway",     "--stored-position", "--v-rating"};

constexpr std::array<FaultName<std::uint32_t>, 2> kAssignments{{{"manual", 0}, {"automatic", 1}}};

// "A.B.C.D", each part 0 to 255.
std::optional<std::uint32_t> ipv4(std::string_view text) {
  std::uint32_t address = 0;
  for (int part = 0; part < 4; ++part) {
    // The fourth part takes all the text that is left, so a further dot, as in 1.2.3.4.5, stops
    // from_chars early and is refused.
    const std::size_t dot = part < 3 ? text.find('.') : text.size();
    // Refuses a missing dot, an empty part and a part longer than three characters.
    if (dot == std::string_view::npos || dot == 0 || dot > 3) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + dot, value);
    if (error != std::errc() || end != text.data() + dot || value > 255) return std::nullopt;
    address = (address << 8) | value;
    // After the last part there is no dot to skip; the minimum keeps remove_prefix within the
    // text.
    text.remove_prefix(std::min(dot + 1, text.size()));
  }
  return address;
}

// The match is exact, including upper and lower case; no match gives nullopt, which the parser
// reports as a bad value.
template <typename Fault, std::size_t N>
std::optional<Fault> find_name(const std::array<FaultName<Fault>, N>& names, std::string_view name) {
  for (const auto& entry : names)
    if (entry.name == name) return entry.fault;
  return std::nullopt;
}

template <typename Fault, std::size_t N>
std::string list_names(const std::array<FaultName<Fault>, N>& names) {
  std::string list;
  for (const auto& entry : names) list += (list.empty() ? "" : ", ") + std::string(entry.name);
  return list;
}

// Decimal, or hexadecimal after "0x"; the whole text must be the number.
template <typename T>
std::optional<T> number(std::string_view text) {
  int base = 10;
  // from_chars does not accept the prefix itself, so it is cut off and the base set instead.
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  T value{};
  // The type sets the range, since from_chars reports a value that does not fit: "300" fails as
  // uint8_t and "70000" as uint16_t. A minus sign is accepted only for signed types, and leading
  // blanks or a plus sign are not.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "KEY=VALUE"
std::optional<std::pair<std::string_view, std::string_view>> assignment(std::string_view text) {
  // Splits at the first equals sign, so a later one stays in the value. Both halves are views into
  // the given text and must not outlive it.
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return std::pair(text.substr(0, equals), text.substr(equals + 1));
}

std::string device_id_of_model(std::string_view model) {
  return "MFG:Tessary;MDL:" + std::string(model) + ";CMD:PYM4;CLS:PRINTER;";
}

}  // namespace

// Names of supplies, layouts and faults come from the tables, so a new row shows up here by
// itself. Defaults and ranges written out as plain text have to be kept in step by hand.
std::string usage_text() {
  return "usage: printer_simulator [options]\n"
         "A simulated printer on a loopback address: print port TCP 48000, control port\n"
         "TCP 48001, SNMP device ID on UDP 161 (another port without root), raw print\n"
         "jobs as a socket queue sends them on TCP 9100 (one line per job). Runs until\n"
         "interrupted.\n"
         "\n"
         "Where it listens:\n"
         "  --address 127.0.0.X      loopback address (default 127.0.0.2)\n"
         "  --snmp-port N            UDP port of the SNMP agent (default 161)\n"
         "  --raw-port N             TCP port of raw print jobs (default 9100)\n"
         "What it is:\n"
         "  --model MDL              the device ID's model (default ZR-PYM6SP)\n"
         "  --device-id TEXT         the whole IEEE 1284 device ID\n"
         "  --no-device-id           answer the device ID with noSuchObject\n"
         "What it answers:\n"
         "  --model-code TEXT        the 18-digit code (default " +
         std::string(kSimulatedDigits) +
         ",\n"
         "                           a model the firmware updater supports)\n"
         "  --serial TEXT            serial number (default " +
         std::string(kSimulatedSerial) +
         ")\n"
         "  --firmware-version N     version word of every firmware part (default 0x01000001,\n"
         "                           1.00.0001); a firmware update sets its parts' versions\n"
         "  --ip-assignment NAME     manual (default) or automatic\n"
         "  --ip-address A.B.C.D     the stored address (default 192.168.0.50)\n"
         "  --netmask A.B.C.D        the stored mask (default 255.255.255.0)\n"
         "  --gateway A.B.C.D        the stored gateway (default 192.168.0.1)\n"
         "  --stored-position N      stored print positions, -128 to 127 (default 0)\n"
         "  --v-rating N             V-rating of every head, 0 to 17 (default 9)\n"
         "  --ink SUPPLY=N           ink left in a supply: " +
         [] {
           // kSupplies holds bare names instead of FaultName rows, so list_names cannot take it.
           std::string list;
           for (std::string_view supply : kSupplies) list += (list.empty() ? "" : ", ") + std::string(supply);
           return list;
         }() +
         "\n"
         "  --log-size N             bytes of the printer log and the parts log\n"
         "  --result-code REQ=CODE   result word of a print-port request (e.g. 0x23=0x2001)\n"
         "  --layout NAME            reply jobs: " +
         list_names(kLayouts) +
         "\n"
         "Faults:\n"
         "  --job-fault NAME         print port: " +
         list_names(kJobFaults) +
         "\n"
         "  --control-fault NAME     control port: " +
         list_names(kControlFaults) +
         "\n"
         "  --trickle-ms N           pause between the steps of a trickle (default 100)\n"
         "  --trickle-bytes N        bytes sent at each step (default 1)\n"
         "  --flood-bytes N          bytes sent after a flood's header (default 64 MiB)\n"
         "  --log-requests           print a line per request: job id, then each command's\n"
         "                           id and payload in hex\n"
         "  --help                   this text\n"
         "Numbers are decimal or 0x-hexadecimal.\n";
}

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
  CommandLine line;
  line.options.address = "127.0.0.2";
  line.options.reuseAddress = true;
  // Returns a copy of the result so far, so options read before the error are still in it; the
  // error text is what marks the refusal.
  const auto refuse = [&line](std::string text) {
    line.error = std::move(text);
    return line;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view flag = arguments[i];
    // Parsing goes on after the help flag, so a result can carry both help and an error from a
    // later argument.
    if (flag == "--help" || flag == "-h") {
      line.help = true;
      continue;
    }
    // This flag, --model and --device-id all change the same field, so the last one given wins.
    if (flag == "--no-device-id") {
      line.options.deviceId.reset();
      continue;
    }
    if (flag == "--log-requests") {
      line.logRequests = true;
      continue;
    }
    // Checked before the value is looked for, so an unknown flag at the end is reported as unknown
    // and not as lacking a value.
    if (std::find(kValuedFlags.begin(), kValuedFlags.end(), flag) == kValuedFlags.end())
      return refuse("unknown option " + std::string(flag));
    if (i + 1 >= arguments.size()) return refuse(std::string(flag) + " needs a value");
    // Advancing i consumes the value, whatever it looks like: in "--serial --help" the serial
    // number becomes "--help".
    const std::string_view value = arguments[++i];
    const auto bad = [&] { return refuse("bad value for " + std::string(flag) + ": " + std::string(value)); };
    if (flag == "--address") {
      line.options.address = value;
    } else if (flag == "--snmp-port") {
      const auto port = number<std::uint16_t>(value);
      if (!port) return bad();
      line.options.snmpPort = *port;
    } else if (flag == "--raw-port") {
      const auto port = number<std::uint16_t>(value);
      if (!port) return bad();
      line.options.rawPort = *port;
    } else if (flag == "--model") {
      line.options.deviceId = device_id_of_model(value);
    } else if (flag == "--device-id") {
      line.options.deviceId = std::string(value);
    } else if (flag == "--serial") {
      line.answers.serialNumber = std::string(value);
    } else if (flag == "--firmware-version") {
      const auto version = number<std::uint32_t>(value);
      if (!version) return bad();
      line.answers.firmwareVersion = *version;
    } else if (flag == "--ink") {
      const auto parts = assignment(value);
      if (!parts) return bad();
      std::optional<std::size_t> supply;
      for (std::size_t s = 0; s < kSupplies.size(); ++s)
        if (kSupplies[s] == parts->first) supply = s;
      // Unlike most options, a repeated --ink adds another pair: "--ink black=100 --ink cyan=0x10"
      // stores (0, 100) and (2, 16). An unknown supply and a bad amount are refused alike.
      const auto remain = number<std::uint64_t>(parts->second);
      if (!supply || !remain) return bad();
      line.answers.inkRemaining.emplace_back(*supply, *remain);
    } else if (flag == "--log-size") {
      const auto size = number<std::size_t>(value);
      if (!size) return bad();
      line.answers.logSize = *size;
    } else if (flag == "--result-code") {
      const auto parts = assignment(value);
      // Without an equals sign both numbers become nullopt, so the one test below covers every way
      // the value can be wrong. For 0x23=0x2001, request 0x23 gets code 0x2001.
      const auto request = parts ? number<std::uint16_t>(parts->first) : std::nullopt;
      const auto code = parts ? number<std::uint32_t>(parts->second) : std::nullopt;
      if (!request || !code) return bad();
      line.answers.resultCodes[*request] = *code;
    } else if (flag == "--layout") {
      const auto layout = find_name(kLayouts, value);
      if (!layout) return bad();
      line.options.layout = *layout;
    } else if (flag == "--job-fault") {
      const auto fault = find_name(kJobFaults, value);
      if (!fault) return bad();
      line.options.jobFault = *fault;
    } else if (flag == "--control-fault") {
      const auto fault = find_name(kControlFaults, value);
      if (!fault) return bad();
      line.options.controlFault = *fault;
    } else if (flag == "--model-code") {
      line.answers.modelCode = std::string(value);
    } else if (flag == "--ip-assignment") {
      const auto assignment = find_name(kAssignments, value);
      if (!assignment) return bad();
      line.answers.ipAssignment = *assignment;
    } else if (flag == "--ip-address" || flag == "--netmask" || flag == "--gateway") {
      // The three flags share one check, and the conditional expression below then selects the
      // field to assign.
      const auto address = ipv4(value);
      if (!address) return bad();
      (flag == "--ip-address" ? line.answers.ipAddress
       : flag == "--netmask"  ? line.answers.netmask
                              : line.answers.gateway) = *address;
    } else if (flag == "--stored-position") {
      // The signed 8-bit type alone enforces -128 to 127; 0xFF is refused as 255 and not read as
      // -1.
      const auto position = number<std::int8_t>(value);
      if (!position) return bad();
      line.answers.storedPosition = *position;
    } else if (flag == "--v-rating") {
      const auto rating = number<std::uint8_t>(value);
      // uint8_t would let values up to 255 through, so the upper limit of 17 needs its own test.
      if (!rating || *rating > 17) return bad();
      line.answers.vRating = *rating;
    } else if (flag == "--trickle-ms") {
      const auto interval = number<unsigned>(value);
      // Keeps the pause within the range of int, although the unsigned type could hold about twice
      // as much.
      if (!interval || *interval > static_cast<unsigned>(std::numeric_limits<int>::max())) return bad();
      line.options.trickleInterval = std::chrono::milliseconds(*interval);
    } else if (flag == "--trickle-bytes") {
      const auto bytes = number<std::size_t>(value);
      // A step must send at least one byte, so 0 is refused here, while --flood-bytes accepts it.
      if (!bytes || *bytes == 0) return bad();
      line.options.trickleBytes = *bytes;
    } else if (flag == "--flood-bytes") {
      const auto bytes = number<std::size_t>(value);
      if (!bytes) return bad();
      line.options.floodBytes = *bytes;
    }
  }
  return line;
}

// An answer that was not given is skipped, which leaves the printer's own value as it is.
void apply_answers(PrinterSimulator& printer, const SimulatorAnswers& answers) {
  if (answers.logSize) printer.set_log_size(*answers.logSize);
  if (answers.serialNumber) printer.set_serial_number(*answers.serialNumber);
  if (answers.firmwareVersion) printer.set_firmware_version(*answers.firmwareVersion);
  // Pairs are applied in command-line order, so for a supply named twice the later amount is set
  // last.
  for (const auto& [supply, remain] : answers.inkRemaining) printer.set_ink_remaining(supply, remain);
  for (const auto& [request, code] : answers.resultCodes) printer.set_result_code(request, code);
  if (answers.modelCode) printer.set_model_code(*answers.modelCode);
  if (answers.ipAssignment) printer.set_ip_assignment(*answers.ipAssignment);
  // The setter takes all three addresses at once, so those not given are filled from the simulated
  // defaults: with --gateway alone, the address and mask passed are kSimulatedAddress and
  // kSimulatedMask. Calling this on a printer with other addresses would therefore replace them
  // too.
  if (answers.ipAddress || answers.netmask || answers.gateway)
    printer.set_network_addresses(answers.ipAddress.value_or(kSimulatedAddress), answers.netmask.value_or(kSimulatedMask),
                                  answers.gateway.value_or(kSimulatedGateway));
  if (answers.storedPosition) printer.set_stored_positions(*answers.storedPosition);
  if (answers.vRating) printer.set_v_ratings(*answers.vRating);
}

}  // namespace pym::simulator
