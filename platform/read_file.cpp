#include "platform/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pym {

std::FILE* open_for_reading(const char* path, bool& regular) {
  regular = false;
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  const bool isRegular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (isRegular) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) {
    ::close(fd);
    return nullptr;
  }
  regular = isRegular;
  return file;
}

}  // namespace pym
