#pragma once
// The options every program answers: --help (its usage on standard output), --version,
// and an option it does not know refused with its usage on standard error and status 2.
// The manual pages are made from what --help and --version write.
#include <optional>
#include <string_view>

namespace pym {

struct ProgramUsage {
  std::string_view name;
  // The arguments after the name, as the usage line shows them ("OUT.qwf [OPTION]...").
  std::string_view synopsis;
  // One paragraph of what the program does, then its own options and arguments if any,
  // each line as --help shows it.
  std::string_view details;
};

enum class OtherOptions {
  // Any other argument that begins with "-" is refused.
  Refuse,
  // The program reads its own options after this.
  Leave,
};

// Exit status 0 after --help or --version, 2 after a refused option; nothing when the
// program goes on. Arguments after "--" are never options.
std::optional<int> answer_standard_options(int argc, const char* const* argv, const ProgramUsage& usage,
                                           OtherOptions others = OtherOptions::Refuse);

// For a program with a parser of its own that answers --help: status 0 after --version.
std::optional<int> answer_version(int argc, const char* const* argv, std::string_view name);

// The usage on standard error after `why` (if any); returns the status 2 of a command
// line the program cannot run.
int refuse_command_line(const ProgramUsage& usage, std::string_view why = {});

}  // namespace pym
