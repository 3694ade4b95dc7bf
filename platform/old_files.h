#pragma once
// Removal of left-over files from a folder that other users may share: the folder is
// walked by its descriptor and nothing is followed through a symbolic link.
#include <sys/stat.h>

#include <functional>
#include <string>
#include <string_view>

namespace pym {

// Seconds after which a left-over file of a killed or failed writer counts as old.
inline constexpr long kOldFileAge = 86400;

// Removes each entry of `folder` that `takes` accepts (given its name and its own
// status, links not followed).
void remove_entries(std::string folder,
                    const std::function<bool(std::string_view name, const struct stat& info)>& takes);

// Whether the entry is this process's own regular file, last changed at `limit` or before.
bool is_own_old_file(const struct stat& info, long limit);

}  // namespace pym
