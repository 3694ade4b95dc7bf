// Writes the driver folder's colour and setting files: make_driver_folder <folder>.
#include <cstdio>
#include <exception>

#include "platform/program_options.h"
#include "tools/driver_data/driver_model.h"

int main(int argc, char** argv) {
  const pym::ProgramUsage usage{"make_driver_folder", "FOLDER",
                                "Writes the driver folder's colour and setting files into FOLDER."};
  // A returned status means the command line has already been dealt with, so main ends with it
  // before the number of arguments is checked.
  if (const auto status = pym::answer_standard_options(argc, argv, usage)) return *status;
  if (argc != 2) return pym::refuse_command_line(usage);
  // Failures arrive as exceptions; their text goes to stderr and the exit status is 1.
  try {
    const int files = pym::driver_data::write_driver_folder(argv[1]);
    std::printf("%d files written to %s\n", files, argv[1]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_driver_folder: %s\n", e.what());
    return 1;
  }
}
