#include "api/send_data.h"

#include <cups/cups.h>

#include <cstring>
#include <new>

#include "api/send_data_param.h"

namespace pym::sink {

MainOutput::MainOutput(FILE* out) : out_(out) {
  if (out_) pending_.reserve(kStreamBuffer);
}

bool MainOutput::drain() {
  const std::size_t n = pending_.size();
  // Refused bytes are dropped: the failure is reported and the sink stays usable.
  const bool taken = n == 0 || WriteSendData(pending_.data(), n, out_) == n;
  pending_.clear();
  return taken;
}

bool MainOutput::write(std::span<const std::uint8_t> bytes) {
  if (!out_) return WriteSendData(bytes.data(), bytes.size(), nullptr) == bytes.size();
  if (pending_.size() + bytes.size() > kStreamBuffer) {
    if (!drain()) return false;
    if (bytes.size() >= kStreamBuffer)
      return WriteSendData(bytes.data(), bytes.size(), out_) == bytes.size();
  }
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  return true;
}

bool MainOutput::flush() {
  if (!out_) return true;
  const bool drained = drain();
  return std::fflush(out_) == 0 && drained;
}

}  // namespace pym::sink

namespace {

using pym::sink::OwnedFile;

constexpr std::uint8_t kZeros[4] = {0, 0, 0, 0};

bool valid(const void* sink) { return sink != nullptr && sink != SENDDATA_INVALID; }

FILE* open_temp_stream(int stream, SENDDATA_PARAM* sink) {
  if (stream < 1 || stream > SENDDATA_TEMP_STREAMS) return nullptr;
  return sink->temp[stream - 1].get();
}

bool write_all(FILE* f, const std::uint8_t* data, std::size_t length) {
  return length == 0 || std::fwrite(data, 1, length, f) == length;
}

}  // namespace

extern "C" {

size_t WriteSendData(const uint8_t* data, size_t length, FILE* file) {
  if (length == 0) return 0;
  if (file) return std::fwrite(data, 1, length, file);
  const http_status_t status =
      cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(data), length);
  return status == HTTP_STATUS_CONTINUE ? length : 0;
}

int SendToSpooler(SENDDATA_PARAM* sink, const uint8_t* data, int length, int8_t pad4) {
  if (length < 0) return SENDDATA_MAIN_WRITE_FAILED;
  const auto bytes = std::span<const std::uint8_t>(data, static_cast<std::size_t>(length));
  if (!sink->main.write(bytes)) return SENDDATA_MAIN_WRITE_FAILED;
  int count = (sink->padCount + length) % 4;
  if (pad4 && count != 0) {
    if (!sink->main.write(std::span(kZeros, static_cast<std::size_t>(4 - count))))
      return SENDDATA_MAIN_WRITE_FAILED;
    count = 0;
  }
  sink->padCount = count;
  return 0;
}

int FileOutData(SENDDATA_PARAM* sink, const uint8_t* data, int length, int8_t pad4, int stream) {
  FILE* f = open_temp_stream(stream, sink);
  if (!f) return SENDDATA_NO_TEMP_STREAM;
  if (length < 0) return SENDDATA_TEMP_WRITE_FAILED;
  if (!write_all(f, data, static_cast<std::size_t>(length))) return SENDDATA_TEMP_WRITE_FAILED;
  int count = (sink->padCount + length) % 4;
  if (pad4 && count != 0) {
    if (!write_all(f, kZeros, static_cast<std::size_t>(4 - count)))
      return SENDDATA_TEMP_WRITE_FAILED;
    count = 0;
  }
  sink->padCount = count;
  return 0;
}

int SendTmpData(SENDDATA_PARAM* sink, int stream) {
  FILE* f = open_temp_stream(stream, sink);
  if (!f) return SENDDATA_NO_TEMP_TO_APPEND;
  // A failed flush means the stream lost bytes: appending it would corrupt the job.
  if (std::fflush(f) != 0) return SENDDATA_TEMP_WRITE_FAILED;
  std::rewind(f);
  const bool appended = pym::sink::append_in_pieces(
      f, [sink](std::span<const std::uint8_t> piece) { return sink->main.write(piece); });
  if (!appended) return SENDDATA_APPEND_FAILED;
  sink->temp[stream - 1].reset();
  return 0;
}

void* OpenSendDataParam(FILE* out) {
  auto sink = std::unique_ptr<SENDDATA_PARAM>(new (std::nothrow) SENDDATA_PARAM(out));
  if (!sink) return SENDDATA_INVALID;
  for (auto& slot : sink->temp) {
    slot.reset(std::tmpfile());
    if (!slot) return SENDDATA_INVALID;
    std::setvbuf(slot.get(), nullptr, _IOFBF, pym::sink::kStreamBuffer);
  }
  return sink.release();
}

int CloseVQSendDataParam(void* handle) {
  if (!valid(handle)) return SENDDATA_INVALID_SINK;
  std::unique_ptr<SENDDATA_PARAM> sink(static_cast<SENDDATA_PARAM*>(handle));
  return sink->main.flush() ? 0 : SENDDATA_MAIN_WRITE_FAILED;
}

int VQSendData(const uint8_t* data, int length, void* user, int8_t pad4, int stream,
               int8_t flush) {
  if (!valid(user)) return SENDDATA_INVALID_SINK;
  auto* sink = static_cast<SENDDATA_PARAM*>(user);
  if (flush) return SendTmpData(sink, stream);
  if (stream == 0) return SendToSpooler(sink, data, length, pad4);
  return FileOutData(sink, data, length, pad4, stream);
}

}  // extern "C"
