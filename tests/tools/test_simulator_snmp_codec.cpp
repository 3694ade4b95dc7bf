// The simulator's SNMP codec: object identifiers, GET requests it accepts or refuses,
// and the response it writes back.
#include <gtest/gtest.h>

#include "tools/printer_simulator/snmp_codec.h"

using namespace pym::simulator;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Checks the codec against messages put together here byte by byte, independently of the encoder
// under test. Tlv wraps a value in a tag and a single length byte, which is valid for values of up
// to 127 bytes, and Join strings parts together. Nested, the two give a whole GET request or the
// response expected for it.
Bytes Tlv(std::uint8_t tag, const Bytes& value) {
  Bytes out{tag, static_cast<std::uint8_t>(value.size())};
  out.insert(out.end(), value.begin(), value.end());
  return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The leading 1.3 packs into one byte, 1 * 40 + 3 = 0x2B. 2699 is 21 * 128 + 11, so it takes two
// bytes: 0x95, which is 21 with the continuation bit, and 0x0B.
const Bytes kOid{0x2B, 6, 1, 4, 1, 0x95, 0x0B, 1, 2, 1, 2, 1, 1, 3, 1};

Bytes GetRequest(const Bytes& oid = kOid, std::uint8_t pduTag = 0xA0) {
  const Bytes binding = Tlv(0x30, Tlv(0x30, Join({Tlv(0x06, oid), Tlv(0x05, {})})));
  const Bytes pdu = Tlv(pduTag, Join({Tlv(0x02, {0x12, 0x34}), Tlv(0x02, {0}), Tlv(0x02, {0}), binding}));
  return Tlv(0x30, Join({Tlv(0x02, {1}), Tlv(0x04, {'p', 'u', 'b', 'l', 'i', 'c'}), pdu}));
}

}  // namespace

TEST(SimulatorSnmpCodec, EncodesObjectIdentifiers) {
  EXPECT_EQ(encode_oid("1.3.6.1.4.1.2699.1.2.1.2.1.1.3.1"), kOid);
  // Under a leading 2 the second number may pass 39: 2 * 40 + 999 = 1079 = 8 * 128 + 55, hence
  // 0x88 0x37.
  EXPECT_EQ(encode_oid("2.999.1"), (Bytes{0x88, 0x37, 1}));
  for (const char* bad : {"", "1", "1.", ".1.3", "1..3", "1.3.x", "3.1", "1.40"}) EXPECT_EQ(encode_oid(bad), std::nullopt) << bad;
}

TEST(SimulatorSnmpCodec, ReadsAGetRequest) {
  const auto request = parse_snmp_get(GetRequest());
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->version, 1);
  EXPECT_EQ(request->community, "public");
  EXPECT_EQ(request->requestId, (Bytes{0x12, 0x34}));
  EXPECT_EQ(request->oid, kOid);
}

TEST(SimulatorSnmpCodec, RefusesWhatIsNoWholeGet) {
  const Bytes whole = GetRequest();
  // Each proper prefix, from no bytes at all to all but the last, must be refused.
  for (std::size_t cut = 0; cut < whole.size(); ++cut)
    EXPECT_FALSE(parse_snmp_get(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)))) << cut;
  EXPECT_FALSE(parse_snmp_get(GetRequest(kOid, 0xA1)));  // GET-NEXT
  EXPECT_FALSE(parse_snmp_get(GetRequest({})));
  Bytes longLength = whole;
  longLength[1] = 0x85;  // five length bytes
  EXPECT_FALSE(parse_snmp_get(longLength));
}

TEST(SimulatorSnmpCodec, AnswersWithTheTextOrNoSuchObject) {
  const SnmpGetRequest request = *parse_snmp_get(GetRequest());
  const Bytes text = build_snmp_response(request, std::string("MDL:X;"));
  const Bytes binding = Tlv(0x30, Tlv(0x30, Join({Tlv(0x06, kOid), Tlv(0x04, {'M', 'D', 'L', ':', 'X', ';'})})));
  const Bytes pdu = Tlv(0xA2, Join({Tlv(0x02, {0x12, 0x34}), Tlv(0x02, {0}), Tlv(0x02, {0}), binding}));
  EXPECT_EQ(text, Tlv(0x30, Join({Tlv(0x02, {1}), Tlv(0x04, {'p', 'u', 'b', 'l', 'i', 'c'}), pdu})));

  const Bytes missing = build_snmp_response(request, std::nullopt);
  // The value is the last element of the message, so noSuchObject, tag 0x80 with length 0, forms
  // its last two bytes.
  EXPECT_EQ(Bytes(missing.end() - 2, missing.end()), (Bytes{0x80, 0x00}));
  // Device IDs longer than 127 bytes take a long length form.
  const Bytes longer = build_snmp_response(request, std::string(300, 'a'));
  // 0x82 announces two length bytes, needed because the content is longer than 255.
  EXPECT_EQ(longer[1], 0x82);
}
