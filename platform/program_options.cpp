/*
 * Answers the standard options in separate passes over the arguments: help first, then version,
 * then unknown options. Help therefore wins over version whatever their order, and either wins
 * over an unknown option before it. An empty result tells the caller to go on; a number is the
 * exit status to use.
 */
#include "platform/program_options.h"

#include <cstdio>
#include <string>

#include "platform/build_version.h"

namespace pym {
namespace {

constexpr std::string_view kStandardOptions =
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n";

void print_usage(std::FILE* out, const ProgramUsage& usage) {
  std::string text = "Usage: " + std::string(usage.name) + " " + std::string(usage.synopsis) + "\n";
  if (!usage.details.empty()) text += std::string(usage.details) + "\n";
  text += "\nOptions:\n" + std::string(kStandardOptions);
  std::fputs(text.c_str(), out);
}

void print_version(std::string_view name) {
  // A string_view need not end in a zero, so the length is passed as the precision, which printf
  // takes as an int.
  std::printf("%.*s %.*s\n", static_cast<int>(name.size()), name.data(),
              static_cast<int>(platform::build_version_string.size()), platform::build_version_string.data());
}

}  // namespace

std::optional<int> answer_version(int argc, const char* const* argv, std::string_view name) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "--version" || argument == "-V") {
      print_version(name);
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<int> answer_standard_options(int argc, const char* const* argv, const ProgramUsage& usage,
                                           OtherOptions others) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") {
      print_usage(stdout, usage);
      return 0;
    }
  }
  // Runs before the refusal below, so "-x --version" prints the version and gives 0.
  if (const auto status = answer_version(argc, argv, usage.name)) return status;
  if (others == OtherOptions::Leave) return std::nullopt;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    // The standard options have returned by now, so what begins with "-" is unknown. A lone "-"
    // passes as an ordinary argument, while "-5" is refused.
    if (argument.size() > 1 && argument.front() == '-')
      return refuse_command_line(usage, "unknown option " + std::string(argument));
  }
  return std::nullopt;
}

int refuse_command_line(const ProgramUsage& usage, std::string_view why) {
  // With no reason given, only the usage is written.
  if (!why.empty())
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(usage.name.size()), usage.name.data(),
                 static_cast<int>(why.size()), why.data());
  print_usage(stderr, usage);
  return 2;
}

}  // namespace pym
