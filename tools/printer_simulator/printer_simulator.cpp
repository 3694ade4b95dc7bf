/*
 * Binds a print port, a control port and an SNMP port on one loopback address and serves each from
 * its own thread. A request is read whole, recorded, answered from the reply tables and the EEPROM
 * blocks, and then framed and sent as the chosen fault demands. The setters and the port threads
 * share that state under one mutex, which is released before anything is sent. An event descriptor
 * that every wait also polls tells the threads to stop, and the destructor joins them.
 */
#include "tools/printer_simulator/printer_simulator.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>

#include "bidi/commands/command_catalogue.h"
#include "bidi/communications/network_connector.h"
#include "bidi/pym4_parse.h"
#include "platform/byte_order.h"
#include "tools/printer_simulator/request_log.h"
#include "tools/printer_simulator/snmp_codec.h"

namespace pym::simulator {
namespace {

constexpr std::size_t kMaxRequestSize = 256u << 20;  // firmware jobs are the largest
// The last index tried, 3999, gives 127.0.15.206.
constexpr int kAddressCandidates = 4000;

// Owns one descriptor and closes it on destruction; -1 stands for none. Moving leaves the source
// at -1, so a descriptor is closed once.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    // The source is emptied before reset runs, so assigning an object to itself keeps its
    // descriptor open.
    reset(std::exchange(other.fd_, -1));
    return *this;
  }
  ~Fd() { reset(); }
  void reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }
  int get() const { return fd_; }

 private:
  int fd_ = -1;
};

sockaddr_in loopback(const std::string& address, std::uint16_t port) {
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_port = htons(port);
  if (inet_pton(AF_INET, address.c_str(), &in.sin_addr) != 1 || (ntohl(in.sin_addr.s_addr) >> 24) != 127)
    throw std::invalid_argument("the printer simulator listens on loopback addresses only: " + address);
  return in;
}

// A bound socket, or -1 with errno set.
Fd bind_socket(int type, const std::string& address, std::uint16_t port, bool reuse) {
  Fd fd(socket(AF_INET, type | SOCK_CLOEXEC, 0));
  if (fd.get() < 0) return fd;
  const int on = 1;
  if (reuse) setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  const sockaddr_in in = loopback(address, port);
  if (bind(fd.get(), reinterpret_cast<const sockaddr*>(&in), sizeof in) != 0) {
    // close may change errno, and the constructor reads it to decide whether SNMP may move to
    // another port.
    const int error = errno;
    fd.reset();
    errno = error;
  }
  return fd;
}

// Asks the kernel for the real port, which is the only way to learn it after binding port 0.
std::uint16_t bound_port(int fd) {
  sockaddr_in in{};
  socklen_t size = sizeof in;
  getsockname(fd, reinterpret_cast<sockaddr*>(&in), &size);
  return ntohs(in.sin_port);
}

// 127.0.0.2, 127.0.0.3, ... 127.0.0.253, 127.0.1.1, ...
std::string candidate(int index) {
  return "127.0." + std::to_string((index + 1) / 253) + "." + std::to_string((index + 1) % 253 + 1);
}

// False when the peer went away.
bool send_all(int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t sent = 0;
  while (sent < size) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error; the default SIGPIPE would
    // end the whole process. A short count is normal, and the loop sends the rest.
    const ssize_t count = send(fd, data + sent, size - sent, MSG_NOSIGNAL);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    sent += static_cast<std::size_t>(count);
  }
  return true;
}

bool send_all(int fd, const Bytes& bytes) { return send_all(fd, bytes.data(), bytes.size()); }

// "@@", a 16-bit identifier and a 32-bit length: both ports' frame head.
Bytes frame_head(std::uint16_t identifier, std::uint32_t length) {
  // Both numbers are big-endian: identifier 0x0102 with length 5 gives 40 40 01 02 00 00 00 05.
  return {'@',
          '@',
          static_cast<std::uint8_t>(identifier >> 8),
          static_cast<std::uint8_t>(identifier),
          static_cast<std::uint8_t>(length >> 24),
          static_cast<std::uint8_t>(length >> 16),
          static_cast<std::uint8_t>(length >> 8),
          static_cast<std::uint8_t>(length)};
}

