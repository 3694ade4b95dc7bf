/*
 * Performs one blocking SNMP GET and turns the first variable of the answer into a Value. Get
 * starts the library, opens a session of its own, parses the identifier, sends the request and
 * waits; ValueOfVariable then maps the net-snmp type to the matching Value factory. Session and
 * response are held by owning pointers, so the early error returns release them, and the result
 * holds copies that outlive both.
 */
#include "bidi/communications/snmp.h"
#include "bidi/communications/snmp_variable.h"

// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
// clang-format on

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

namespace ZrBidi::mac::snmp {
namespace {

using communications::GetResponse;
using communications::Value;

// The capacity of the identifier array in Get, and the largest number of parts an SNMP object
// identifier may have.
constexpr std::size_t kMaxSubIdentifiers = 128;

// net-snmp keeps process-wide tables: start it once, not on every GET.
void StartOnce() {
  static std::once_flag started;
  // Concurrent first callers wait here until the one running the setup has finished, so none goes
  // on with half-built tables.
  std::call_once(started, [] {
    // No configuration files or MIB modules: numeric identifiers need none. The MIB
    // search path is set through net-snmp's own store, never the environment, which
    // other threads may be reading.
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_int(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_MIB_WARNINGS, 0);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_MIB_ERRORS, 0);
    netsnmp_set_mib_directory("");
    // Must stay last: init_snmp acts on the options set above, and setting them later would not
    // undo what it had loaded.
    init_snmp("zrbidi");
  });
}

// net-snmp hands a single session out as an untyped pointer, which the default deleter cannot
// destroy.
struct SessionCloser {
  void operator()(void* session) const { snmp_sess_close(session); }
};
struct PduFreer {
  void operator()(netsnmp_pdu* pdu) const { snmp_free_pdu(pdu); }
};

// Copies by length, so zero bytes inside the data are kept; a null pointer gives an empty result.
std::vector<std::uint8_t> BytesOf(const netsnmp_variable_list& variable) {
  const auto* first = variable.val.string;
  if (first == nullptr) return {};
  return std::vector<std::uint8_t>(first, first + variable.val_len);
}

long IntegerOf(const netsnmp_variable_list& variable) {
  // net-snmp stores these numbers as long whatever their SNMP width; a missing or shorter buffer
  // is read as 0 instead of past its end.
  return variable.val.integer != nullptr && variable.val_len >= sizeof(long) ? *variable.val.integer : 0;
}

}  // namespace

Value ValueOfVariable(const netsnmp_variable_list& variable) {
  switch (variable.type) {
    case ASN_INTEGER: return Value::OfInteger(static_cast<int>(IntegerOf(variable)));
    case ASN_BIT_STR: return Value::OfBits(BytesOf(variable));
    case ASN_OCTET_STR: {
      const auto bytes = BytesOf(variable);
      return Value::OfOctetString(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    case ASN_NULL: return Value::OfEmpty();
    case ASN_OBJECT_ID: {
      std::vector<std::uint32_t> identifiers;
      // val_len counts bytes, not parts: with 8-byte elements, 72 bytes are 9 sub-identifiers.
      const std::size_t count = variable.val.objid != nullptr ? variable.val_len / sizeof(::oid) : 0;
      for (std::size_t i = 0; i < count; ++i)
        identifiers.push_back(static_cast<std::uint32_t>(variable.val.objid[i]));
      return Value::OfOid(identifiers);
    }
    case ASN_IPADDRESS: {
      std::array<std::uint8_t, 4> address{};
      const auto bytes = BytesOf(variable);
      // At most four bytes are taken, and a shorter value is filled with zeros: 10, 1 becomes 10,
      // 1, 0, 0.
      std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), 4), address.begin());
      return Value::OfIpAddress(address);
    }
    case ASN_COUNTER: return Value::OfCounter32(static_cast<std::uint32_t>(IntegerOf(variable)));
    case ASN_GAUGE: return Value::OfGauge32(static_cast<std::uint32_t>(IntegerOf(variable)));
    case ASN_TIMETICKS: return Value::OfTimeTicks(static_cast<std::uint32_t>(IntegerOf(variable)));
    case ASN_OPAQUE: return Value::OfOpaque(BytesOf(variable));
    case ASN_COUNTER64:
      if (variable.val.counter64 == nullptr || variable.val_len < sizeof(counter64)) return Value::OfCounter64(0);
      // The halves are joined as high * 2^32 + low, so high 1 and low 5 give 4294967301. The low
      // half is cut to 32 bits first because its field may be wider and would otherwise spill into
      // the high half.
      return Value::OfCounter64(static_cast<std::uint64_t>(variable.val.counter64->high) << 32 |
                                static_cast<std::uint32_t>(variable.val.counter64->low));
    case ASN_UINTEGER: return Value::OfUnsigned32(static_cast<std::uint32_t>(IntegerOf(variable)));
    // In version 2c a missing object is reported in the variable's type, not as an error of the
    // whole response, so it reaches the caller as a Value and not as an ErrorCode.
    case SNMP_NOSUCHOBJECT: return Value::OfNoSuchObject();
    case SNMP_NOSUCHINSTANCE: return Value::OfNoSuchInstance();
    default: return Value::OfEmpty();
  }
}

