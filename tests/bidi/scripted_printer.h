#pragma once
// A printer on a scripted USB channel: each request job is recorded and answered with
// the reply jobs a test function makes for it, so replies can carry any job id, order
// or content.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bidi/communications/connector.h"
#include "bidi/printer.h"
#include "bidi/pym4_job.h"
#include "bidi/pym4_parse.h"

namespace ZrBidi::testing {

using Responder = std::function<std::vector<Pym4Job>(const Pym4Job& request)>;

struct Script {
  Responder responder;
  std::vector<Pym4Job> requests;
  int connectorsMade = 0;
};

inline Pym4Job ReplyJob(std::uint32_t jobId, std::vector<Command> commands) {
  return Pym4Job{JobStart{0x0C, 0x43, jobId}, std::move(commands), JobEnd{0, jobId}};
}

class ScriptedStream : public communications::Stream {
 public:
  explicit ScriptedStream(std::shared_ptr<Script> script) : script_(std::move(script)) {}

  bool SendData(const std::uint8_t* data, std::size_t length) override {
    const std::vector<Pym4Job> jobs = ParsePym4Job(Bytes(data, data + length));
    if (jobs.empty()) return false;
    script_->requests.push_back(jobs.front());
    for (const Pym4Job& reply : script_->responder(jobs.front())) {
      const Bytes bytes = reply.Serialize();
      pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    }
    return true;
  }

  std::size_t RecieveData(std::vector<std::uint8_t>& buffer, bool& ok) override {
    const std::size_t count = std::min(buffer.size(), pending_.size() - offset_);
    std::copy_n(pending_.begin() + static_cast<std::ptrdiff_t>(offset_), count, buffer.begin());
    offset_ += count;
    ok = count > 0;
    return count;
  }

 private:
  std::shared_ptr<Script> script_;
  Bytes pending_;
  std::size_t offset_ = 0;
};

class ScriptedConnector : public communications::Connector {
 public:
  explicit ScriptedConnector(std::shared_ptr<Script> script) : script_(std::move(script)) {}
  std::string GetIEEE1284DeviceID() override { return ""; }
  std::unique_ptr<communications::Stream> OpenUsb() override { return std::make_unique<ScriptedStream>(script_); }
  std::unique_ptr<communications::Stream> OpenNetwork(std::uint16_t) override { return nullptr; }
  bool IsConnected() override { return true; }
  int Interface() const override { return communications::kUsbInterface; }
  std::size_t MaxPacketSize() override { return 512; }

 private:
  std::shared_ptr<Script> script_;
};

class ScriptedPrinter : public Printer {
 public:
  explicit ScriptedPrinter(std::shared_ptr<Script> script, std::optional<std::string> name = std::nullopt)
      : script_(std::move(script)), name_(std::move(name)) {}
  const std::optional<std::string>& PrinterName() const override { return name_; }
  std::unique_ptr<communications::Connector> CreateConnector() const override {
    ++script_->connectorsMade;
    return std::make_unique<ScriptedConnector>(script_);
  }

 private:
  std::shared_ptr<Script> script_;
  std::optional<std::string> name_;
};

// Answers every request command that expects a reply with `replyId` -> payload from the
// table, in one job of the request's id.
inline Responder AnswerEach(std::vector<std::pair<std::uint16_t, Command>> table) {
  return [table = std::move(table)](const Pym4Job& request) {
    std::vector<Command> commands;
    for (const Command& sent : request.commands)
      for (const auto& [requestId, reply] : table)
        if (requestId == sent.id) commands.push_back(reply);
    return std::vector<Pym4Job>{ReplyJob(request.start.jobId, std::move(commands))};
  };
}

inline Bytes Be32(std::uint32_t value) {
  return {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

// One numbered piece of the printer log (reply command 6).
inline Command LogPiece(std::uint32_t number, const std::string& text, bool last) {
  Bytes payload = Be32(0);
  for (std::uint32_t word : {number, static_cast<std::uint32_t>(text.size())}) {
    const Bytes bytes = Be32(word);
    payload.insert(payload.end(), bytes.begin(), bytes.end());
  }
  payload.insert(payload.end(), {std::uint8_t(last ? 1 : 0), 0, 0, 0});
  payload.insert(payload.end(), text.begin(), text.end());
  return Command{6, payload};
}

// One reply job carrying the pieces in the given order.
inline Responder LogReply(std::vector<Command> pieces) {
  return [pieces = std::move(pieces)](const Pym4Job& request) {
    return std::vector<Pym4Job>{ReplyJob(request.start.jobId, pieces)};
  };
}

}  // namespace ZrBidi::testing
