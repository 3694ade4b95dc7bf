/*
 * Decodes an SNMP get request from its BER bytes and encodes the matching response. Parsing
 * narrows spans step by step: expect takes one element off the front, and its value becomes the
 * span for the next level. The response is built from the inside out, since each length must be
 * known before its element is written. encode_oid turns dotted text into the same byte form as the
 * parsed oid, so the two can be compared directly.
 */
#include "tools/printer_simulator/snmp_codec.h"

#include <charconv>

namespace pym::simulator {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kSequence = 0x30;
constexpr std::uint8_t kInteger = 0x02;
constexpr std::uint8_t kOctetString = 0x04;
constexpr std::uint8_t kObjectId = 0x06;
constexpr std::uint8_t kGetRequest = 0xA0;
constexpr std::uint8_t kGetResponse = 0xA2;
constexpr std::uint8_t kNoSuchObject = 0x80;

// The value is a view into the input, not a copy, so it must not outlive the datagram;
// parse_snmp_get copies what it returns.
struct Tlv {
  std::uint8_t tag = 0;
  std::span<const std::uint8_t> value;
};

// Reads one element from the front of `in`.
std::optional<Tlv> read_tlv(std::span<const std::uint8_t>& in) {
  if (in.size() < 2) return std::nullopt;
  const std::uint8_t tag = in[0];
  std::size_t length = in[1];
  std::size_t header = 2;
  if (length & 0x80) {
    const std::size_t count = length & 0x7F;
    // In the long form the low seven bits count the length bytes: 82 01 2C means 300. A count of
    // 0, the indefinite form, is refused, as are more than four bytes.
    if (count == 0 || count > 4 || in.size() < 2 + count) return std::nullopt;
    length = 0;
    for (std::size_t i = 0; i < count; ++i) length = length << 8 | in[2 + i];
    header += count;
  }
  // Compares by subtraction, which cannot wrap because the header is known to fit; adding a huge
  // length to it could.
  if (in.size() - header < length) return std::nullopt;
  Tlv tlv{tag, in.subspan(header, length)};
  in = in.subspan(header + length);
  return tlv;
}

// An element with the wrong tag is still taken off the input, so after a failure the caller must
// give up rather than try another tag.
std::optional<Tlv> expect(std::span<const std::uint8_t>& in, std::uint8_t tag) {
  auto tlv = read_tlv(in);
  if (!tlv || tlv->tag != tag) return std::nullopt;
  return tlv;
}

void append_tlv(Bytes& out, std::uint8_t tag, const Bytes& value) {
  out.push_back(tag);
  const std::size_t length = value.size();
  // Uses the shortest length form: 127 is 7F, 200 is 81 C8, 300 is 82 01 2C.
  if (length < 0x80) {
    out.push_back(static_cast<std::uint8_t>(length));
  } else if (length < 0x100) {
    out.push_back(0x81);
    out.push_back(static_cast<std::uint8_t>(length));
  } else {
    out.push_back(0x82);
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(static_cast<std::uint8_t>(length));
  }
  out.insert(out.end(), value.begin(), value.end());
}

Bytes tlv(std::uint8_t tag, const Bytes& value) {
  Bytes out;
  append_tlv(out, tag, value);
  return out;
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace

std::optional<SnmpGetRequest> parse_snmp_get(std::span<const std::uint8_t> datagram) {
  auto message = expect(datagram, kSequence);
  if (!message) return std::nullopt;
  std::span<const std::uint8_t> body = message->value;
  auto version = expect(body, kInteger);
  auto community = expect(body, kOctetString);
  auto pdu = expect(body, kGetRequest);
  // The checks are gathered here because a failed expect leaves a span that can still be read
  // from; no value is used before this line.
  if (!version || !community || !pdu || version->value.empty() || version->value.size() > 4) return std::nullopt;
  SnmpGetRequest request;
  for (std::uint8_t byte : version->value) request.version = request.version << 8 | byte;
  request.community.assign(community->value.begin(), community->value.end());

  std::span<const std::uint8_t> fields = pdu->value;
  auto requestId = expect(fields, kInteger);
  auto errorStatus = expect(fields, kInteger);
  auto errorIndex = expect(fields, kInteger);
  auto bindings = expect(fields, kSequence);
  if (!requestId || !errorStatus || !errorIndex || !bindings || requestId->value.empty()) return std::nullopt;
  // Kept as raw bytes, so the response repeats the id exactly, its length and sign included.
  request.requestId.assign(requestId->value.begin(), requestId->value.end());
  std::span<const std::uint8_t> list = bindings->value;
  // Only the first binding is read; others in the list are ignored and get no answer.
  auto binding = expect(list, kSequence);
  if (!binding) return std::nullopt;
  std::span<const std::uint8_t> pair = binding->value;
  auto name = expect(pair, kObjectId);
  if (!name || name->value.empty()) return std::nullopt;
  request.oid.assign(name->value.begin(), name->value.end());
  return request;
}

std::optional<std::vector<std::uint8_t>> encode_oid(std::string_view text) {
  std::vector<std::uint32_t> arcs;
  while (!text.empty()) {
    std::uint32_t arc = 0;
    // Fails on an empty arc, a leading dot or a number above 32 bits. Empty text skips the loop
    // and is refused by the arc count below.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), arc);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    arcs.push_back(arc);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.empty()) {
      if (text.front() != '.' || text.size() == 1) return std::nullopt;
      text.remove_prefix(1);
    }
  }
  // The first two arcs share one number, 40 * first + second, so under 0 and 1 the second must
  // stay below 40 to keep it unambiguous.
  if (arcs.size() < 2 || arcs[0] > 2 || (arcs[0] < 2 && arcs[1] >= 40)) return std::nullopt;
  Bytes encoded;
  const auto push_arc = [&](std::uint64_t value) {
    std::uint8_t chunk[10];
    int count = 0;
    do {
      // Collects 7-bit groups lowest first; the loop below writes them in reverse with the top bit
      // on all but the last. 311 is 2 * 128 + 55, so it becomes 82 37.
      chunk[count++] = static_cast<std::uint8_t>(value & 0x7F);
      value >>= 7;
    } while (value != 0);
    while (count > 0) {
      --count;
      encoded.push_back(static_cast<std::uint8_t>(chunk[count] | (count > 0 ? 0x80 : 0)));
    }
  };
  // Widened to 64 bits, as 80 plus a large second arc can exceed 32. For 1.3 this gives 43, or 2B.
  push_arc(std::uint64_t{arcs[0]} * 40 + arcs[1]);
  for (std::size_t i = 2; i < arcs.size(); ++i) push_arc(arcs[i]);
  return encoded;
}

std::vector<std::uint8_t> build_snmp_response(const SnmpGetRequest& request, const std::optional<std::string>& text) {
  // No text gives the marker 80 00, while an empty string is still a present value, 04 00.
  const Bytes value = text ? tlv(kOctetString, Bytes(text->begin(), text->end())) : Bytes{kNoSuchObject, 0};
  const Bytes binding = tlv(kSequence, concat({tlv(kObjectId, request.oid), value}));
  // Error status and index stay 0 even without a text; the marker in the binding alone reports the
  // absent object.
  const Bytes pdu = tlv(kGetResponse, concat({tlv(kInteger, request.requestId), tlv(kInteger, {0}),
                                              tlv(kInteger, {0}), tlv(kSequence, binding)}));
  const Bytes version{static_cast<std::uint8_t>(request.version)};
  return tlv(kSequence, concat({tlv(kInteger, version), tlv(kOctetString, Bytes(request.community.begin(), request.community.end())), pdu}));
}

}  // namespace pym::simulator
