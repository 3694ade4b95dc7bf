// Job-tool outputs: an output that is an input, a failed or cut-short run, a full device
// and inputs that are no job leave every file as it was and report the right step.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "api/job_tools.h"
#include "support/file_size_limit.h"
#include "support/job_builder.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using pymtest::JobSpec;

JobSpec one_inch(std::uint8_t mode) {
  JobSpec s;
  s.mode = mode;
  s.platenWidth600 = 600;
  s.platenHeight600 = 600;
  s.ds[15] = 5;  // the polyester tool's condition
  return s;
}

pymtest::GraphicSpec colour_graphic() {
  pymtest::GraphicSpec g;
  for (std::uint16_t line : {0, 8}) g.lines.push_back({line, {{0x0057, {0xFF, 0x0F}}}});
  return g;
}

pymtest::GraphicSpec white_graphic() {
  pymtest::GraphicSpec g;
  g.start.withColour = 0;
  g.start.whiteKind = 1;
  g.start.dotBits = 0;
  for (std::uint16_t line : {0, 4}) g.lines.push_back({line, {{0x0063, {0xF0, 0xF0}}}});
  return g;
}

JobSpec colour_job() {
  JobSpec s = one_inch(0x10);
  s.graphics = {colour_graphic()};
  s.dots = {{4, 1000, 100, 10}};
  return s;
}

JobSpec white_job(int layers) {
  JobSpec s = one_inch(0x04);
  s.graphics.assign(static_cast<std::size_t>(layers), white_graphic());
  s.dots = {{0, 300, 0, 0}};
  return s;
}

// White first, colour second: the reversal tool's and the weighted stack's input.
JobSpec white_then_colour() {
  JobSpec s = one_inch(0x14);
  s.graphics = {white_graphic(), colour_graphic()};
  return s;
}

JobSpec white_colour_one_layer() {
  JobSpec s = one_inch(0x14);
  pymtest::GraphicSpec g = white_graphic();
  g.start.withColour = 1;
  s.graphics = {g};
  return s;
}

class ToolOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    colour = dir.write("colour.ovk6", pymtest::build_job(colour_job())).string();
    white = dir.write("white.ovk6", pymtest::build_job(white_job(1))).string();
    white2 = dir.write("white2.ovk6", pymtest::build_job(white_job(2))).string();
    mixed = dir.write("mixed.ovk6", pymtest::build_job(white_then_colour())).string();
    oneLayer = dir.write("one.ovk6", pymtest::build_job(white_colour_one_layer())).string();
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }

  // Every editing tool, run on inputs that it accepts, writing to `out` (the split's
  // colour output goes to `out` too, its white output beside it).
  struct Tool {
    const char* name;
    std::function<int(const std::string& out)> run;
    int outputCode;      // output cannot be made or written
    std::string input;   // an input of the run
  };
  std::vector<Tool> tools() {
    return {
        {"stack", [this](const std::string& o) { return ZRStackData(colour.c_str(), white.c_str(), 3, o.c_str()); },
         -2803, white},
        {"stack weighted",
         [this](const std::string& o) { return ZRStackData_MMB(colour.c_str(), oneLayer.c_str(), 3, 5, o.c_str()); },
         -2803, colour},
        {"merge", [this](const std::string& o) { return ZRMergeData(white.c_str(), colour.c_str(), o.c_str()); },
         -2803, colour},
        {"split",
         [this](const std::string& o) { return ZRSplitData(mixed.c_str(), path("split-white").c_str(), o.c_str()); },
         -2903, mixed},
        {"divide", [this](const std::string& o) { return ZRModifyDivide2(white2.c_str(), o.c_str(), 2, 4); }, -3002,
         white2},
        {"polyester", [this](const std::string& o) { return ZRPolyEData(white.c_str(), o.c_str(), 2); }, -3102,
         white},
        {"reversal", [this](const std::string& o) { return ZRReversalData(mixed.c_str(), o.c_str(), 1); }, -3402,
         mixed},
    };
  }

  // Files of the folder whose names start with a dot: left-over new files.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().front() == '.') found.push_back(entry.path().filename().string());
    return found;
  }

  pymtest::TempDir dir;
  std::string colour, white, white2, mixed, oneLayer;
};

