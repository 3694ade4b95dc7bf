#pragma once
// The command line of a Qt program, read before its application object exists, so that
// --help and --version answer without a display and an unknown option is refused with
// the usage on standard error and status 2.
#include <QCommandLineParser>
#include <QString>
#include <optional>

namespace pym::qt {

// Adds --help, --version and the hidden options of Qt's own (-platform, -style, ...) to
// `parser`, which holds the program's description, options and arguments, and parses
// the command line. Exit status 0 after help or version, 2 after an error; nothing
// when the program goes on.
std::optional<int> parse_command_line(QCommandLineParser& parser, const QString& name, int argc,
                                      const char* const* argv);

}  // namespace pym::qt
