/*
 * Writes the records that open a stream of the job. The main stream first gets the job header, a
 * fixed sequence of records built from the print and output settings. A stream that carries print
 * data then gets its start-graphic record and the compression command. When the preview mode is
 * the file mode, the main stream stops after the header and the graphics begin on stream 1. The
 * job time and the start-graphic bytes stay in the writer, because the footer repeats them.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>

#include "jobfile/options/custom_mode.h"
#include "jobfile/writer/send_cmd_param.h"
#include "jobfile/writer/start_graphic.h"

namespace pym::writer {
namespace {

// A fixed-size command: the header, then N payload bytes. The constructor stores the code and the
// length N and presets the payload, so a builder only sets the fields it needs and the rest keep
// the fill value.
template <std::size_t N>
struct Command {
  std::array<std::uint8_t, vq::command::kHeaderSize + N> bytes{};
  explicit Command(std::uint16_t code, std::uint8_t fill = 0) {
    std::fill(bytes.begin() + vq::command::kHeaderSize, bytes.end(), fill);
    vq::store_command_header(bytes.data(), code, N);
  }
  std::uint8_t* payload() { return bytes.data() + vq::command::kHeaderSize; }
  Piece piece() const { return Piece(bytes); }
};

std::uint8_t flag(bool on) { return on ? 1 : 0; }

int send_leading_zeros(_SENDCMD_PARAM& w) {
  static constexpr std::array<std::uint8_t, vq::kLeadingZeros> kZeros{};
  // These bytes bypass send_command, so sentSize is advanced here by hand, and only after the send
  // has succeeded.
  if (!send_pieces(w, w.stream, {Piece(kZeros)})) return VQSEND_ZEROS_FAILED;
  w.sentSize += vq::kLeadingZeros;
  return 0;
}

int send_job_start(_SENDCMD_PARAM& w, const PRINT_INFO& print, const OUTPUT_INFO& output,
                   std::uint8_t layers, std::uint8_t passes) {
  namespace js = vq::job_start;
  // Taken once and kept in the writer. The driver settings and the end-of-job record store this
  // same value, so the job start has to be built before either of them.
  w.jobTime = static_cast<std::uint32_t>(std::time(nullptr));
  // Bytes that are not assigned below go out as zero.
  std::array<std::uint8_t, js::kSize> r{};
  std::copy(js::kMark.begin(), js::kMark.end(), r.begin());
  r[js::kVersion] = js::kFormatVersion;
  r[js::kLetter] = js::kLetterValue;
  // The job time is little-endian here and wherever it is repeated, while the other multi-byte
  // numbers in these records are big-endian.
  store_le32(r.data() + js::kJobTime_le, w.jobTime);
  r[js::kMode] = job_mode(print);
  r[js::kLayerCount] = layers;
  r[js::kTotalPasses] = passes;
  r[js::kPreviewMode] = static_cast<std::uint8_t>(output.previewMode);
  return send_command(w, {Piece(r)}, VQSEND_JOB_START_FAILED);
}

int send_output_target(_SENDCMD_PARAM& w, const OUTPUT_INFO& output) {
  Command<vq::output_target::kLength> c(vq::code::kOutputTarget);
  // The same comparison makes VQSendFirstCmd end the main stream after the header, so the two must
  // change together.
  c.payload()[vq::output_target::kToFile] = flag(output.previewMode == vq::preview_mode::kFile);
  return send_command(w, {c.piece()}, VQSEND_OUTPUT_TARGET_FAILED);
}

int send_software_versions(_SENDCMD_PARAM& w, const ENVIRON_DATA& env) {
  namespace sv = vq::software_versions;
  Command<sv::kLength> c(vq::code::kSoftwareVersions);
  c.payload()[sv::kEnvironmentKind] = env.kind;
  store_be32(c.payload() + sv::kApplicationVersion, env.appVersion);
  store_be32(c.payload() + sv::kLibraryVersion, env.libVersion);
  store_be32(c.payload() + sv::kDriverVersion, env.driverVersion);
  return send_command(w, {c.piece()}, VQSEND_SOFTWARE_VERSIONS_FAILED);
}

int send_host_environment(_SENDCMD_PARAM& w, const ENVIRON_HOST_DATA& host) {
  namespace he = vq::host_environment;
  Command<he::kLength> c(vq::code::kHostEnvironment);
  // The operating system is copied by the size of its source, the processor by the size of the
  // record's field. host.cpu therefore has to hold at least kProcessorSize bytes, and host.os has
  // to fit its place in the payload.
  std::memcpy(c.payload() + he::kOperatingSystem, host.os, sizeof host.os);
  std::memcpy(c.payload() + he::kProcessor, host.cpu, he::kProcessorSize);
  store_be16(c.payload() + he::kPhysicalMemory, host.physicalMemory);
  store_be16(c.payload() + he::kFreeMemory, host.freeMemory);
  store_be16(c.payload() + he::kUsableMemory, host.usableMemory);
  c.payload()[he::kMarker] = he::kMarkerValue;
  return send_command(w, {c.piece()}, VQSEND_HOST_ENVIRONMENT_FAILED);
}

int send_special_print_setting(_SENDCMD_PARAM& w, const PRINT_INFO& print) {
  namespace sp = vq::special_print_setting;
  Command<sp::kLength> c(vq::code::kSpecialPrintSetting);
  c.payload()[sp::kUniDirection] = flag(print.uniDirection);
  // This flag belongs to the writer, not to the print settings, unlike the direction flag beside
  // it.
  c.payload()[sp::kSecondWriterFlag] = static_cast<std::uint8_t>(w.secondFlag);
  c.payload()[sp::kMarker] = sp::kMarkerValue;
  return send_command(w, {c.piece()}, VQSEND_SPECIAL_PRINT_SETTING_FAILED);
}

// Keeps the low 8 bits without a range check: -5 is stored as 251, and 256 would become 0.
std::uint8_t byte_of(int v) { return static_cast<std::uint8_t>(v); }

int send_driver_settings(_SENDCMD_PARAM& w, const PRINT_INFO& print, const OUTPUT_INFO& output) {
  namespace ds = vq::driver_settings;
  Command<ds::kLength> c(vq::code::kDriverSettings);
  std::uint8_t* p = c.payload();
  const WHITEDATA_TYPE& white = output.white;
  p[ds::kLeadA] = ds::kLeadAValue;
  p[ds::kLeadB] = ds::kLeadBValue;
  store_le32(p + ds::kJobTime_le, w.jobTime);
  p[ds::kSaturation] = byte_of(output.saturation);
  p[ds::kContrast] = byte_of(output.contrast);
  // The scale is reversed: a volume step of 3 is stored as 7, and a step of 10 as 0.
  p[ds::kInkVolume] = byte_of(10 - output.volumeStep);
  p[ds::kOutputKind] = byte_of(output.outputKind);
  p[ds::kUniDirection] = flag(print.uniDirection);
  // Stored inverted: 1 means that the material black is off.
  p[ds::kMaterialBlackOff] = flag(!print.materialBlack);
  // Two independent conditions share one byte, so both flags can be set at once.
  p[ds::kInkFlags] = static_cast<std::uint8_t>(
      (print.ink == PYM6SP_INK_BLACK_ONLY ? ds::kBlackOnlyFlag : 0) |
      (output.whiteOff ? ds::kWhiteOffFlag : 0));
  p[ds::kMask] = byte_of(white.mask);
  p[ds::kPrintTime] = byte_of(white.printTime);
  p[ds::kHighlight] = byte_of(white.highlight);
  p[ds::kTransparentOn] = flag(output.transparent);
  // Red sits in the lowest byte: 0x00332211 gives red 0x11, green 0x22 and blue 0x33. The top byte
  // is dropped.
  const auto colour = static_cast<std::uint32_t>(output.transparentColor);
  p[ds::kTransparentRed] = static_cast<std::uint8_t>(colour);
  p[ds::kTransparentGreen] = static_cast<std::uint8_t>(colour >> 8);
  p[ds::kTransparentBlue] = static_cast<std::uint8_t>(colour >> 16);
  p[ds::kTolerance] = byte_of(output.tolerance);
  p[ds::kChoke] = byte_of(white.chokeX);
  // Shifted by one, so a whiteLayer of -1 is stored as 0 and layer 0 as 1.
  p[ds::kWhiteLayer] = byte_of(print.whiteLayer + 1);
  store_be16(p + ds::kWhiteness, static_cast<std::uint16_t>(white.whiteness));
  p[ds::kCyanBalance] = byte_of(output.cyanBalance);
  p[ds::kMagentaBalance] = byte_of(output.magentaBalance);
  p[ds::kYellowBalance] = byte_of(output.yellowBalance);
  p[ds::kBrightness] = byte_of(output.brightness);
  p[ds::kMinWhite] = byte_of(white.minWhite);
  p[ds::kWhiteFlags] = static_cast<std::uint8_t>((white.scaled095 ? ds::kScaled095Bit : 0) |
                                                 (white.eco ? ds::kEcoBit : 0) |
                                                 (white.nonBleed ? ds::kNonBleedBit : 0));
  p[ds::kBlackBalance] = byte_of(output.blackBalance);
  return send_command(w, {c.piece()}, VQSEND_DRIVER_SETTINGS_FAILED);
}

int send_driver_settings2(_SENDCMD_PARAM& w, const PRINT_INFO& print, const OUTPUT_INFO& output) {
  namespace d2 = vq::driver_settings2;
  // Unlike the first settings record, the payload is preset to kFill, so a byte that is not set
  // below goes out with that value and not as zero.
  Command<d2::kLength> c(vq::code::kDriverSettings2, d2::kFill);
  std::uint8_t* p = c.payload();
  p[d2::kDivideOn] = flag(output.divide);
  p[d2::kDivideSpan] = byte_of(output.divideSpan);
  p[d2::kPauseOn] = flag(output.pause);
  p[d2::kPauseSpan] = byte_of(output.pauseSpan);
  p[d2::kMultiplePass] = flag(print.multiplePass);
  // Stored inverted, like the material black flag: 1 means that high quality is off.
  p[d2::kNotHighQuality] = flag(!output.highQuality);
  p[d2::kSpecial1Balance] = byte_of(output.special1Balance);
  p[d2::kSpecial2Balance] = byte_of(output.special2Balance);
  p[d2::kDoublePrint] = byte_of(print.doublePrint);
  // The setting holds a kind of resolution, not a number of dots; dpi_of_resolution_kind converts
  // it before it is cut to 16 bits.
  store_be16(p + d2::kDpiX, static_cast<std::uint16_t>(dpi_of_resolution_kind(output.resolutionX)));
  store_be16(p + d2::kDpiY, static_cast<std::uint16_t>(dpi_of_resolution_kind(output.resolutionY)));
  // Has to be written explicitly, since the preset would otherwise leave kFill here.
  p[d2::kZero] = 0;
  p[d2::kColourMode] = byte_of(output.colorMode);
  return send_command(w, {c.piece()}, VQSEND_DRIVER_SETTINGS_FAILED);
}

int send_platen_size(_SENDCMD_PARAM& w, const PLATEN_INFO& platen) {
  namespace ps = vq::platen_size;
  Command<ps::kLength> c(vq::code::kPlatenSize);
  std::uint8_t* p = c.payload();
  p[ps::kMarker] = ps::kMarkerValue;
  // Sizes and offsets are cut to 16 bits, high byte first: 14400 is stored as 0x38 0x40, and an
  // offset of -1 as 0xFFFF.
  store_be16(p + ps::kWidth, static_cast<std::uint16_t>(platen.width));
  store_be16(p + ps::kHeight, static_cast<std::uint16_t>(platen.height));
  store_be16(p + ps::kOffsetX, static_cast<std::uint16_t>(platen.offsetX));
  store_be16(p + ps::kOffsetY, static_cast<std::uint16_t>(platen.offsetY));
  return send_command(w, {c.piece()}, VQSEND_PLATEN_SIZE_FAILED);
}

// Sends a command of variable length. The header states the length of the text alone, and the two
// parts have separate failure codes, so the result tells which of them was not sent.
int send_text(_SENDCMD_PARAM& w, std::uint16_t code, Piece text, int header_failed,
              int text_failed) {
  std::array<std::uint8_t, vq::command::kHeaderSize> header;
  vq::store_command_header(header.data(), code, static_cast<std::uint32_t>(text.size()));
  return send_split_command(w, Piece(header), text, header_failed, text_failed);
}

int send_platen_name(_SENDCMD_PARAM& w, const PLATEN_INFO& platen) {
  // strnlen stops at the end of the field, so a name that fills it without a terminator is still
  // measured correctly. A name over the limit is refused, not cut, and is sent without a
  // terminating zero.
  const std::size_t n = strnlen(platen.name, sizeof platen.name);
  if (n > vq::platen_name::kMaxLength) return VQSEND_PLATEN_NAME_FAILED;
  return send_text(w, vq::code::kPlatenName,
                   Piece(reinterpret_cast<const std::uint8_t*>(platen.name), n),
                   VQSEND_PLATEN_NAME_FAILED, VQSEND_PLATEN_NAME_DATA_FAILED);
}

int send_platen_height(_SENDCMD_PARAM& w, const PRINT_INFO& print) {
  Command<vq::platen_height::kLength> c(vq::code::kPlatenHeight);
  c.payload()[vq::platen_height::kIndex] = byte_of(print.platenHeight);
  return send_command(w, {c.piece()}, VQSEND_PLATEN_HEIGHT_FAILED);
}

int send_print_count(_SENDCMD_PARAM& w, const PRINT_INFO& print) {
  Command<vq::print_count::kLength> c(vq::code::kPrintCount);
  // Larger counts are not an error: they are written as kMaxCopies.
  const int copies = std::min(print.copies, vq::print_count::kMaxCopies);
  store_be16(c.payload() + vq::print_count::kCopies, static_cast<std::uint16_t>(copies));
  return send_command(w, {c.piece()}, VQSEND_PRINT_COUNT_FAILED);
}

int send_job_name(_SENDCMD_PARAM& w, const PRINT_INFO& print) {
  namespace jn = vq::job_name;
  const std::size_t n = strnlen(print.title, sizeof print.title);
  // There are two limits. A title above kMaxLength is refused, while one between kMaxTitle and
  // kMaxLength is cut to kMaxTitle.
  if (n > jn::kMaxLength) return VQSEND_JOB_NAME_FAILED;
  std::array<std::uint8_t, jn::kMaxLength> text{};
  const std::size_t kept = std::min(n, jn::kMaxTitle);
  std::memcpy(text.data(), print.title, kept);
  // The extra byte is a terminating zero from the zeroed array, so a title of 5 characters has a
  // payload of 6 bytes. This relies on kMaxTitle being smaller than kMaxLength.
  return send_text(w, vq::code::kJobName, Piece(text.data(), kept + 1), VQSEND_JOB_NAME_FAILED,
                   VQSEND_JOB_NAME_DATA_FAILED);
}

int send_head_fast_move(_SENDCMD_PARAM& w, const PRINT_INFO& print) {
  // Checked before the command is built: a value other than 0 or 1 sends nothing and has a code of
  // its own.
  if (print.headFastMove != 0 && print.headFastMove != 1) return VQSEND_HEAD_FAST_MOVE_VALUE;
  Command<vq::head_fast_move::kLength> c(vq::code::kHeadFastMove);
  c.payload()[vq::head_fast_move::kOn] = static_cast<std::uint8_t>(print.headFastMove);
  return send_command(w, {c.piece()}, VQSEND_HEAD_FAST_MOVE_FAILED);
}

// The job header of the main stream, from the leading zeros and the job start to the
// head's fast move. Every record is sent whatever an earlier one gave, and the code of
// the last failing record is kept, so no failure is lost behind a success.
int send_job_header(_SENDCMD_PARAM& w, const PRINT_INFO& print, const OUTPUT_INFO& output,
                    std::uint8_t layers, std::uint8_t passes) {
  int result = 0;
  // Only negative codes count as failures; zero or a positive return leaves the result as it was.
  const auto step = [&result](int r) {
    if (r < 0) result = r;
  };
  step(send_leading_zeros(w));
  step(send_job_start(w, print, output, layers, passes));
  step(send_output_target(w, output));
  step(send_software_versions(w, output.environment));
  step(send_host_environment(w, output.environment.host));
  step(send_special_print_setting(w, print));
  step(send_driver_settings(w, print, output));
  step(send_driver_settings2(w, print, output));
  step(send_platen_size(w, print.platen));
  // The name, height and title records are optional: an empty string or an unset height leaves out
  // the whole record.
  if (print.platen.name[0]) step(send_platen_name(w, print.platen));
  if (print.platenHeightSet) step(send_platen_height(w, print));
  step(send_print_count(w, print));
  if (print.title[0]) step(send_job_name(w, print));
  step(send_head_fast_move(w, print));
  return result;
}

// The layer a stream carries, counted from 0. In the file mode stream 0 holds only the header, so
// stream 1 is layer 0; otherwise stream 0 is.
int layer_index(const _SENDCMD_PARAM& w, const OUTPUT_INFO& output) {
  return output.previewMode == vq::preview_mode::kFile ? w.stream - 1 : w.stream;
}

int send_start_graphic(_SENDCMD_PARAM& w, const LAYER_INFO& layer, const PRINT_INFO& print,
                       const OUTPUT_INFO& output) {
  const bool fine = (GetCustomMode() & PYM_SETUP_FINE_HQ) != 0;
  // The figures of the previous graphic are cleared before the new record goes out.
  // VQSendJobLayoutCmd_BODY later reports the size, first line and line commands gathered from
  // here on.
  w.graphicSize = 0;
  w.lineCommands = 0;
  w.firstLine = 0;
  w.beforePrint = 1;
  // Kept in the writer as well as sent, since the job layout in the footer repeats these bytes.
  w.startGraphic = start_graphic(layer, print, output, layer_index(w, output), fine);
  Command<vq::start_graphic::kLength> c(vq::code::kStartGraphic);
  std::copy(w.startGraphic.begin(), w.startGraphic.end(), c.payload());
  const int r = send_command(w, {c.piece()}, VQSEND_START_GRAPHIC_FAILED);
  // Cleared after the send, so nothing the start-graphic record added to the sum carries over into
  // the data that follows.
  w.byteSum = 0;
  return r;
}

}  // namespace
}  // namespace pym::writer

using namespace pym::writer;

extern "C" int VQSendFirstCmd(void* handle, LAYER_INFO layer, PRINT_INFO print,
                              OUTPUT_INFO output, uint8_t layerCount, uint8_t totalPasses) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w) return VQSEND_FIRST_NONE;
  int result = 0;
  // Only the main stream carries the job header; the temporary streams start directly with their
  // graphic.
  if (w->stream == 0) {
    result = send_job_header(*w, print, output, layerCount, totalPasses);
    if (output.previewMode == pym::vq::preview_mode::kFile) return result;
  }
  // Sent even if the header failed. A later failure replaces the earlier code, but a later success
  // does not erase it.
  const int graphic = send_start_graphic(*w, layer, print, output);
  if (graphic < 0) result = graphic;
  const int compression = VQSendCompressionCmd(w, static_cast<COMPRESSION_TYPE>(print.compression));
  if (compression < 0) result = compression;
  return result;
}
