/*
 * Writes the records that close a job: the layout of its layers, dot counts with ink figures, the
 * preview, the end-of-job record, the zero padding and the checksum. Much of the content comes
 * from state the writers gathered while the graphics were sent, so these calls belong after the
 * print data. Some records state the length of others, so the layer count, preview size and
 * special-ink flag passed in have to agree with what is really sent.
 */
#include <array>
#include <cstdlib>
#include <memory>

#include "jobfile/writer/preview.h"
#include "jobfile/writer/send_cmd_param.h"

using namespace pym::writer;
namespace vq = pym::vq;

namespace {

using pym::store_be32;

constexpr std::size_t kHeader = vq::command::kHeaderSize;

// Dot-count slots of the pipeline's counts: 3 sizes (large, medium, small) per slot.
enum Slot { kSlotK = 0, kSlotY = 1, kSlotC = 2, kSlotM = 3, kSlotS1 = 4, kSlotS2 = 5,
            kSlotWhite = 6, kSlotWhite2 = 7 };

struct Dots {
  std::uint32_t large = 0, medium = 0, small = 0;
};

// Slot k starts at counts[3k], so slot 4 reads counts[12] to counts[14]. The array must cover all
// the slots the callers ask for.
Dots slot_dots(const int* counts, int slot) {
  const int* c = counts + 3 * slot;
  return {static_cast<std::uint32_t>(c[0]), static_cast<std::uint32_t>(c[1]),
          static_cast<std::uint32_t>(c[2])};
}

Dots white_dots(const int* counts) {
  const Dots a = slot_dots(counts, kSlotWhite), b = slot_dots(counts, kSlotWhite2);
  return {a.large + b.large, a.medium + b.medium, a.small + b.small};
}

void store_entry(std::uint8_t* entry, std::uint8_t channel, const Dots& d) {
  entry[vq::dot_entry::kChannel] = channel;
  store_be32(entry + vq::dot_entry::kLarge, d.large);
  store_be32(entry + vq::dot_entry::kMedium, d.medium);
  store_be32(entry + vq::dot_entry::kSmall, d.small);
}

// Ink figure in hundredths of a cc from a summed volume; single precision, truncated.
std::uint32_t ink_figure(float volume, float base) {
  // An ink that was not used reports 0; without this test the base amount would be charged for it.
  if (volume == 0.0f) return 0;
  // Adding 5 before the division rounds to the nearest unit: a volume of 1000 with base 60 gives
  // 1065 / 10, stored as 106.
  return static_cast<std::uint32_t>((volume + base + 5.0f) / 10.0f);
}

}  // namespace

extern "C" {

// Sends only the header, whose length already covers the bodies of all layers. Exactly that many
// VQSendJobLayoutCmd_BODY calls must follow, or the stated length no longer matches the data.
int VQSendJobLayoutCmd(void* handle, int layers) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w) return VQSEND_FOOTER_NONE;
  std::array<std::uint8_t, kHeader> header;
  vq::store_command_header(header.data(), vq::code::kJobLayout,
                           vq::job_layout::kBodySize * static_cast<std::uint32_t>(layers));
  return send_uncounted(*w, {Piece(header)}, VQSEND_FOOTER_FAILED);
}

int VQSendJobLayoutCmd_BODY(void* handle) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w) return VQSEND_LAYOUT_BODY_NONE;
  namespace jl = vq::job_layout;
  std::array<std::uint8_t, jl::kBodySize> body{};
  // These bytes and the figures below belong to this one writer, so the body must be requested
  // from the writer that sent the layer's graphic, after its VQSendFirstCmd.
  std::copy(w->startGraphic.begin(), w->startGraphic.end(), body.begin() + jl::kStartGraphic);
  // The format keeps 32 bits of the graphic size.
  store_be32(body.data() + jl::kGraphicSize, static_cast<std::uint32_t>(w->graphicSize));
  store_be32(body.data() + jl::kFirstLine, static_cast<std::uint32_t>(w->firstLine));
  store_be32(body.data() + jl::kLineCommands, static_cast<std::uint32_t>(w->lineCommands));
  return send_uncounted(*w, {Piece(body)}, VQSEND_LAYOUT_BODY_FAILED);
}