constexpr std::uint32_t kFloodLength = 0xFFFFFFFF;

namespace catalogue = ZrBidi::commands::catalogue;
constexpr std::uint16_t kLoadEepromRequest = 0x1C;
constexpr std::uint16_t kLoadEepromReply = 0x07;
constexpr std::uint16_t kStoreEepromRequest = 0x17;
constexpr std::size_t kFirmwareKindOffset = 0;     // of a firmware image's header
constexpr std::size_t kFirmwareVersionOffset = 8;
constexpr std::size_t kAddressSetSize = 12;         // address, mask, gateway in network order

using pym::load_be16;
using pym::load_be32;

Bytes envelope(const Bytes& job) { return ZrBidi::SerializeAsPym4NetworkBidi(job); }

// Copies the request's start and end records, so the reply matches them in everything but the job
// id, which must be set in both. The id is a parameter so that a fault can answer under another
// one.
ZrBidi::Pym4Job reply_job(const ZrBidi::Pym4Job& request, std::uint32_t jobId, std::vector<ZrBidi::Command> commands) {
  ZrBidi::Pym4Job job;
  job.start = request.start;
  job.start.jobId = jobId;
  job.end = request.end;
  job.end.jobId = jobId;
  job.commands = std::move(commands);
  return job;
}

}  // namespace

// Defined here so that Fd stays out of the header.
struct PrinterSimulator::Sockets {
  Fd job;
  Fd control;
  Fd snmp;
  Fd stop;
};

PrinterSimulator::PrinterSimulator(SimulatorOptions options)
    : options_(std::move(options)),
      onRequest_(options_.onRequest),
      replies_(default_reply_table()),
      controlReplies_(default_control_replies()),
      eeprom_(default_eeprom_blocks()),
      sockets_(std::make_unique<Sockets>()) {
  // A given address gets one attempt; otherwise candidates are tried in turn.
  const bool pick = options_.address.empty();
  for (int attempt = 0; attempt < (pick ? kAddressCandidates : 1); ++attempt) {
    const std::string address = pick ? candidate(attempt) : options_.address;
    // A `continue` below destroys the sockets bound so far in this round, so a half-taken address
    // is given back before the next one is tried.
    Fd job = bind_socket(SOCK_STREAM, address, options_.jobPort, options_.reuseAddress);
    if (job.get() < 0) continue;
    Fd control = bind_socket(SOCK_STREAM, address, options_.controlPort, options_.reuseAddress);
    if (control.get() < 0) continue;
    Fd snmp = bind_socket(SOCK_DGRAM, address, options_.snmpPort, options_.reuseAddress);
    // This address is ours once both TCP ports are: UDP 161 refused (no root) or held
    // by an agent on every address means a port of the kernel's choosing instead.
    if (snmp.get() < 0 && (errno == EACCES || errno == EADDRINUSE)) snmp = bind_socket(SOCK_DGRAM, address, 0, false);
    if (snmp.get() < 0) continue;
    address_ = address;
    // Read back from the socket because the fallback above may have changed it; snmp_host adds the
    // port when it is not 161.
    snmpPort_ = bound_port(snmp.get());
    sockets_->job = std::move(job);
    sockets_->control = std::move(control);
    sockets_->snmp = std::move(snmp);
    break;
  }
  if (address_.empty()) throw std::runtime_error("printer simulator: no free loopback address");
  // Created before any thread starts: an exception here must not leave running threads behind,
  // since destroying a joinable std::thread ends the process.
  raw_ = std::make_unique<RawJobPort>(address_, options_.rawPort, options_.reuseAddress, options_.onRawJob);
  // A refused port stays bound, so that no other simulator takes the address.
  sockets_->stop.reset(eventfd(0, EFD_CLOEXEC));
  // A bound socket that never listens makes the kernel refuse connections. This is decided once,
  // here, so a later set_job_fault neither opens nor closes the port. Listening before the
  // constructor returns lets a client connect at once and wait in the backlog.
  if (options_.jobFault != JobFault::RefusedPort && listen(sockets_->job.get(), 8) == 0)
    threads_.emplace_back([this] { ServeJobs(); });
  if (options_.controlFault != ControlFault::RefusedPort && listen(sockets_->control.get(), 8) == 0)
    threads_.emplace_back([this] { ServeControl(); });
  threads_.emplace_back([this] { ServeSnmp(); });
}

