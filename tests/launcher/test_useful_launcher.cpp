// The help launcher: which page a language opens, where the page lies, and the program
// itself started with a stand-in xdg-open that records what it was asked to open.
#include <spawn.h>
#include <sys/wait.h>


#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/help_page.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using pym::launcher::page_name;
using pym::launcher::page_path;

// The match takes in the script and the letter case: zh-Hans has a page while zh-Hant does not,
// and JA is not ja. A language without a page, the empty string included, gets the English one.
TEST(HelpPage, TheFirstLanguagesPrefixChoosesThePage) {
  const struct {
    const char* language;
    const char* page;
  } cases[] = {
      {"ja-Jpan-JP", "index.ja.html"},    {"zh-Hans-CN", "index.zh-Hans.html"},
      {"zh-Hant-TW", "index.en.html"},    {"zh-Hant", "index.en.html"},
      {"de-Latn-DE", "index.de.html"},    {"tr-Latn-TR", "index.tr.html"},
      {"en-Latn-GB", "index.en.html"},    {"pt-Latn-PT", "index.en.html"},
      {"JA", "index.en.html"},            {"", "index.en.html"},
  };
  for (const auto& c : cases) EXPECT_EQ(page_name(c.language), c.page) << c.language;
}

TEST(HelpPage, LiesInUsefulBesideTheProgramsFolder) {
  EXPECT_EQ(page_path("/Applications/X.app/Contents/MacOS/X", "index.en.html"),
            "/Applications/X.app/Contents/Useful/index.en.html");
  // The program's name and its folder are dropped and Useful is added:
  // /usr/lib/pym6sp/bin/UsefulLauncher leaves /usr/lib/pym6sp, and the page goes in Useful below
  // that.
  EXPECT_EQ(page_path("/usr/lib/pym6sp/bin/UsefulLauncher", "index.ja.html"),
            "/usr/lib/pym6sp/Useful/index.ja.html");
}

// Runs the launcher through bash (so argument 0 can be set) with a stand-in xdg-open
// first on the path, and returns the one argument the stand-in received.
class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(folder_ / "bin");
    // The record is written under another name and then renamed, so opened() cannot see a
    // half-written file. Every argument gets its own line, so a second argument would make the
    // comparison fail.
    const fs::path stand_in = folder_.write("bin/xdg-open",
                                            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\"\n"
                                            "mv \"$0.part\" \"$0.args\"\n");
    fs::permissions(stand_in, fs::perms::owner_all);
  }

  // Returns the exit code, or -1 when bash could not be started or the program was ended by a
  // signal.
  int run(const std::vector<std::string>& environment, const std::string& argument0 = "",
          const std::string& program = PYM_USEFUL_LAUNCHER_PATH, bool with_viewer = true) {
    // After -c and the script, bash takes the program's path as $0. The exec puts the program in
    // bash's place, so the status waited for is the program's own. argument0 sits in single quotes
    // and must not contain one.
    std::string script = argument0.empty() ? "exec \"$0\"" : "exec -a '" + argument0 + "' \"$0\"";
    std::vector<std::string> args{"/bin/bash", "-c", script, program};
    // Without the stand-in nothing on the path can open a page.
    std::vector<std::string> env{
        "PATH=" + (with_viewer ? (folder_ / "bin").string() + ":/usr/bin:/bin" : "/nonexistent")};
    // Only PATH and the case's own entries are passed, so the locale of whoever runs the tests
    // cannot choose the page.
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> argv, envp;
    // The pointers lead into the strings of args and env, so neither vector may change from here
    // until the spawn; both lists need a closing null.
    for (auto& a : args) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/bash", nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The stand-in is not waited for by the launcher: wait for its record.
  std::string opened() const {
    const fs::path record = folder_ / "bin/xdg-open.args";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(record) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string text = pymtest::read_file(record);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  static std::string beside_program(const std::string& page) {
    return (fs::path(PYM_USEFUL_LAUNCHER_PATH).parent_path().parent_path() / "Useful" / page)
        .string();
  }

  pymtest::TempDir folder_;
};

// The pt:ja case shows that only the first language counts: Portuguese has no page, and the
// Japanese one is not tried.
TEST_F(Launcher, OpensThePageOfTheUsersFirstLanguage) {
  const struct {
    std::vector<std::string> environment;
    const char* page;
  } cases[] = {
      {{"LANGUAGE=ja_JP", "LANG=ja_JP.UTF-8"}, "index.ja.html"},
      {{"LANGUAGE=zh_CN", "LANG=zh_CN.UTF-8"}, "index.zh-Hans.html"},
      {{"LANGUAGE=zh_TW", "LANG=zh_TW.UTF-8"}, "index.en.html"},
      {{"LANGUAGE=en_GB", "LANG=en_GB.UTF-8"}, "index.en.html"},
      {{"LANGUAGE=pt_PT", "LANG=pt_PT.UTF-8"}, "index.en.html"},
      {{"LANGUAGE=pt:ja", "LANG=pt_PT.UTF-8"}, "index.en.html"},
      {{"LANGUAGE=fr_FR", "LANG=fr_FR.UTF-8"}, "index.fr.html"},
      {{"LC_ALL=C"}, "index.en.html"},
  };
  for (const auto& c : cases) {
    // The record of the case before must go, or opened() would return it at once. On the first
    // round there is none, which remove accepts.
    fs::remove(folder_ / "bin/xdg-open.args");
    EXPECT_EQ(run(c.environment), 0);
    EXPECT_EQ(opened(), beside_program(c.page)) << c.environment.front();
  }
}

TEST_F(Launcher, FindsItsPagesWhateverArgumentZeroSays) {
  EXPECT_EQ(run({"LANGUAGE=ja"}, "/elsewhere/bin/X"), 0);
  EXPECT_EQ(opened(), beside_program("index.ja.html"));
}

TEST_F(Launcher, EndsWellWhenThePageOrTheViewerIsMissing) {
  // A private folder with the program and no pages: the viewer is still asked.
  const fs::path program = folder_ / "private/bin/UsefulLauncher";
  fs::create_directories(program.parent_path());
  fs::copy_file(PYM_USEFUL_LAUNCHER_PATH, program);
  EXPECT_EQ(run({"LANGUAGE=de"}, "", program.string()), 0);
  EXPECT_EQ(opened(), (folder_ / "private/Useful/index.de.html").string());
  // Only the exit code is checked here, since the record of the run before is still in place and
  // opened() would return that.
  EXPECT_EQ(run({"LANGUAGE=de"}, "", program.string(), false), 0);
}

}  // namespace
