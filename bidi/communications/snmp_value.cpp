/*
 * Builds, copies and reads a tagged value kept in a heap-allocated Impl. The factories go through
 * Of, which pairs a syntax tag with the variant alternative that the getter of the same name asks
 * for; a getter yields null when the tag differs. Copies are deep, so two Values never share an
 * Impl.
 */
#include "bidi/communications/snmp_value.h"

namespace ZrBidi::communications {

Value::Value() : impl_(std::make_unique<Impl>()) {}
// A null pointer is replaced by a fresh Impl, which reads as Empty.
Value::Value(std::unique_ptr<Impl> impl) : impl_(impl ? std::move(impl) : std::make_unique<Impl>()) {}
// A moved-from source has no Impl left; copying it gives an Empty value.
Value::Value(const Value& other) : impl_(std::make_unique<Impl>(other.impl_ ? *other.impl_ : Impl{})) {}
Value& Value::operator=(const Value& other) {
  // The new Impl is complete before the old one is released, so an allocation failure leaves this
  // value as it was.
  if (this != &other) impl_ = std::make_unique<Impl>(other.impl_ ? *other.impl_ : Impl{});
  return *this;
}

Value Value::Of(Syntax syntax, Data data) { return Value(std::make_unique<Impl>(Impl{syntax, std::move(data)})); }

// The empty braces select the monostate alternative: the tag alone carries the meaning.
Value Value::OfEmpty() { return Of(Syntax::Empty, {}); }
Value Value::OfInteger(int value) { return Of(Syntax::Integer, std::int32_t{value}); }
// Shares the int32 alternative with OfInteger and differs only in the tag: after OfInteger32(5),
// GetInteger returns null and GetInteger32 points to 5.
Value Value::OfInteger32(int value) { return Of(Syntax::Integer32, std::int32_t{value}); }
// Copies by length, so the caller's text may go away and embedded zero bytes survive.
Value Value::OfOctetString(std::string_view text) { return Of(Syntax::OctetString, std::string(text)); }
Value Value::OfOid(SequenceRef<std::uint32_t> oid) {
  return Of(Syntax::Oid, std::vector<std::uint32_t>(oid.begin(), oid.end()));
}
Value Value::OfBits(SequenceRef<std::uint8_t> bits) {
  return Of(Syntax::Bits, std::vector<std::uint8_t>(bits.begin(), bits.end()));
}
Value Value::OfIpAddress(std::array<std::uint8_t, 4> address) { return Of(Syntax::IpAddress, address); }
Value Value::OfCounter32(std::uint32_t value) { return Of(Syntax::Counter32, value); }
Value Value::OfGauge32(std::uint32_t value) { return Of(Syntax::Gauge32, value); }
Value Value::OfTimeTicks(std::uint32_t value) { return Of(Syntax::TimeTicks, value); }
Value Value::OfCounter64(std::uint64_t value) { return Of(Syntax::Counter64, value); }
Value Value::OfUnsigned32(std::uint32_t value) { return Of(Syntax::Unsigned32, value); }
// Stored like Bits, yet GetBits returns null for it because the tag is Opaque.
Value Value::OfOpaque(SequenceRef<std::uint8_t> bytes) {
  return Of(Syntax::Opaque, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}
Value Value::OfNoSuchObject() { return Of(Syntax::NoSuchObject, {}); }
Value Value::OfNoSuchInstance() { return Of(Syntax::NoSuchInstance, {}); }

// The pointer leads into the Impl and must not be used after the Value has been assigned to or
// destroyed.
const std::int32_t* Value::GetInteger() const { return Get<std::int32_t>(Syntax::Integer); }
const std::int32_t* Value::GetInteger32() const { return Get<std::int32_t>(Syntax::Integer32); }
const std::string* Value::GetOctetString() const { return Get<std::string>(Syntax::OctetString); }
const std::vector<std::uint32_t>* Value::GetOid() const { return Get<std::vector<std::uint32_t>>(Syntax::Oid); }
const std::vector<std::uint8_t>* Value::GetBits() const { return Get<std::vector<std::uint8_t>>(Syntax::Bits); }
const std::array<std::uint8_t, 4>* Value::GetIpAddress() const {
  return Get<std::array<std::uint8_t, 4>>(Syntax::IpAddress);
}
const std::uint32_t* Value::GetCounter32() const { return Get<std::uint32_t>(Syntax::Counter32); }
const std::uint32_t* Value::GetGauge32() const { return Get<std::uint32_t>(Syntax::Gauge32); }
const std::uint32_t* Value::GetTimeTicks() const { return Get<std::uint32_t>(Syntax::TimeTicks); }
const std::uint64_t* Value::GetCounter64() const { return Get<std::uint64_t>(Syntax::Counter64); }
const std::uint32_t* Value::GetUnsigned32() const { return Get<std::uint32_t>(Syntax::Unsigned32); }

}  // namespace ZrBidi::communications