// The event counter is written but never read back, so it stays readable and wakes every thread,
// whichever wait it is in. The joins must finish before the members the threads use are destroyed.
PrinterSimulator::~PrinterSimulator() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(sockets_->stop.get(), &one, sizeof one);
  for (std::thread& thread : threads_) thread.join();
}

std::string PrinterSimulator::snmp_host() const {
  return snmp_on_standard_port() ? address_ : address_ + ":" + std::to_string(snmpPort_);
}

void PrinterSimulator::set_reply(std::uint16_t requestId, CommandReply reply) {
  std::lock_guard guard(lock_);
  // From here on load requests get this fixed reply whatever block they name. Nothing switches
  // back to the stored blocks.
  if (requestId == kLoadEepromRequest) eepromFromStore_ = false;
  replies_[requestId] = std::move(reply);
}

void PrinterSimulator::set_result_code(std::uint16_t requestId, std::uint32_t code) {
  std::lock_guard guard(lock_);
  // Load replies are built afresh for each request, so the code is kept aside and Answer writes it
  // into each one.
  if (requestId == kLoadEepromRequest && eepromFromStore_) {
    eepromResult_ = code;
    return;
  }
  // Adds an entry when the table has none for this id. The code also goes into the extra replies,
  // so all parts of one answer report the same result.
  CommandReply& reply = replies_[requestId];
  pym::simulator::set_result_code(reply.payload, code);
  for (ExtraReply& more : reply.more) pym::simulator::set_result_code(more.payload, code);
}

// The payload is given without its frame head, which HandleControlConnection adds.
void PrinterSimulator::set_control_reply(std::uint16_t requestId, Bytes payload) {
  std::lock_guard guard(lock_);
  controlReplies_[requestId] = std::move(payload);
}

void PrinterSimulator::set_job_fault(JobFault fault) {
  std::lock_guard guard(lock_);
  options_.jobFault = fault;
}

void PrinterSimulator::set_control_fault(ControlFault fault) {
  std::lock_guard guard(lock_);
  options_.controlFault = fault;
}

void PrinterSimulator::set_layout(ReplyLayout layout) {
  std::lock_guard guard(lock_);
  options_.layout = layout;
}

void PrinterSimulator::set_device_id(std::optional<std::string> deviceId) {
  std::lock_guard guard(lock_);
  options_.deviceId = std::move(deviceId);
}

// Changes the replies of both ports under one lock, so no request sees the new serial number on
// one port and the old one on the other.
void PrinterSimulator::set_serial_number(std::string_view serial) {
  std::lock_guard guard(lock_);
  pym::simulator::set_serial_number(replies_, controlReplies_, serial);
}

void PrinterSimulator::set_firmware_version(std::uint32_t version) {
  std::lock_guard guard(lock_);
  pym::simulator::set_firmware_version(replies_, version);
}

void PrinterSimulator::set_ink_remaining(std::size_t supply, std::uint64_t remain) {
  std::lock_guard guard(lock_);
  pym::simulator::set_ink_remaining(replies_, controlReplies_, supply, remain);
}

void PrinterSimulator::set_log_size(std::size_t bytes) {
  std::lock_guard guard(lock_);
  pym::simulator::set_log_size(replies_, controlReplies_, bytes);
}

void PrinterSimulator::set_model_code(std::string_view code) {
  std::lock_guard guard(lock_);
  pym::simulator::set_model_code(replies_, controlReplies_, code);
}

void PrinterSimulator::set_ip_assignment(std::uint32_t assignment) {
  std::lock_guard guard(lock_);
  pym::simulator::set_ip_assignment(replies_, assignment);
}

// Replaces the block whole, at whatever size is given, unlike the setters below, which patch
// fields and keep the other bytes.
void PrinterSimulator::set_eeprom_block(std::uint32_t blockId, Bytes data) {
  std::lock_guard guard(lock_);
  eeprom_[blockId] = std::move(data);
}

void PrinterSimulator::set_network_addresses(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway) {
  std::lock_guard guard(lock_);
  pym::simulator::set_network_addresses(eeprom_, address, mask, gateway);
}

