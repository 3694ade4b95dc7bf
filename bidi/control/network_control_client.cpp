/*
 * Runs each request on a connection of its own. Both Request forms let Open check the connector,
 * send the frame and return the stream, then parse the reply from an input stream laid over it.
 * The stream belongs to the call and is released when the call ends, also by an exception.
 */
#include "bidi/control/network_control_client.h"

#include "bidi/communications/exchange_deadline.h"
#include "bidi/communications/stream_buf.h"
#include "bidi/error.h"

namespace ZrBidi {

NetworkControlClient::NetworkControlClient(std::unique_ptr<communications::Connector> connector)
    : connector_(std::move(connector)) {}

std::unique_ptr<communications::Stream> NetworkControlClient::Open(const control::Request& request) {
  if (!connector_->IsConnected()) throw Error::PrinterNotConnected();
  if (connector_->Interface() != communications::kNetworkInterface) throw Error::UnsupportedPrinter();
  std::unique_ptr<communications::Stream> stream = connector_->OpenNetwork(kControlPort);
  const Bytes frame = request.Serialize();
  stream->SetDeadline(communications::DeadlineFromNow());
  if (!stream->SendData(frame.data(), frame.size())) throw Error::CommunicationError();
  // The reply gets a fresh deadline, so time spent on sending is not taken from it.
  stream->SetDeadline(communications::DeadlineFromNow());
  return stream;
}

control::Response NetworkControlClient::Request(const control::Request& request) {
  const auto stream = Open(request);
  communications::BasicInputStream<char> in(stream.get(), communications::kNetworkReceiveBuffer);
  return control::Response::Parse(in);
}

void NetworkControlClient::Request(const control::Request& request, const control::ResponsePieceCallback& onPiece) {
  const auto stream = Open(request);
  communications::BasicInputStream<char> in(stream.get(), communications::kNetworkReceiveBuffer);
  // The parts log is long by nature and announces no size: its deadline grows with what
  // arrived.
  communications::LogDeadline deadline;
  // The piece is delivered before the deadline is set anew, so time spent in onPiece comes before
  // the new setting. The closing call with length 0 passes through here too.
  control::Response::Parse(in, [&](std::uint32_t id, const std::uint8_t* data, std::size_t length) {
    onPiece(id, data, length);
    stream->SetDeadline(deadline.Received(length));
  });
}

}  // namespace ZrBidi
