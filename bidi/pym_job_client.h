#pragma once
// One exchange with a printer's print port: one request job out, reply jobs in until
// every request command is answered. Transport exceptions become Error codes here.
#include <cstddef>
#include <memory>
#include <vector>

#include "bidi/communications/connector.h"
#include "bidi/pym4_job.h"
#include "bidi/pym4_parse.h"

namespace ZrBidi {

// The print port of network printers.
inline constexpr std::uint16_t kPrintPort = 48000;

class PymJobClient {
 public:
  explicit PymJobClient(std::unique_ptr<communications::Connector> connector);

  // The reply jobs of the request's job id, in arrival order; others are dropped.
  std::vector<Pym4Job> Request(const Pym4RequestJob& job);
  void Request(const Pym4RequestJob& job, const CommandCallback& onCommand);
  void Request(const Pym4RequestJob& job, const PieceCallback& onPiece);

  std::vector<Pym4Job> RequestViaUsb(const Pym4RequestJob& job);
  void RequestViaUsb(const Pym4RequestJob& job, const CommandCallback& onCommand);
  void RequestViaUsb(const Pym4RequestJob& job, const PieceCallback& onPiece);
  std::vector<Pym4Job> RequestViaPym4NetworkBidi(const Pym4RequestJob& job);
  void RequestViaPym4NetworkBidi(const Pym4RequestJob& job, const CommandCallback& onCommand);
  void RequestViaPym4NetworkBidi(const Pym4RequestJob& job, const PieceCallback& onPiece);

  // The connector's packet size, 512 when it knows none.
  std::size_t MaxPacketSize();

 private:
  template <typename Exchange>
  auto Dispatch(Exchange&& exchange);

  std::unique_ptr<communications::Connector> connector_;
};

}  // namespace ZrBidi