int VQSendDotNumCmd(void* handle, const int* counts, const float* volumes, int8_t whiteChannels) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w || !counts || !volumes) return VQSEND_FOOTER_NONE;
  namespace dc = vq::dot_counts;
  namespace ch = vq::channel;
  std::array<std::uint8_t, kHeader + dc::kLength> c{};
  vq::store_command_header(c.data(), vq::code::kDotCounts, dc::kLength);
  std::uint8_t* p = c.data() + kHeader;
  const auto entry = [p](int i) { return p + i * vq::dot_entry::kSize; };
  // The channel byte names the ink wherever the entry stands.
  const int colourFirst = whiteChannels ? 4 : 0;
  // The groups swap places: with white channels, white fills entries 0 to 3 and the colours 4 to
  // 7; without them, the colours come first.
  const int whiteFirst = whiteChannels ? 0 : 4;
  // Entries go out in the order K, M, C, Y, while the counts arrive as K, Y, C, M, so the slots
  // are picked by name and not copied in sequence.
  store_entry(entry(colourFirst + 0), ch::kK, slot_dots(counts, kSlotK));
  store_entry(entry(colourFirst + 1), ch::kM, slot_dots(counts, kSlotM));
  store_entry(entry(colourFirst + 2), ch::kC, slot_dots(counts, kSlotC));
  store_entry(entry(colourFirst + 3), ch::kY, slot_dots(counts, kSlotY));
  // The sum of both white slots is repeated in each of the four white entries, not divided among
  // them. Without white channels the entries are still written, with zero dots.
  const Dots white = whiteChannels ? white_dots(counts) : Dots{};
  for (int k = 0; k < 4; ++k)
    store_entry(entry(whiteFirst + k), static_cast<std::uint8_t>(ch::kWhiteFirst + k), white);
  // The volume is multiplied by four as well: 100 and 150 give 1000, and with the base of 200 a
  // figure of 120.
  const float whiteVolume = (volumes[kSlotWhite] + volumes[kSlotWhite2]) * 4.0f;
  const float colourVolume =
      volumes[kSlotK] + volumes[kSlotM] + volumes[kSlotC] + volumes[kSlotY];
  store_be32(p + dc::kWhiteFigure, ink_figure(whiteVolume, 200.0f));
  store_be32(p + dc::kColourFigure, ink_figure(colourVolume, 60.0f));
  return send_uncounted(*w, {Piece(c)}, VQSEND_FOOTER_FAILED);
}

int VQSendDotNum2Cmd(void* handle, const int* counts, const float* volumes, PRINT_SUBMODE submode,
                     int8_t whiteChannels) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w || !counts || !volumes) return VQSEND_FOOTER_NONE;
  namespace sd = vq::special_dot_counts;
  namespace ch = vq::channel;
  std::array<std::uint8_t, kHeader + sd::kLength> c{};
  vq::store_command_header(c.data(), vq::code::kSpecialDotCounts, sd::kLength);
  std::uint8_t* p = c.data() + kHeader;
  // The submode changes only the channel byte; the dots come from the S1 and S2 slots either way.
  const bool fluorescent = IsFluorPrintMode(submode);
  store_entry(p + sd::kFirstEntry, fluorescent ? ch::kFluorescent1 : ch::kSpecial1,
              whiteChannels ? Dots{} : slot_dots(counts, kSlotS1));
  store_entry(p + sd::kSecondEntry, fluorescent ? ch::kFluorescent2 : ch::kSpecial2,
              whiteChannels ? Dots{} : slot_dots(counts, kSlotS2));
  store_be32(p + sd::kFigure, ink_figure(volumes[kSlotS1] + volumes[kSlotS2], 60.0f));
  return send_uncounted(*w, {Piece(c)}, VQSEND_FOOTER_FAILED);
}