void PrinterSimulator::set_stored_positions(std::int8_t position) {
  std::lock_guard guard(lock_);
  pym::simulator::set_stored_positions(eeprom_, position);
}

void PrinterSimulator::set_v_ratings(std::uint8_t rating) {
  std::lock_guard guard(lock_);
  pym::simulator::set_v_ratings(eeprom_, rating);
}

// Returns a copy, because the port's thread may append to the list as soon as the lock is
// released.
std::vector<ZrBidi::Pym4Job> PrinterSimulator::received_jobs() const {
  std::lock_guard guard(lock_);
  return jobs_;
}

std::vector<ControlRequestRecord> PrinterSimulator::received_control_requests() const {
  std::lock_guard guard(lock_);
  return controlRequests_;
}

std::size_t PrinterSimulator::snmp_requests() const {
  std::lock_guard guard(lock_);
  return snmpRequests_;
}

// Readable, or false once the simulator stops.
bool PrinterSimulator::WaitReadable(int fd) const {
  std::array<pollfd, 2> entries{{{fd, POLLIN, 0}, {sockets_->stop.get(), POLLIN, 0}}};
  for (;;) {
    const int result = poll(entries.data(), entries.size(), -1);
    if (result < 0 && errno == EINTR) continue;
    // Stopping wins even when data is waiting. Any event on the socket counts as readable, a
    // hang-up or error included, so that the following recv reports it.
    return result > 0 && entries[1].revents == 0 && entries[0].revents != 0;
  }
}

// Waits before every recv so that stopping can interrupt a half-received request. False means the
// peer closed early, an error occurred or the simulator stops; a length of 0 succeeds without
// touching the socket.
bool PrinterSimulator::ReadExactly(int fd, std::uint8_t* data, std::size_t length) const {
  std::size_t got = 0;
  while (got < length) {
    if (!WaitReadable(fd)) return false;
    const ssize_t count = recv(fd, data + got, length - got, 0);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    got += static_cast<std::size_t>(count);
  }
  return true;
}

// Discards what the client still sends until it hangs up, which leaves closing to the client. The
// port's next connection is not accepted before that.
void PrinterSimulator::WaitForClose(int fd) const {
  std::array<std::uint8_t, 4096> sink;
  while (WaitReadable(fd) && recv(fd, sink.data(), sink.size(), 0) > 0) {
  }
}

// Sleeps by polling the stop descriptor alone: a timeout returns 0 and means the interval passed,
// while a stop cuts the sleep short.
bool PrinterSimulator::Pause(std::chrono::milliseconds interval) const {
  pollfd entry{sockets_->stop.get(), POLLIN, 0};
  for (;;) {
    const int result = poll(&entry, 1, static_cast<int>(interval.count()));
    if (result < 0 && errno == EINTR) continue;
    return result == 0;
  }
}

void PrinterSimulator::SendTrickling(int fd, const Bytes& bytes) const {
  std::chrono::milliseconds interval;
  std::size_t step;
  {
    std::lock_guard guard(lock_);
    interval = options_.trickleInterval;
    // A step of 0 would never advance the loop below. With 250 bytes and a step of 100 the pieces
    // are 100, 100 and 50.
    step = std::max<std::size_t>(options_.trickleBytes, 1);
  }
  for (std::size_t at = 0; at < bytes.size(); at += step)
    if (!send_all(fd, bytes.data() + at, std::min(step, bytes.size() - at)) || !Pause(interval)) return;
}

// Returning closes the connection, since the caller owns it and does not wait for the client here.
void PrinterSimulator::SendFlood(int fd, Bytes header) const {
  std::size_t limit;
  {
    std::lock_guard guard(lock_);
    limit = options_.floodBytes;
  }
  if (!send_all(fd, header)) return;
  const Bytes zeros(64 * 1024, 0);
  // A limit of 100000 sends 65536 zeros and then 34464. The header is not counted, and a piece is
  // added to the count once it has been handed over in full.
  for (std::size_t sent = 0; sent < limit; sent += zeros.size()) {
    const std::size_t step = std::min(zeros.size(), limit - sent);
    if (!send_all(fd, zeros.data(), step)) return;
    floodSent_ += step;
  }
}

