#include <array>

#include "jobfile/writer/send_cmd_param.h"

using namespace pym::writer;
namespace vq = pym::vq;

namespace {

template <std::uint32_t N>
std::array<std::uint8_t, vq::command::kHeaderSize + N> command(std::uint16_t code) {
  std::array<std::uint8_t, vq::command::kHeaderSize + N> c{};
  vq::store_command_header(c.data(), code, N);
  return c;
}

// The raster code of a plane, 0 for a plane that writes nothing, -1 for none.
int plane_code(int plane, bool whiteChannels) {
  if (whiteChannels) {
    if (plane >= 0 && plane < vq::kWhiteChannelPlaneCount)
      return vq::kWhiteChannelPlaneCodes[static_cast<std::size_t>(plane)];
    return plane >= vq::kWhiteChannelPlaneCount && plane < vq::kPlaneCount ? 0 : -1;
  }
  if (plane >= 0 && plane < vq::kPlaneCount) return vq::kPlaneCodes[static_cast<std::size_t>(plane)];
  return -1;
}

}  // namespace

extern "C" {

int VQSendCompressionCmd(void* handle, COMPRESSION_TYPE type) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w) return VQSEND_COMPRESSION_NONE_WRITER;
  if (type != COMPRESSION_NONE && type != COMPRESSION_PACKBITS && type != COMPRESSION_ZLIB)
    return VQSEND_COMPRESSION_TYPE;
  auto c = command<vq::compression_mode::kLength>(vq::code::kCompressionMode);
  c[vq::command::kHeaderSize + vq::compression_mode::kMode] = static_cast<std::uint8_t>(type);
  return send_command(*w, {Piece(c)},
                      type == COMPRESSION_NONE ? VQSEND_NO_COMPRESSION_FAILED
                                               : VQSEND_COMPRESSION_FAILED);
}

int VQSendLineNoCmd(void* handle, int line) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w) return VQSEND_LINE_NUMBER_NONE;
  auto c = command<vq::line_number::kLength>(vq::code::kLineNumber);
  pym::store_be16(c.data() + vq::command::kHeaderSize + vq::line_number::kLine,
                  static_cast<std::uint16_t>(line));
  const int r = send_command(*w, {Piece(c)}, VQSEND_LINE_NUMBER_FAILED);
  if (r == VQSEND_LINE_NUMBER_FAILED) return r;
  if (w->beforePrint) w->firstLine = line;
  ++w->lineCommands;
  return r;
}

int VQSendRasterCmd(void* handle, const uint8_t* data, int n, int plane, int leadBytes,
                    int trailBytes, BINARIZATION_TYPE type, int8_t whiteChannels) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w) return VQSEND_RASTER_NONE;
  w->beforePrint = 0;
  const int code = plane_code(plane, whiteChannels != 0);
  if (code < 0) return VQSEND_RASTER_PLANE;
  if (code == 0) return 0;
  if (n < 0 || (n > 0 && !data)) return VQSEND_RASTER_FAILED;
  const int shift = type == BINARIZATION_CASE ? vq::raster::kTwoBitShift : vq::raster::kOneBitShift;
  std::array<std::uint8_t, vq::raster::kRecordHeaderSize> header;
  vq::store_command_header(header.data(), static_cast<std::uint16_t>(code),
                           static_cast<std::uint32_t>(n) + vq::raster::kFixedLength);
  std::uint8_t* p = header.data() + vq::command::kHeaderSize;
  pym::store_be16(p + vq::raster::kLead, static_cast<std::uint16_t>(leadBytes << shift));
  pym::store_be16(p + vq::raster::kTrail, static_cast<std::uint16_t>(trailBytes << shift));
  return send_split_command(*w, Piece(header), Piece(data, static_cast<std::size_t>(n)),
                            VQSEND_RASTER_FAILED, VQSEND_RASTER_FAILED);
}

int VQSendEndGraphicCmd(void* handle) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w) return VQSEND_END_GRAPHIC_NONE;
  auto c = command<vq::end_graphic::kLength>(vq::code::kEndGraphic);
  pym::store_be32(c.data() + vq::command::kHeaderSize + vq::end_graphic::kFirstLine,
                  static_cast<std::uint32_t>(w->firstLine));
  return send_command(*w, {Piece(c)}, VQSEND_END_GRAPHIC_FAILED);
}

int VQGetWhetherBeforePrint(void* handle, int8_t* out) {
  const _SENDCMD_PARAM* w = writer_of(handle);
  if (!w) return VQSEND_BEFORE_PRINT_NONE;
  if (out) *out = w->beforePrint;
  return 0;
}

}  // extern "C"
