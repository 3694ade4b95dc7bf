#include "platform/qt/command_line.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "platform/build_version.h"

namespace pym::qt {
namespace {

// What QApplication takes out of the arguments itself, once it exists.
void add_qt_options(QCommandLineParser& parser) {
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "style",
                           "stylesheet", "display", "qwindowgeometry", "qwindowtitle", "qwindowicon"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

QString help_text(const QCommandLineParser& parser, const QString& name) {
  QString text = parser.helpText();
  // Without an application object the usage line has no program name.
  text.replace(QStringLiteral("<executable_name>"), name);
  return text;
}

}  // namespace

std::optional<int> parse_command_line(QCommandLineParser& parser, const QString& name, int argc,
                                      const char* const* argv) {
  QCoreApplication::setApplicationVersion(QString::fromLatin1(
      platform::build_version_string.data(), static_cast<qsizetype>(platform::build_version_string.size())));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version(QStringList{QStringLiteral("V"), QStringLiteral("version")},
                                   QStringLiteral("Displays version information."));
  parser.addOption(version);
  add_qt_options(parser);
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "%s: %s\n%s", qPrintable(name), qPrintable(parser.errorText()),
                 qPrintable(help_text(parser, name)));
    return 2;
  }
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    std::fputs(qPrintable(help_text(parser, name)), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("%s %s\n", qPrintable(name), qPrintable(QCoreApplication::applicationVersion()));
    return 0;
  }
  return std::nullopt;
}

}  // namespace pym::qt