TEST_F(ToolOutputs, EveryToolSucceedsOnItsFixture) {
  for (const Tool& tool : tools()) {
    SCOPED_TRACE(tool.name);
    const std::string out = path(std::string("ok-") + tool.name);
    EXPECT_EQ(tool.run(out), 0);
    EXPECT_GT(fs::file_size(out), 2048u);
  }
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(ToolOutputs, AnOutputThatIsAnInputIsRefusedBeforeAnythingIsTouched) {
  for (const Tool& tool : tools()) {
    const std::string before = pymtest::read_file(tool.input);
    const std::string hard = path(std::string("hard-") + tool.name);
    const std::string soft = path(std::string("soft-") + tool.name);
    fs::create_hard_link(tool.input, hard);
    fs::create_symlink(tool.input, soft);
    for (const std::string& out : {tool.input, hard, soft, dir.path().string() + "/./" + fs::path(tool.input).filename().string()}) {
      SCOPED_TRACE(std::string(tool.name) + " " + out);
      EXPECT_EQ(tool.run(out), tool.outputCode);
      EXPECT_EQ(pymtest::read_file(tool.input), before);
    }
  }
  EXPECT_TRUE(leftovers().empty());
  EXPECT_FALSE(fs::exists(path("split-white")));
}

TEST_F(ToolOutputs, BothSplitOutputsAtOneNameAreRefused) {
  const std::string out = path("both.ovk6");
  EXPECT_EQ(ZRSplitData(mixed.c_str(), out.c_str(), out.c_str()), -2903);
  EXPECT_FALSE(fs::exists(out));
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(ToolOutputs, AFailedRunLeavesWhatWasAtTheOutput) {
  const std::string noJob = dir.write("garbage", std::string(4096, 'x')).string();
  const struct {
    const char* name;
    std::function<int(const std::string&)> run;
  } failing[] = {
      {"stack", [&](const std::string& o) { return ZRStackData(noJob.c_str(), white.c_str(), 0, o.c_str()); }},
      {"stack weighted", [&](const std::string& o) { return ZRStackData_MMB(colour.c_str(), colour.c_str(), 0, 0, o.c_str()); }},
      {"merge", [&](const std::string& o) { return ZRMergeData(colour.c_str(), white.c_str(), o.c_str()); }},
      {"split", [&](const std::string& o) { return ZRSplitData(noJob.c_str(), o.c_str(), path("split-2").c_str()); }},
      {"divide", [&](const std::string& o) { return ZRModifyDivide2(noJob.c_str(), o.c_str(), 1, 1); }},
      {"polyester", [&](const std::string& o) { return ZRPolyEData(colour.c_str(), o.c_str(), 0); }},
      {"reversal", [&](const std::string& o) { return ZRReversalData(white.c_str(), o.c_str(), 0); }},
  };
  for (const auto& tool : failing) {
    SCOPED_TRACE(tool.name);
    const std::string kept = dir.write(std::string("kept-") + tool.name, "an earlier job").string();
    EXPECT_LT(tool.run(kept), 0);
    EXPECT_EQ(pymtest::read_file(kept), "an earlier job");
    const std::string fresh = path(std::string("fresh-") + tool.name);
    EXPECT_LT(tool.run(fresh), 0);
    EXPECT_FALSE(fs::exists(fresh));
    // A folder at the output path is no output: refused, and left there.
    const std::string folder = path(std::string("folder-") + tool.name);
    fs::create_directory(folder);
    EXPECT_LT(tool.run(folder), 0);
    EXPECT_TRUE(fs::is_directory(folder));
  }
  EXPECT_FALSE(fs::exists(path("split-2")));
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(ToolOutputs, AFolderAtTheOutputGivesTheOutputCode) {
  for (const Tool& tool : tools()) {
    SCOPED_TRACE(tool.name);
    const std::string folder = path(std::string("dir-") + tool.name);
    fs::create_directory(folder);
    EXPECT_EQ(tool.run(folder), tool.outputCode);
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

TEST_F(ToolOutputs, AFullDeviceGivesTheWriteCode) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full on this machine";
  for (const Tool& tool : tools()) {
    SCOPED_TRACE(tool.name);
    EXPECT_EQ(tool.run("/dev/full"), tool.outputCode);
  }
  EXPECT_EQ(ZRPrintTime(colour.c_str(), "/dev/full"), -1);
}

// A full file system, as a file-size limit gives it: the new file is cut, the tool says so
// and what was at the output stays.
TEST_F(ToolOutputs, AFullFileSystemGivesTheWriteCodeAndKeepsTheOldOutput) {
  for (const Tool& tool : tools()) {
    SCOPED_TRACE(tool.name);
    const std::string kept = dir.write(std::string("full-") + tool.name, "an earlier job").string();
    // The split's white output, written beside this one, is cut first.
    const int expected = std::string(tool.name) == "split" ? -2902 : tool.outputCode;
    EXPECT_TRUE(pymtest::passes_with_file_size_limit(3000, [&] { return tool.run(kept) == expected; }));
    EXPECT_EQ(pymtest::read_file(kept), "an earlier job");
  }
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(ToolOutputs, InputsThatAreNoJobGiveTheReadCode) {
  const std::string zeros = dir.write("zeros", std::string(100, '\0')).string();
  const std::string empty = dir.write("empty", "").string();
  std::string noStart(4096, '\0');
  noStart.replace(4000, 8, "##\x00\x08\x00\x00\x00\x00", 8);
  const std::string commandFirst = dir.write("command-first", noStart).string();
  const std::string text = dir.write("text", std::string(100, 'x')).string();
  const std::string folder = path("a-folder");
  fs::create_directory(folder);
  for (const std::string& input : {zeros, empty, commandFirst, text, folder}) {
    SCOPED_TRACE(input);
    const std::string out = path("out.ovk6");
    const int divide = ZRModifyDivide2(input.c_str(), out.c_str(), 1, 1);
    EXPECT_TRUE(divide == -3004 || divide == -3005) << divide;
    const int poly = ZRPolyEData(input.c_str(), out.c_str(), 1);
    EXPECT_TRUE(poly == -3104 || poly == -3105) << poly;
    const int reversal = ZRReversalData(input.c_str(), out.c_str(), 1);
    EXPECT_TRUE(reversal == -3404 || reversal == -3405) << reversal;
    EXPECT_FALSE(fs::exists(out));
    const std::string text_out = path("time.txt");
    EXPECT_LE(ZRPrintTime(input.c_str(), text_out.c_str()), -201);
    EXPECT_FALSE(fs::exists(text_out));
  }
}

// Every input is read through to its job end before the output is opened: a job with no
// end, a pipe or a device never becomes a job that every reader refuses, nor holds the
// tool for ever.
TEST_F(ToolOutputs, AnInputThatIsNoWholeJobGivesThatInputsReadCodeAndLeavesTheOutput) {
  const std::string job = pymtest::read_file(colour);
  ASSERT_GT(job.size(), 1000u);
  const std::string cut = dir.write("cut.ovk6", job.substr(0, 1000)).string();
  // Everything up to its job end, the last escape record.
  const std::string noEnd = dir.write("no-end.ovk6", job.substr(0, job.rfind('\x1B'))).string();
  const std::string empty = dir.write("empty.ovk6", "").string();
  const std::string folder = path("a-folder");
  fs::create_directory(folder);
  const std::string fifo = path("a-fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::vector<std::string> inputs = {cut, noEnd, empty, folder, fifo};
  for (const char* device : {"/dev/zero", "/dev/null"})
    if (access(device, R_OK) == 0) inputs.push_back(device);

  const struct {
    const char* name;
    std::function<int(const std::string& bad, const std::string& out)> run;
    int code;
  } cases[] = {
      {"stack first", [&](auto& b, auto& o) { return ZRStackData(b.c_str(), white.c_str(), 3, o.c_str()); }, -2804},
      {"stack second", [&](auto& b, auto& o) { return ZRStackData(colour.c_str(), b.c_str(), 3, o.c_str()); }, -2805},
      {"stack weighted first",
       [&](auto& b, auto& o) { return ZRStackData_MMB(b.c_str(), oneLayer.c_str(), 3, 5, o.c_str()); }, -2804},
      {"stack weighted second",
       [&](auto& b, auto& o) { return ZRStackData_MMB(colour.c_str(), b.c_str(), 3, 5, o.c_str()); }, -2805},
      {"merge first", [&](auto& b, auto& o) { return ZRMergeData(b.c_str(), colour.c_str(), o.c_str()); }, -2804},
      {"merge second", [&](auto& b, auto& o) { return ZRMergeData(white.c_str(), b.c_str(), o.c_str()); }, -2805},
      {"split", [&](auto& b, auto& o) { return ZRSplitData(b.c_str(), path("split-white").c_str(), o.c_str()); },
       -2904},
      {"divide", [&](auto& b, auto& o) { return ZRModifyDivide2(b.c_str(), o.c_str(), 2, 4); }, -3004},
      {"polyester", [&](auto& b, auto& o) { return ZRPolyEData(b.c_str(), o.c_str(), 2); }, -3104},
      {"reversal", [&](auto& b, auto& o) { return ZRReversalData(b.c_str(), o.c_str(), 1); }, -3404},
  };
  const std::string kept = dir.write("kept.ovk6", "an earlier job").string();
  for (const auto& c : cases) {
    for (const std::string& input : inputs) {
      SCOPED_TRACE(std::string(c.name) + " " + input);
      EXPECT_EQ(c.run(input, kept), c.code);
      EXPECT_TRUE(pymtest::read_file(kept) == "an earlier job");
    }
  }
  for (const std::string& input : inputs) {
    SCOPED_TRACE("print time " + input);
    const std::string text = path("time.txt");
    EXPECT_LE(ZRPrintTime(input.c_str(), text.c_str()), -201);
    EXPECT_FALSE(fs::exists(text));
  }
  EXPECT_FALSE(fs::exists(path("split-white")));
  EXPECT_TRUE(leftovers().empty());
}

// A killed run never puts its new file in place; the next run in the folder removes the
// user's own day-old ones and nothing else.
TEST_F(ToolOutputs, ANewFileLeftByAKilledRunGoesOnceItIsADayOld) {
  const auto twoDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
  const struct {
    const char* name;
    bool old;
    bool kept;
  } files[] = {
      {".out.ovk6.4242-7.part", true, false},
      {".out.ovk6.4242-8.part", false, true},  // a run that may still be writing
      {".notes.part", true, true},             // not a name the tools make
      {"out.ovk6.4242-9.part", true, true},
  };
  for (const auto& f : files) {
    const fs::path p = dir.write(f.name, "cut");
    if (f.old) fs::last_write_time(p, twoDaysAgo);
  }
  ASSERT_EQ(ZRPolyEData(white.c_str(), path("poly.ovk6").c_str(), 2), 0);
  for (const auto& f : files) EXPECT_EQ(fs::exists(path(f.name)), f.kept) << f.name;
}

TEST_F(ToolOutputs, PrintTimeNeverWritesIntoItsJob) {
  const std::string before = pymtest::read_file(colour);
  const std::string link = path("time-link");
  fs::create_symlink(colour, link);
  EXPECT_EQ(ZRPrintTime(colour.c_str(), colour.c_str()), -1);
  EXPECT_EQ(ZRPrintTime(colour.c_str(), link.c_str()), -1);
  EXPECT_EQ(pymtest::read_file(colour), before);
  const std::string text = dir.write("time.txt", "old").string();
  EXPECT_EQ(ZRPrintTime(colour.c_str(), text.c_str()), 0);
  EXPECT_NE(pymtest::read_file(text), "old");
}

}  // namespace
