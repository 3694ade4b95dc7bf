#pragma once
// One exchange on a network printer's control port: one framed request, one response.
#include <memory>

#include "bidi/communications/connector.h"
#include "bidi/control/control_frame.h"

namespace ZrBidi {

inline constexpr std::uint16_t kControlPort = 48001;

class NetworkControlClient {
 public:
  explicit NetworkControlClient(std::unique_ptr<communications::Connector> connector);

  // The reply identifier is the request class's to check.
  control::Response Request(const control::Request& request);
  void Request(const control::Request& request, const control::ResponsePieceCallback& onPiece);

 private:
  std::unique_ptr<communications::Stream> Open(const control::Request& request);

  std::unique_ptr<communications::Connector> connector_;
};

}  // namespace ZrBidi
