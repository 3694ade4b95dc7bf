// Writes the driver folder's colour and setting files: make_driver_folder <folder>.
#include <cstdio>
#include <exception>

#include "tools/driver_data/driver_model.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <driver folder>\n", argv[0]);
    return 2;
  }
  try {
    const int files = pym::driver_data::write_driver_folder(argv[1]);
    std::printf("%d files written to %s\n", files, argv[1]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_driver_folder: %s\n", e.what());
    return 1;
  }
}
