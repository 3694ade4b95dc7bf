#include "platform/property_list.h"

#include <plist/plist.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

namespace pym::platform {
namespace {

struct PlistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistOwner = std::unique_ptr<void, PlistFree>;

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::int64_t> plist_dictionary_integer(std::span<const std::uint8_t> bytes,
                                                     const char* key) {
  // The parser takes a 32-bit length; anything longer is no setting file of ours.
  if (bytes.empty() || bytes.size() > std::numeric_limits<std::uint32_t>::max())
    return std::nullopt;
  plist_t root = nullptr;
  plist_from_memory(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<std::uint32_t>(bytes.size()), &root);
  PlistOwner owner(root);
  if (!root || plist_get_node_type(root) != PLIST_DICT) return std::nullopt;
  plist_t item = plist_dict_get_item(root, key);
  if (!item || plist_get_node_type(item) != PLIST_UINT) return std::nullopt;
  std::uint64_t value = 0;
  plist_get_uint_val(item, &value);
  // Negative integers are kept as their two's complement.
  return static_cast<std::int64_t>(value);
}

std::optional<std::int64_t> read_plist_file_integer(const std::filesystem::path& path,
                                                    const char* key) {
  auto bytes = read_whole_file(path);
  if (!bytes) return std::nullopt;
  return plist_dictionary_integer(*bytes, key);
}

}  // namespace pym::platform