// Connections are handled one after another on this thread, and later clients wait in the backlog.
// The descriptor closes at the end of each round, so a handler ends a connection just by
// returning.
void PrinterSimulator::ServeJobs() {
  while (WaitReadable(sockets_->job.get())) {
    Fd connection(accept4(sockets_->job.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (connection.get() >= 0) HandleJobConnection(connection.get());
  }
}

void PrinterSimulator::ServeControl() {
  while (WaitReadable(sockets_->control.get())) {
    Fd connection(accept4(sockets_->control.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (connection.get() >= 0) HandleControlConnection(connection.get());
  }
}

// Each element returned is sent on its own, in order. The faults that alter the reply's bytes or
// add a job before it are applied here; those about timing or closing belong to
// HandleJobConnection.
std::vector<Bytes> PrinterSimulator::JobReplies(const ZrBidi::Pym4Job& request) {
  std::vector<ZrBidi::Command> commands;
  JobFault fault;
  ReplyLayout layout;
  {
    std::lock_guard guard(lock_);
    fault = options_.jobFault;
    layout = options_.layout;
    // One lock covers the whole job, so no setter can slip in between its commands. They run in
    // order: a load after a store in the same job returns the new bytes.
    for (const ZrBidi::Command& command : request.commands) Answer(command, commands);
  }
  const std::uint32_t id = request.start.jobId;
  std::vector<Bytes> sends;
  // The reply under the right id still follows, so a client that skips foreign jobs gets its
  // answer.
  if (fault == JobFault::OtherJobIdFirst) sends.push_back(envelope(reply_job(request, id + 1, commands).Serialize()));
  if (fault == JobFault::DamagedJobFirst) {
    Bytes damaged = reply_job(request, id, commands).Serialize();
    // Overwrites the fifth byte counted from each end marker found; the bound i + 5 keeps that
    // byte inside the buffer. The size does not change and the envelope is added afterwards, so
    // the damage is in the job alone.
    for (std::size_t i = 0; i + 5 <= damaged.size(); ++i)
      if (std::equal(std::begin(ZrBidi::kJobEndMagic), std::end(ZrBidi::kJobEndMagic), damaged.begin() + i))
        damaged[i + 4] = '!';
    sends.push_back(envelope(damaged));
  }
  if (layout == ReplyLayout::OneJob) {
    // Sent even when no command produced a reply, as a job without commands.
    sends.push_back(envelope(reply_job(request, id, commands).Serialize()));
  } else if (layout == ReplyLayout::JobPerCommand) {
    for (const ZrBidi::Command& command : commands) sends.push_back(envelope(reply_job(request, id, {command}).Serialize()));
  } else {
    Bytes jobs;
    for (const ZrBidi::Command& command : commands) {
      const Bytes one = reply_job(request, id, {command}).Serialize();
      jobs.insert(jobs.end(), one.begin(), one.end());
    }
    sends.push_back(envelope(jobs));
  }
  // These bytes come before the envelope's head and are not part of the length it announces.
  if (fault == JobFault::StrayBytesBeforeEnvelope) sends.front().insert(sends.front().begin(), {0x00, 0x40, 0x13, 0x37});
  if (fault == JobFault::TruncatedPayload) {
    // Cut inside the first reply command's payload.
    Bytes& last = sends.back();
    const std::size_t cut = ZrBidi::kNetworkBidiHeaderSize + ZrBidi::kJobPreambleSize +
                            ZrBidi::kJobStartRecordSize + ZrBidi::kCommandHeaderSize + 2;
    // The envelope was built before the cut and still announces the full length, so the client
    // waits for bytes that never come. A reply already shorter than the cut stays as it is.
    if (last.size() > cut) last.resize(cut);
  }
  return sends;
}

// A request counts as refused only when its configured reply starts with a non-zero result word.
// No entry, or a payload under 4 bytes, counts as accepted. After set_result_code(id, 5), Answer
// therefore leaves alone the state that depends on that id.
bool PrinterSimulator::Accepted(std::uint16_t requestId) const {
  const auto found = replies_.find(requestId);
  return found == replies_.end() || found->second.payload.size() < 4 || load_be32(found->second.payload.data()) == 0;
}

// Applies the request's effect first and looks up the reply afterwards, so the reply already shows
// the change. The caller must hold the lock, because the tables and blocks are changed here.
void PrinterSimulator::Answer(const ZrBidi::Command& command, std::vector<ZrBidi::Command>& replies) {
  const Bytes& payload = command.payload;
  if (command.id == kLoadEepromRequest && eepromFromStore_) {
    // A payload too short to hold a block id is answered as a request for block 0.
    Bytes reply = eeprom_load_payload(eeprom_, payload.size() >= 4 ? load_be32(payload.data()) : 0);
    // Replaces the result word alone; the block's bytes follow even when the code is not zero.
    put_be32(reply, 0, eepromResult_);
    replies.push_back({kLoadEepromReply, std::move(reply)});
    return;
  }
  if (command.id == kStoreEepromRequest && Accepted(command.id)) {
    eeprom_store(eeprom_, payload);
  } else if (command.id == catalogue::UpdateFirmwarePymCommand.requestId &&
             Accepted(catalogue::ExecuteMaintenanceMode.requestId) && payload.size() >= kFirmwareVersionOffset + 4) {
    // The printer runs the new version after its restart; the updater reads it then.
    pym::simulator::set_component_version(replies_, payload[kFirmwareKindOffset],
                                          load_be32(payload.data() + kFirmwareVersionOffset));
  } else if (command.id == catalogue::UpdateIpAddressConfiguration.requestId && Accepted(command.id) &&
             payload.size() >= 4) {
    pym::simulator::set_ip_assignment(replies_, load_be32(payload.data()));
  } else if (command.id == catalogue::UpdateIpv4Address.requestId && Accepted(command.id) &&
             payload.size() >= kAddressSetSize) {
    // Goes into the EEPROM's network block, so the next load request for it returns the new
    // addresses.
    pym::simulator::set_network_addresses(eeprom_, load_be32(payload.data()), load_be32(payload.data() + 4),
                                          load_be32(payload.data() + 8));
  }
  const auto found = replies_.find(command.id);
  // An unknown or silent request adds no reply command, though any change above has already been
  // made.
  if (found == replies_.end() || found->second.silent) return;
  replies.push_back({found->second.replyId, found->second.payload});
  for (const ExtraReply& more : found->second.more) replies.push_back({more.replyId, more.payload});
}

void PrinterSimulator::HandleJobConnection(int fd) {
  std::array<std::uint8_t, ZrBidi::kNetworkBidiHeaderSize> header{};
  if (!ReadExactly(fd, header.data(), header.size()) || header[0] != '@' || header[1] != '@') return;
  const std::uint32_t length = load_be32(header.data() + 4);
  // Checked before the buffer is allocated, so a header announcing 4 GB costs no memory.
  if (length > kMaxRequestSize) return;
  Bytes job(length);
  if (!ReadExactly(fd, job.data(), job.size())) return;
  const std::vector<ZrBidi::Pym4Job> parsed = ZrBidi::ParsePym4Job(job);
  if (parsed.empty()) return;
  JobFault fault;
  {
    std::lock_guard guard(lock_);
    // Recorded before any fault acts, so requests that are never answered are still listed. Only
    // the first job of an envelope is recorded and answered.
    jobs_.push_back(parsed.front());
    fault = options_.jobFault;
  }
  // Called without the lock, so the logger may call this object's accessors; the mutex is not
  // recursive and would deadlock.
  if (onRequest_) onRequest_(request_log_line(parsed.front()));
  // With EarlyClose, Flood and Silence, JobReplies never runs, so the request is recorded but
  // changes nothing in the printer.
  if (fault == JobFault::EarlyClose) return;
  if (fault == JobFault::Flood) return SendFlood(fd, frame_head(0, kFloodLength));
  if (fault == JobFault::Trickle) {
    // Joined into one buffer so that the trickle runs evenly across envelope borders.
    Bytes all;
    for (const Bytes& bytes : JobReplies(parsed.front())) all.insert(all.end(), bytes.begin(), bytes.end());
    SendTrickling(fd, all);
  } else if (fault != JobFault::Silence) {
    for (const Bytes& bytes : JobReplies(parsed.front())) send_all(fd, bytes);
  }
  // Closing at once is part of this fault: the client meets the end of the connection in the
  // middle of a payload.
  if (fault == JobFault::TruncatedPayload) return;
  WaitForClose(fd);
}

void PrinterSimulator::HandleControlConnection(int fd) {
  std::array<std::uint8_t, 8> header{};
  if (!ReadExactly(fd, header.data(), header.size()) || header[0] != '@' || header[1] != '@') return;
  const std::uint16_t identifier = load_be16(header.data() + 2);
  const std::uint32_t length = load_be32(header.data() + 4);
  if (length > kMaxRequestSize) return;
  Bytes payload(length);
  if (!ReadExactly(fd, payload.data(), payload.size())) return;
  ControlFault fault;
  Bytes reply;
  {
    std::lock_guard guard(lock_);
    controlRequests_.push_back({identifier, payload});
    fault = options_.controlFault;
    const auto found = controlReplies_.find(identifier);
    // An identifier without an entry still gets an answer, with the default payload. The reply is
    // copied so that sending needs no lock.
    reply = found != controlReplies_.end() ? found->second : default_control_payload();
  }
  if (onRequest_) onRequest_(control_log_line(identifier, payload));
  if (fault == ControlFault::EarlyClose) return;
  if (fault == ControlFault::Silence) {
    WaitForClose(fd);
    return;
  }
  // The reply identifier is the request's plus 0x100: 0x0012 is answered as 0x0112, or as 0x0113
  // under WrongReplyId.
  const auto replyId = static_cast<std::uint16_t>(identifier + 0x100 + (fault == ControlFault::WrongReplyId ? 1 : 0));
  if (fault == ControlFault::Flood) return SendFlood(fd, frame_head(replyId, kFloodLength));
  Bytes frame;
  if (fault == ControlFault::StrayBytesBeforeFrame) frame = {0x40, 0x00, 0x13};
  const Bytes head = frame_head(replyId, static_cast<std::uint32_t>(reply.size()));
  frame.insert(frame.end(), head.begin(), head.end());
  frame.insert(frame.end(), reply.begin(), reply.end());
  // Drops half the payload and one byte more, while the head keeps the full length. A 10-byte
  // payload loses 6 bytes and keeps 4; an empty one loses the last byte of the head, so even that
  // frame is incomplete.
  if (fault == ControlFault::TruncatedPayload) frame.resize(frame.size() - reply.size() / 2 - 1);
  if (fault == ControlFault::Trickle)
    SendTrickling(fd, frame);
  else
    send_all(fd, frame);
  if (fault == ControlFault::TruncatedPayload) return;
  WaitForClose(fd);
}

void PrinterSimulator::ServeSnmp() {
  // Encoded once for all requests. If encoding failed, the empty optional would equal no request's
  // OID and the device ID would not be returned.
  const std::optional<Bytes> deviceIdOid = encode_oid(ZrBidi::mac::kDeviceIdOid);
  std::array<std::uint8_t, 2048> datagram;
  while (WaitReadable(sockets_->snmp.get())) {
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t count = recvfrom(sockets_->snmp.get(), datagram.data(), datagram.size(), 0,
                                   reinterpret_cast<sockaddr*>(&from), &size);
    // Skips errors and empty datagrams, which are not counted as requests.
    if (count <= 0) continue;
    const auto request = parse_snmp_get(std::span(datagram).first(static_cast<std::size_t>(count)));
    std::optional<std::string> text;
    {
      std::lock_guard guard(lock_);
      // Counts every non-empty datagram, including those that do not parse or name another
      // community and so get no response.
      ++snmpRequests_;
      if (!request || request->community != options_.community) continue;  // agents ignore other communities
      // The text stays empty for any other OID and when no device ID is set; the response is then
      // built without a value.
      if (request->oid == deviceIdOid) text = options_.deviceId;
    }
    const Bytes response = build_snmp_response(*request, text);
    // Goes back to the sender's address as recvfrom gave it. The result is not checked: a lost
    // response looks to the client like any lost datagram.
    sendto(sockets_->snmp.get(), response.data(), response.size(), 0, reinterpret_cast<const sockaddr*>(&from), size);
  }
}

}  // namespace pym::simulator
