#pragma once
// A simulated printer on one loopback address: the print port (TCP 48000, jobs in the
// "@@" envelope), the control port (TCP 48001) and the SNMP device ID (UDP 161), with
// faults to inject. Traffic stays on loopback; each test takes its own address.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bidi/pym4_job.h"
#include "tools/printer_simulator/eeprom_store.h"
#include "tools/printer_simulator/raw_job_port.h"
#include "tools/printer_simulator/reply_table.h"

namespace pym::simulator {

enum class JobFault {
  None,
  OtherJobIdFirst,           // a reply job of another job id comes first
  StrayBytesBeforeEnvelope,  // bytes before the reply's "@@"
  TruncatedPayload,          // the reply is cut inside its payload, then the connection closes
  EarlyClose,                // the request is read, then the connection closes
  RefusedPort,               // the port is held but refuses connections
  Silence,                   // the request is read and never answered
  DamagedJobFirst,           // an envelope with a damaged job comes first
  Trickle,                   // the reply comes one byte per trickle interval
  Flood,                     // an envelope announcing 0xFFFFFFFF bytes, then flood bytes of zeros
};

enum class ControlFault {
  None,
  StrayBytesBeforeFrame,
  TruncatedPayload,
  EarlyClose,
  RefusedPort,
  Silence,
  WrongReplyId,
  Trickle,  // the reply comes one byte per trickle interval
  Flood,    // a frame announcing 0xFFFFFFFF bytes, then flood bytes of zeros
};

enum class ReplyLayout {
  OneJob,             // every reply command in one job
  JobPerCommand,      // one job, in its own envelope, per reply command
  JobsInOneEnvelope,  // one job per reply command, all in one envelope
};

inline constexpr char kDefaultDeviceId[] = "MFG:Tessary;MDL:ZR-PYM6SP;CMD:PYM4;CLS:PRINTER;";

// Gets a line of request_log.h for each request job and control frame, as it arrives.
using RequestLogger = std::function<void(const std::string& line)>;

struct SimulatorOptions {
  std::string address;  // empty: the first free address from 127.0.0.2 on
  std::uint16_t jobPort = 48000;
  std::uint16_t controlPort = 48001;
  std::uint16_t rawPort = 9100;  // print jobs; one of the kernel's when it cannot be had
  RawJobListener onRawJob;       // called as each raw job ends
  RequestLogger onRequest;       // none: requests are only recorded
  std::uint16_t snmpPort = 161;  // a free port instead when 161 cannot be bound (no root)
  bool reuseAddress = false;     // for a simulator started by hand, restarted at once
  std::string community = "public";
  std::optional<std::string> deviceId = std::string(kDefaultDeviceId);  // none: noSuchObject
  JobFault jobFault = JobFault::None;
  ControlFault controlFault = ControlFault::None;
  ReplyLayout layout = ReplyLayout::OneJob;
  std::chrono::milliseconds trickleInterval{100};
  std::size_t trickleBytes = 1;  // sent at each step of a trickle
  std::size_t floodBytes = 64u << 20;  // then the connection closes
};

struct ControlRequestRecord {
  std::uint16_t identifier = 0;
  Bytes payload;
};

class PrinterSimulator {
 public:
  explicit PrinterSimulator(SimulatorOptions options = {});
  ~PrinterSimulator();
  PrinterSimulator(const PrinterSimulator&) = delete;
  PrinterSimulator& operator=(const PrinterSimulator&) = delete;

  const std::string& address() const { return address_; }
  // The host text that reaches the SNMP agent: the address, with ":port" off UDP 161.
  std::string snmp_host() const;
  bool snmp_on_standard_port() const { return snmpPort_ == 161; }

  void set_reply(std::uint16_t requestId, CommandReply reply);
  void set_result_code(std::uint16_t requestId, std::uint32_t code);
  void set_control_reply(std::uint16_t requestId, Bytes payload);
  void set_job_fault(JobFault fault);
  void set_control_fault(ControlFault fault);
  void set_layout(ReplyLayout layout);
  void set_device_id(std::optional<std::string> deviceId);
  // The answers of reply_table.h, on this printer.
  void set_serial_number(std::string_view serial);
  void set_firmware_version(std::uint32_t version);
  void set_ink_remaining(std::size_t supply, std::uint64_t remain);
  void set_log_size(std::size_t bytes);
  void set_model_code(std::string_view code);
  void set_ip_assignment(std::uint32_t assignment);
  // The EEPROM as load requests read it; store requests change it as a printer would.
  void set_eeprom_block(std::uint32_t blockId, Bytes data);
  void set_network_addresses(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway);
  void set_stored_positions(std::int8_t position);
  void set_v_ratings(std::uint8_t rating);

  std::vector<ZrBidi::Pym4Job> received_jobs() const;
  std::vector<ControlRequestRecord> received_control_requests() const;
  std::size_t snmp_requests() const;
  const RawJobPort& raw_jobs() const { return *raw_; }
  // Bytes of flood the clients took before they hung up, over all connections.
  std::size_t flood_bytes_sent() const { return floodSent_.load(); }

 private:
  struct Sockets;
  void ServeJobs();
  void ServeControl();
  void ServeSnmp();
  void HandleJobConnection(int fd);
  void HandleControlConnection(int fd);
  bool WaitReadable(int fd) const;
  bool ReadExactly(int fd, std::uint8_t* data, std::size_t length) const;
  void WaitForClose(int fd) const;
  // False once the simulator stops.
  bool Pause(std::chrono::milliseconds interval) const;
  void SendTrickling(int fd, const Bytes& bytes) const;
  void SendFlood(int fd, Bytes header) const;
  std::vector<Bytes> JobReplies(const ZrBidi::Pym4Job& request);
  // Under the lock: what a request changes in the printer (stored blocks, settings,
  // firmware versions), then the reply commands it gets.
  void Answer(const ZrBidi::Command& command, std::vector<ZrBidi::Command>& replies);
  bool Accepted(std::uint16_t requestId) const;

  mutable std::mutex lock_;
  SimulatorOptions options_;
  const RequestLogger onRequest_;  // read by the ports' threads without the lock
  ReplyTable replies_;
  ControlReplyTable controlReplies_;
  EepromBlocks eeprom_;
  // Load requests are answered from eeprom_ until a test sets their reply itself.
  bool eepromFromStore_ = true;
  std::uint32_t eepromResult_ = 0;
  std::vector<ZrBidi::Pym4Job> jobs_;
  std::vector<ControlRequestRecord> controlRequests_;
  std::size_t snmpRequests_ = 0;
  mutable std::atomic<std::size_t> floodSent_{0};

  std::string address_;
  std::uint16_t snmpPort_ = 0;
  std::unique_ptr<Sockets> sockets_;
  std::unique_ptr<RawJobPort> raw_;
  std::vector<std::thread> threads_;
};

}  // namespace pym::simulator
