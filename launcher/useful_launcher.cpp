// UsefulLauncher: opens the help page in the user's language with the desktop's default
// viewer and ends at once; nothing it meets changes its exit status.
#include <spawn.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "launcher/help_page.h"
#include "platform/qt/command_line.h"

extern char** environ;

namespace {

// Argument 0 is whatever the caller wrote; the kernel knows where the program really is.
std::string own_path() {
  std::array<char, 4096> buffer{};
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  return length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length)) : std::string();
}

// The first UI language as language-Script-REGION, so that zh_CN reads zh-Hans-CN and
// zh_TW zh-Hant-TW before the prefix test.
std::string first_language() {
  const QStringList languages = QLocale::system().uiLanguages();
  if (languages.isEmpty()) return {};
  const QLocale locale(languages.first());
  if (locale.language() == QLocale::C) return {};
  QString tag = QLocale::languageToCode(locale.language());
  if (locale.script() != QLocale::AnyScript) tag += u'-' + QLocale::scriptToCode(locale.script());
  if (locale.territory() != QLocale::AnyTerritory)
    tag += u'-' + QLocale::territoryToCode(locale.territory());
  return tag.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Opens the help page of the PYM6SP driver in the user's language (LANGUAGE, LC_ALL, LANG)\n"
      "with the desktop's default viewer, and ends at once."));
  if (const auto status = pym::qt::parse_command_line(parser, QStringLiteral("UsefulLauncher"), argc, argv))
    return *status;
  const std::string page =
      pym::launcher::page_path(own_path(), pym::launcher::page_name(first_language()));
  // Started for a missing page too; never through a shell, never waited for.
  char program[] = "xdg-open";
  std::string argument = page;
  char* spawned[] = {program, argument.data(), nullptr};
  pid_t child = 0;
  if (const int error = ::posix_spawnp(&child, program, nullptr, nullptr, spawned, environ))
    std::fprintf(stderr, "UsefulLauncher: cannot start xdg-open for %s: %s\n", page.c_str(),
                 std::strerror(error));
  return 0;
}