std::variant<GetResponse, ErrorCode> Snmp::Get(std::string_view host, std::string_view community,
                                               std::string_view oidText, unsigned timeoutMs) const {
  StartOnce();
  // The library wants modifiable, zero-terminated text, which a string_view does not promise. Both
  // copies must live until the session has been opened.
  std::string peer(host);
  std::string secret(community);
  netsnmp_session settings;
  snmp_sess_init(&settings);
  settings.version = SNMP_VERSION_2c;
  // net-snmp counts in microseconds: 1500 ms become 1500000. The number of retries stays at the
  // library's default, so this bounds one attempt and not the whole call.
  settings.timeout = static_cast<long>(timeoutMs) * 1000;
  settings.peername = peer.data();
  settings.community = reinterpret_cast<u_char*>(secret.data());
  settings.community_len = secret.size();
  std::unique_ptr<void, SessionCloser> session(snmp_sess_open(&settings));
  if (!session) return ErrorCode::OsError;

  oid name[kMaxSubIdentifiers];
  // Goes in as the capacity and comes out as the number of parts parsed: 128 in, 9 out for a
  // nine-part identifier.
  std::size_t nameLength = kMaxSubIdentifiers;
  if (read_objid(std::string(oidText).c_str(), name, &nameLength) == 0) return ErrorCode::InvalidArgument;

  netsnmp_pdu* request = snmp_pdu_create(SNMP_MSG_GET);
  if (request == nullptr) return ErrorCode::OutOfMemory;
  if (snmp_add_null_var(request, name, nameLength) == nullptr) {
    // Until it is sent the request belongs to this method. snmp_sess_synch_response takes it over
    // whatever the outcome, so it must not be freed after that call.
    snmp_free_pdu(request);
    return ErrorCode::OutOfMemory;
  }
  netsnmp_pdu* answer = nullptr;
  const int status = snmp_sess_synch_response(session.get(), request, &answer);
  // Takes ownership before the status is looked at, so that each return below frees an answer that
  // did arrive.
  std::unique_ptr<netsnmp_pdu, PduFreer> response(answer);
  if (status == STAT_TIMEOUT) return ErrorCode::Timeout;
  if (status != STAT_SUCCESS || !response) return ErrorCode::OsError;
  if (response->errstat != SNMP_ERR_NOERROR) return ErrorCode::CommunicationError;
  if (response->variables == nullptr) return ErrorCode::Unknown;

  // One variable was asked for, so only the head of the list is read.
  const netsnmp_variable_list& variable = *response->variables;
  GetResponse result;
  for (std::size_t i = 0; i < variable.name_length; ++i) result.oid.push_back(static_cast<std::uint32_t>(variable.name[i]));
  try {
    result.value = ValueOfVariable(variable);
  } catch (const std::bad_alloc&) {
    return ErrorCode::OutOfMemory;
  }
  return result;
}

}  // namespace ZrBidi::mac::snmp
