/*
 * Carries a print job request to the printer and gathers its answer. Dispatch checks the
 * connection, picks USB or network from the connector's interface and hands control to the
 * matching RequestVia method. Each of those opens its own stream, sends the serialized job and
 * reads until enough commands have been counted. The vector overloads keep whole reply jobs, while
 * the callback overloads pass data on as it is read and renew the deadline after each item. Only
 * the connector lasts from one request to the next.
 */
#include "bidi/pym_job_client.h"

#include <memory>
#include <stdexcept>

#include "bidi/communications/exchange_deadline.h"
#include "bidi/communications/stream_buf.h"
#include "bidi/communications/transport_exceptions.h"
#include "bidi/error.h"

namespace ZrBidi {
namespace {

using communications::BasicInputStream;
using communications::Stream;

// Sending and then the search for the replies each get the exchange deadline, so a
// printer that trickles bytes cannot hold the caller for longer.
void Send(Stream& stream, const Bytes& bytes) {
  stream.SetDeadline(communications::DeadlineFromNow());
  if (!stream.SendData(bytes.data(), bytes.size())) throw Error::CommunicationError();
  stream.SetDeadline(communications::DeadlineFromNow());
}

// The overloads differ in argument count, so the generic lambda below picks the right one from
// whatever its callback receives: one command, or the three arguments of a piece.
std::size_t BytesOf(const Command& command) { return command.payload.size(); }
std::size_t BytesOf(std::uint32_t, const std::uint8_t*, std::size_t length) { return length; }

// A log is long by nature and announces no size: its deadline grows with what arrived.
template <typename Callback>
Callback RearmingAfterEach(Stream& stream, const Callback& callback) {
  // Shared ownership makes copies of the returned wrapper feed one running deadline. The stream
  // and the callback are captured by reference, so both must outlive the wrapper.
  auto deadline = std::make_shared<communications::LogDeadline>();
  return [&stream, &callback, deadline](const auto&... piece) {
    // The deadline is renewed after the callback returns; if the callback throws, it stays as it
    // was.
    callback(piece...);
    stream.SetDeadline(deadline->Received(BytesOf(piece...)));
  };
}

// Reads replies until the matching commands reach the request's count.
template <typename ReadReplies>
void UntilAnswered(const Pym4RequestJob& job, ReadReplies&& readReplies) {
  // With a required count of 3, replies adding 2, 0 and 1 end the loop after the third. A last
  // reply may overshoot the count, and a count of 0 reads nothing.
  const std::size_t required = job.RequiredResponseCount();
  for (std::size_t answered = 0; answered < required;) answered += readReplies();
}

std::size_t Collect(std::vector<Pym4Job>& into, std::uint32_t jobId, std::vector<Pym4Job> jobs) {
  std::size_t commands = 0;
  for (Pym4Job& reply : jobs) {
    // A reply to another job adds nothing to the count, so the caller goes on reading.
    if (reply.start.jobId != jobId) continue;
    // The commands must be counted before the move below empties the reply.
    commands += reply.commands.size();
    into.push_back(std::move(reply));
  }
  return commands;
}

}  // namespace

// Takes ownership of the connector, which must not be null because the methods dereference it
// directly.
PymJobClient::PymJobClient(std::unique_ptr<communications::Connector> connector) : connector_(std::move(connector)) {}

std::size_t PymJobClient::MaxPacketSize() {
  const std::size_t size = connector_->MaxPacketSize();
  return size != 0 ? size : communications::kDefaultUsbReceiveBuffer;
}

// The return type is deduced, so both calls of the exchange must yield the same type; this lets
// one function serve the vector and the void requests. Exceptions not caught here pass through
// unchanged. The RequestVia methods, when called directly, skip both the connection check and this
// translation.
template <typename Exchange>
auto PymJobClient::Dispatch(Exchange&& exchange) {
  if (!connector_->IsConnected()) throw Error::PrinterNotConnected();
  const int interface = connector_->Interface();
  if (interface == communications::kUsbInterface) {
    try {
      return exchange(true);
    } catch (const communications::UsbPortBusyException&) {
      throw Error::UsbPortBusy();
    } catch (const communications::TimeoutException&) {
      throw Error::Timeout();
    }
  }
  if (interface == communications::kNetworkInterface) {
    try {
      return exchange(false);
    } catch (const communications::TimeoutException&) {
      throw Error::Timeout();
    }
  }
  throw std::domain_error("Invalid protocol type.");
}

std::vector<Pym4Job> PymJobClient::Request(const Pym4RequestJob& job) {
  return Dispatch([&](bool usb) { return usb ? RequestViaUsb(job) : RequestViaPym4NetworkBidi(job); });
}

void PymJobClient::Request(const Pym4RequestJob& job, const CommandCallback& onCommand) {
  Dispatch([&](bool usb) {
    usb ? RequestViaUsb(job, onCommand) : RequestViaPym4NetworkBidi(job, onCommand);
  });
}

void PymJobClient::Request(const Pym4RequestJob& job, const PieceCallback& onPiece) {
  Dispatch([&](bool usb) { usb ? RequestViaUsb(job, onPiece) : RequestViaPym4NetworkBidi(job, onPiece); });
}

std::vector<Pym4Job> PymJobClient::RequestViaUsb(const Pym4RequestJob& job) {
  const std::unique_ptr<Stream> stream = connector_->OpenUsb();
  Send(*stream, job.Serialize());
  // Declared after the stream whose raw pointer it holds, so it is destroyed first.
  BasicInputStream<char> in(stream.get(), MaxPacketSize());
  std::vector<Pym4Job> replies;
  UntilAnswered(job, [&] {
    std::vector<Pym4Job> one;
    // USB parsing yields one job per call, wrapped in a vector because Collect also serves the
    // network path, where one envelope gives a vector of jobs.
    one.push_back(ParsePym4Job(in));
    return Collect(replies, job.start.jobId, std::move(one));
  });
  return replies;
}

void PymJobClient::RequestViaUsb(const Pym4RequestJob& job, const CommandCallback& onCommand) {
  const std::unique_ptr<Stream> stream = connector_->OpenUsb();
  Send(*stream, job.Serialize());
  BasicInputStream<char> in(stream.get(), MaxPacketSize());
  const CommandCallback rearming = RearmingAfterEach(*stream, onCommand);
  UntilAnswered(job, [&] { return WalkPym4Job(job.start.jobId, in, rearming); });
}

void PymJobClient::RequestViaUsb(const Pym4RequestJob& job, const PieceCallback& onPiece) {
  const std::unique_ptr<Stream> stream = connector_->OpenUsb();
  Send(*stream, job.Serialize());
  BasicInputStream<char> in(stream.get(), MaxPacketSize());
  const PieceCallback rearming = RearmingAfterEach(*stream, onPiece);
  UntilAnswered(job, [&] { return WalkPym4Job(job.start.jobId, in, rearming); });
}

std::vector<Pym4Job> PymJobClient::RequestViaPym4NetworkBidi(const Pym4RequestJob& job) {
  const std::unique_ptr<Stream> stream = connector_->OpenNetwork(kPrintPort);
  // The network path sends the same serialized job as USB, but wrapped in an envelope, and its
  // replies are parsed as envelopes too.
  Send(*stream, SerializeAsPym4NetworkBidi(job.Serialize()));
  BasicInputStream<char> in(stream.get(), communications::kNetworkReceiveBuffer);
  std::vector<Pym4Job> replies;
  UntilAnswered(job, [&] { return Collect(replies, job.start.jobId, ParsePym4NetworkBidi(in)); });
  return replies;
}

void PymJobClient::RequestViaPym4NetworkBidi(const Pym4RequestJob& job, const CommandCallback& onCommand) {
  const std::unique_ptr<Stream> stream = connector_->OpenNetwork(kPrintPort);
  Send(*stream, SerializeAsPym4NetworkBidi(job.Serialize()));
  BasicInputStream<char> in(stream.get(), communications::kNetworkReceiveBuffer);
  const CommandCallback rearming = RearmingAfterEach(*stream, onCommand);
  UntilAnswered(job, [&] { return WalkPym4NetworkBidi(job.start.jobId, in, rearming); });
}

void PymJobClient::RequestViaPym4NetworkBidi(const Pym4RequestJob& job, const PieceCallback& onPiece) {
  const std::unique_ptr<Stream> stream = connector_->OpenNetwork(kPrintPort);
  Send(*stream, SerializeAsPym4NetworkBidi(job.Serialize()));
  BasicInputStream<char> in(stream.get(), communications::kNetworkReceiveBuffer);
  const PieceCallback rearming = RearmingAfterEach(*stream, onPiece);
  UntilAnswered(job, [&] { return WalkPym4NetworkBidi(job.start.jobId, in, rearming); });
}

}  // namespace ZrBidi
