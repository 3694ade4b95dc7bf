#pragma once
// Opening a file for reading that may name anything: a FIFO without a writer must not hold
// the open, and readers refuse what is not a regular file (a pipe or a device may block or
// never end).
#include <cstdio>

namespace pym {

// `path` opened "rb"; `regular` tells whether it is a regular file. Null when it cannot
// be opened.
std::FILE* open_for_reading(const char* path, bool& regular);

}  // namespace pym
