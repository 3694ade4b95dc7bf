/*
 * Holds one SNMP value as a syntax tag plus a variant, and bundles it with its identifier in
 * GetResponse. The tag is needed because several SNMP types share one C++ type, so the variant
 * alone could not tell a counter from a gauge. Values are made by the static factories and read by
 * asking for the syntax or trying a getter.
 */
#pragma once
// A value of an SNMP variable, as one GET returns it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bidi/error.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::communications {

class Value {
 public:
  enum class Syntax : std::uint32_t {
    Empty = 0,
    Integer = 1,
    Integer32 = 2,
    OctetString = 3,
    Oid = 4,
    Bits = 5,
    IpAddress = 6,
    Counter32 = 7,
    Gauge32 = 8,
    TimeTicks = 9,
    Counter64 = 10,
    Unsigned32 = 11,
    Opaque = 12,
    NoSuchObject = 13,
    NoSuchInstance = 14,
  };
  using Data = std::variant<std::monostate, std::int32_t, std::uint32_t, std::uint64_t, std::string,
                            std::vector<std::uint8_t>, std::vector<std::uint32_t>, std::array<std::uint8_t, 4>>;
  // Tag and data must agree; the factories see to that. The default is Empty with monostate.
  struct Impl {
    Syntax syntax = Syntax::Empty;
    Data data;
  };

  Value();
  // Takes ownership of the Impl and does not check that its tag fits its data.
  explicit Value(std::unique_ptr<Impl> impl);
  Value(const Value& other);
  Value& operator=(const Value& other);
  // The source is left with a null impl_. It may then be copied, assigned to or destroyed, but
  // GetSyntax and the getters need an Impl.
  Value(Value&&) noexcept = default;
  Value& operator=(Value&&) noexcept = default;
  ~Value() = default;

  static Value OfEmpty();
  static Value OfInteger(int value);
  static Value OfInteger32(int value);
  static Value OfOctetString(std::string_view text);
  static Value OfOid(SequenceRef<std::uint32_t> oid);
  static Value OfBits(SequenceRef<std::uint8_t> bits);
  static Value OfIpAddress(std::array<std::uint8_t, 4> address);
  static Value OfCounter32(std::uint32_t value);
  static Value OfGauge32(std::uint32_t value);
  static Value OfTimeTicks(std::uint32_t value);
  static Value OfCounter64(std::uint64_t value);
  static Value OfUnsigned32(std::uint32_t value);
  static Value OfOpaque(SequenceRef<std::uint8_t> bytes);
  static Value OfNoSuchObject();
  static Value OfNoSuchInstance();

  Syntax GetSyntax() const { return impl_->syntax; }
  // Each getter: the held data when the syntax is its own, else null.
  const std::int32_t* GetInteger() const;
  const std::int32_t* GetInteger32() const;
  const std::string* GetOctetString() const;
  const std::vector<std::uint32_t>* GetOid() const;
  const std::vector<std::uint8_t>* GetBits() const;
  const std::array<std::uint8_t, 4>* GetIpAddress() const;
  const std::uint32_t* GetCounter32() const;
  const std::uint32_t* GetGauge32() const;
  const std::uint32_t* GetTimeTicks() const;
  const std::uint64_t* GetCounter64() const;
  const std::uint32_t* GetUnsigned32() const;

 private:
  static Value Of(Syntax syntax, Data data);
  template <typename T>
  const T* Get(Syntax syntax) const {
    // The tag is compared first, so a Gauge32 is not handed out as a Counter32 although both hold
    // a uint32. get_if then gives null if the data is of another type than the tag implies.
    return impl_->syntax == syntax ? std::get_if<T>(&impl_->data) : nullptr;
  }
  std::unique_ptr<Impl> impl_;
};

// The identifier is the one in the answer's variable, not a copy of the text the caller passed in.
struct GetResponse {
  std::string text;  // left empty by a GET
  std::vector<std::uint32_t> oid;
  Value value;
};

}  // namespace ZrBidi::communications
