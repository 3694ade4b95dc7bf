#pragma once
// Sending a job file to a print queue of a model that can print it.
#include <cstdint>
#include <string>
#include <vector>

namespace pym::viewer {

inline constexpr std::size_t kMaxQueues = 10;

// The printer-type mask the file's extension asks for.
std::uint32_t send_mask(const std::string& path);
// The local, online queues of the mask, in the platform's order.
std::vector<std::string> send_candidates(std::uint32_t mask);
// The library's send of the file at `path`, its bytes unchanged: 0 or a negative code.
int send_file(const std::string& queue, const std::string& path);

}  // namespace pym::viewer