int VQSendPreviewCmd(void* handle, void* preview, uint32_t* size) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w || !preview) return VQSEND_PREVIEW_NONE;
  int length = 0;
  uint8_t* png = nullptr;
  if (VQGetPreviewPNG(preview, &length, &png) < 0 || !png) return VQSEND_PREVIEW_FAILED;
  // Takes over the malloc block, so it is freed on both the success and the failure path below.
  const std::unique_ptr<uint8_t, decltype(&std::free)> owned(png, &std::free);
  std::array<std::uint8_t, kHeader> header;
  vq::store_command_header(header.data(), vq::code::kPreview, static_cast<std::uint32_t>(length));
  const int r = send_split_command(*w, Piece(header), Piece(png, static_cast<std::size_t>(length)),
                                   VQSEND_PREVIEW_FAILED, VQSEND_PREVIEW_FAILED);
  // Filled in only if the send did not fail; otherwise the caller's value stays untouched.
  // VQSendEndJobCmd needs this figure for the footer length.
  if (r != VQSEND_PREVIEW_FAILED && size)
    *size = static_cast<std::uint32_t>(vq::command_file_size(static_cast<std::uint32_t>(length)));
  return r;
}

int VQSendTempFileData(void* handle) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w) return VQSEND_TEMP_FILE_NONE;
  // Passes no data, only the stream number and the closing 1 for the callback to act on, and
  // returns the callback's result unchanged.
  return w->send(nullptr, 0, w->user, 0, w->stream, 1);
}

int VQSendEndJobCmd(void* handle, int layers, int8_t specialInks, uint32_t previewSize) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w) return VQSEND_END_JOB_NONE;
  namespace je = vq::job_end;
  std::array<std::uint8_t, je::kSize> r{};
  std::copy(je::kMark.begin(), je::kMark.end(), r.begin());
  // The time is a field of each writer, so this must be the writer that sent the job start;
  // another one would not hold the same value.
  pym::store_le32(r.data() + je::kJobTime_le, w->jobTime);
  store_be32(r.data() + je::kFooterLength,
             vq::footer::length(layers, previewSize, specialInks != 0));
  return send_uncounted(*w, {Piece(r)}, VQSEND_END_JOB_FAILED);
}

int VQSendLastNULL(void* handle, int64_t total) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w) return VQSEND_LAST_NULL_NONE;
  static constexpr std::array<std::uint8_t, vq::kFileBlock> kZeros{};
  // If total is three blocks and 10 bytes, kFileBlock - 10 zeros complete the block. A total that
  // already ends on a block boundary needs no filling.
  const std::uint64_t rest = static_cast<std::uint64_t>(total) % vq::kFileBlock;
  if (rest && send_pieces(*w, w->stream, {Piece(kZeros.data(), vq::kFileBlock - rest)}) != 1)
    return VQSEND_ZEROS_FAILED;
  if (rest) w->sentSize += static_cast<std::int64_t>(vq::kFileBlock - rest);
  // One full block of zeros always follows the filling, even if none was needed. Each part is
  // added to sentSize only after it was sent.
  if (send_pieces(*w, w->stream, {Piece(kZeros)}) != 1) return VQSEND_ZEROS_FAILED;
  w->sentSize += vq::kFileBlock;
  return 0;
}

int VQSendJobChkSumCmd(void* handle, void* otherHandle) {
  _SENDCMD_PARAM* w = writer_of(handle);
  if (!w) return VQSEND_JOB_CHECKSUM_NONE;
  // The second writer is optional: a handle that is NULL or -1 adds 0 to the sum.
  const _SENDCMD_PARAM* other = writer_of(otherHandle);
  namespace rec = vq::checksum_record;
  std::array<std::uint8_t, rec::kSize> r{};
  r[0] = r[1] = vq::kSharpByte;
  pym::store_be16(r.data() + vq::command::kCode, vq::code::kJobChecksum);
  pym::store_be16(r.data() + rec::kLengthField, rec::kLengthValue);
  // The sum is read before this record goes out, so the record does not cover itself. At most two
  // writers are combined.
  store_be32(r.data() + rec::kSequence, w->checksumTotal + (other ? other->checksumTotal : 0));
  return send_uncounted(*w, {Piece(r)}, VQSEND_JOB_CHECKSUM_FAILED);
}

}  // extern "C"
