// Job files sent to print queues: raw jobs through a private print system, and file
// output into the cache folders for the viewer.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cups/cups.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "api/cache_folder.h"
#include "api/job_insertion.h"
#include "api/print_handle.h"
#include "api/send_data.h"
#include "api/send_prn.h"
#include "platform/print_queues.h"
#include "support/named_process.h"
#include "support/private_cupsd.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kOrgr = "Tessary PYM-6 Extra Colors ORGR";

std::string binary_bytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  return bytes;
}

// A small job file: start, job-name record, data, end and zero padding to 2048.
std::string small_job() {
  std::string job("\x1B|10@\0\0\0", 8);
  job += std::string("##\0\x22\0\0\0\x05shirt\0\0\0", 16);
  job += std::string(3000, '\x42');
  job.resize(job.size() + 2048, '\0');
  job.resize((job.size() + 2047) / 2048 * 2048, '\0');
  return job;
}

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) previous_ = old, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { had_ ? (void)setenv(name_, previous_.c_str(), 1) : (void)unsetenv(name_); }

 private:
  const char* name_;
  std::string previous_;
  bool had_ = false;
};

class SpoolerSend : public testing::Test {
 protected:
  static void SetUpTestSuite() { cupsd_ = new pymtest::PrivateCupsd({{"Shop", kOrgr, false, {}}}); }
  static void TearDownTestSuite() {
    delete cupsd_;
    cupsd_ = nullptr;
  }
  void SetUp() override {
    if (!cupsd_->available()) GTEST_SKIP() << cupsd_->skip_reason();
  }
  static pymtest::PrivateCupsd* cupsd_;
  pymtest::TempDir files_;
};
pymtest::PrivateCupsd* SpoolerSend::cupsd_ = nullptr;

TEST_F(SpoolerSend, RawJobReachesTheBackEndUnchanged) {
  const std::string bytes = binary_bytes(200000);  // several blocks, every byte value
  const auto path = files_.write("job.ovk6", bytes);
  ASSERT_EQ(PYM_SendFileWithName("Shop", path.c_str(), "a title"), 0);
  const auto received = cupsd_->wait_for_job("Shop");
  ASSERT_TRUE(received.has_value());
  EXPECT_TRUE(*received == bytes);
}

TEST_F(SpoolerSend, ModifiedJobCarriesTheRecordsBehindTheJobName) {
  const std::string job = small_job();
  const auto path = files_.write("dir.x/shirt.ovk6", job);
  ASSERT_EQ(PYM_SendFileModified("Shop", path.c_str(), 0x105, 0), 0);
  const auto received = cupsd_->wait_for_job("Shop");
  ASSERT_TRUE(received.has_value());
  const auto insertion = pym::api::build_insertion("shirt.ovk6", 0x105);
  ASSERT_EQ(received->size(), job.size());
  EXPECT_EQ(received->substr(0, 24), job.substr(0, 24));
  // The environment's memory figures change from call to call; the rest is fixed.
  const std::string inserted = received->substr(24, insertion.size());
  EXPECT_EQ(inserted.substr(0, 20), std::string("##\0\x21\0\0\0\x0Ashirt.ovk6\0\0", 20));
  EXPECT_EQ(inserted.substr(20, 8), std::string("##\0\x75\0\0\0\x40", 8));
  EXPECT_EQ(inserted.substr(92), std::string("##\0\x8D\0\0\0\x08\x05\0\0\0\0\0\0\0", 16));
  EXPECT_EQ(received->substr(24 + insertion.size(), 3000), std::string(3000, '\x42'));
}

TEST_F(SpoolerSend, ResourceFromTheResourceFolder) {
  files_.write("resources/check.ovk6", "pattern bytes");
  ScopedEnv folder(pym::kResourceDirSetting, (files_ / "resources").string());
  ASSERT_EQ(PYM_SendResource("Shop", "check"), 0);
  const auto received = cupsd_->wait_for_job("Shop");
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(*received, "pattern bytes");
  EXPECT_EQ(PYM_SendResource("Shop", "missing"), SENDPRN_NO_JOB);
  EXPECT_EQ(PYM_SendResource("Shop", "../resources/check"), SENDPRN_NO_JOB);
}

TEST_F(SpoolerSend, UnknownQueueOrSourceGivesMinusOne) {
  const auto path = files_.write("job.ovk6", "x");
  EXPECT_EQ(PYM_SendFileWithName("Missing", path.c_str(), "t"), SENDPRN_NO_JOB);
  EXPECT_EQ(PYM_SendFileWithName("Shop", (files_ / "none").c_str(), "t"), SENDPRN_NO_JOB);
  EXPECT_EQ(PYM_SendFileModified("Shop", (files_ / "none").c_str(), 0, 0), SENDPRN_NO_JOB);
}

// The states of the queue's jobs, as the scheduler reports them.
std::vector<ipp_jstate_t> job_states(const char* queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
  std::vector<ipp_jstate_t> states;
  for (int i = 0; i < count; ++i) states.push_back(jobs[i].state);
  cupsFreeJobs(count, jobs);
  return states;
}

std::size_t active_jobs(const char* queue) {
  std::size_t active = 0;
  for (const ipp_jstate_t state : job_states(queue)) active += state < IPP_JSTATE_STOPPED ? 1 : 0;
  return active;
}

// A send that fails after its print job was created must not leave that job queued.
TEST_F(SpoolerSend, FailureAfterTheJobWasCreatedCancelsIt) {
  ScopedEnv folder(pym::kResourceDirSetting, (files_ / "resources").string());
  struct Case {
    const char* what;
    std::function<int()> send;
  };
  const Case cases[] = {
      {"unreadable source", [&] { return PYM_SendFileWithName("Shop", (files_ / "none").c_str(), "t"); }},
      {"unreadable modified source", [&] { return PYM_SendFileModified("Shop", (files_ / "none").c_str(), 0, 0); }},
      {"missing resource", [] { return PYM_SendResource("Shop", "missing"); }},
  };
  for (const Case& c : cases) {
    const std::size_t before = job_states("Shop").size();
    EXPECT_EQ(c.send(), SENDPRN_NO_JOB) << c.what;
    const std::vector<ipp_jstate_t> states = job_states("Shop");
    ASSERT_EQ(states.size(), before + 1) << c.what << ": the job was created";
    EXPECT_EQ(active_jobs("Shop"), 0u) << c.what;
    EXPECT_EQ(states.back(), IPP_JSTATE_CANCELED) << c.what;
  }
}

TEST_F(SpoolerSend, EmptyResourceIsAnEmptyJob) {
  files_.write("resources/empty.ovk6", "");
  ScopedEnv folder(pym::kResourceDirSetting, (files_ / "resources").string());
  EXPECT_EQ(PYM_SendResource("Shop", "empty"), 0);
  EXPECT_EQ(active_jobs("Shop"), 0u);
}

TEST(ResourceFile, ReadsInPiecesUpToTheEnd) {
  pymtest::TempDir folder;
  folder.write("empty.ovk6", "");
  folder.write("five.ovk6", "12345");
  ScopedEnv setting(pym::kResourceDirSetting, folder.path().string());
  CResFile resource;
  ASSERT_EQ(resource.Open("five"), 0);
  EXPECT_EQ(resource.Size(), 5u);
  unsigned char buffer[4];
  EXPECT_EQ(resource.Read(buffer, 4), 4u);
  EXPECT_EQ(resource.Read(buffer, 4), 1u);
  EXPECT_EQ(buffer[0], '5');
  EXPECT_EQ(resource.Read(buffer, 4), 0u);
  EXPECT_EQ(resource.Close(), 0);
  CResFile empty;
  ASSERT_EQ(empty.Open("empty"), 0);
  EXPECT_EQ(empty.Size(), 0u);
  EXPECT_EQ(CResFile().Open(""), -1);
}

class FileOutputSend : public testing::Test {
 protected:
  FileOutputSend()
      : root_(pym::kCacheRootSetting, cache_.path().string()),
        queues_({pym::platform::PrintQueue{"Office_FileOutput",
                                           {{"printer-make-and-model", kOrgr},
                                            {"device-uri", "usb://x"}}},
                 pym::platform::PrintQueue{"Server_FileOutput",
                                           {{"printer-make-and-model", "Tessary PYM-6 Ink Server"}}}}) {}

  fs::path folder() const { return cache_.path() / "com.tessary.pym6sp"; }
  static mode_t mode_of(const fs::path& path) {
    struct stat info{};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
  }

  pymtest::TempDir cache_;
  pymtest::TempDir files_;
  ScopedEnv root_;
  pym::platform::ScopedPrintQueues queues_;
};

TEST_F(FileOutputSend, RefusedWhileTheViewerIsNotRunning) {
  pymtest::NoProcessRuns noViewer;
  const auto path = files_.write("job.ovk6", "data");
  const int result = PYM_SendFileWithName("Office_FileOutput", path.c_str(), "t");
  EXPECT_EQ(result, SENDPRN_FILE_OUTPUT_REFUSED);
  EXPECT_FALSE(fs::exists(folder())) << "nothing is created";
}

TEST_F(FileOutputSend, ModelWithoutRowIsRefused) {
  pymtest::NamedProcess viewer("PYM6SPFileViewer");
  ASSERT_TRUE(viewer.running());
  const auto path = files_.write("job.ovk6", "data");
  EXPECT_EQ(PYM_SendFileWithName("Server_FileOutput", path.c_str(), "t"),
            SENDPRN_FILE_OUTPUT_REFUSED);
}

TEST_F(FileOutputSend, FileGetsModeForTheViewerOnlyAfterTheLastByte) {
  pymtest::NamedProcess viewer("PYM6SPFileViewer");
  ASSERT_TRUE(viewer.running());
  const time_t before = time(nullptr);
  CSendPrn sender;
  ASSERT_EQ(sender.Open("Office_FileOutput", "title"), 0);
  EXPECT_EQ(mode_of(folder()), 0777u);
  ASSERT_EQ(fs::directory_iterator(folder())->path().extension(), ".ovk6e");
  const fs::path file = fs::directory_iterator(folder())->path();
  const long stamp = std::stol(file.stem().string());
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, time(nullptr));
  unsigned char bytes[] = {1, 2, 3};
  ASSERT_EQ(sender.Write(bytes, 3), 0);
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_EQ(sender.Close(), 0);
  EXPECT_EQ(mode_of(file), unsigned(CACHE_JOB_MODE_COMPLETE));
  EXPECT_EQ(sender.Close(), 0) << "a second close does nothing";
  EXPECT_EQ(pymtest::read_file(file), std::string("\1\2\3"));
}

TEST_F(FileOutputSend, SendsInOneSecondGetDistinctFiles) {
  pymtest::NamedProcess viewer("PYM6SPFileViewer");
  ASSERT_TRUE(viewer.running());
  const auto path = files_.write("job.ovk6", "data");
  ASSERT_EQ(PYM_SendFileWithName("Office_FileOutput", path.c_str(), "t"), 0);
  ASSERT_EQ(PYM_SendFileWithName("Office_FileOutput", path.c_str(), "t"), 0);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder())) {
    ++files;
    EXPECT_EQ(pymtest::read_file(entry.path()), "data");
    EXPECT_EQ(mode_of(entry.path()), unsigned(CACHE_JOB_MODE_COMPLETE));
  }
  EXPECT_EQ(files, 2);
}

TEST_F(FileOutputSend, FailedSendLeavesNoFileForTheViewer) {
  pymtest::NamedProcess viewer("PYM6SPFileViewer");
  ASSERT_TRUE(viewer.running());
  EXPECT_EQ(PYM_SendFileWithName("Office_FileOutput", (files_ / "none").c_str(), "t"),
            SENDPRN_NO_JOB);
  ASSERT_TRUE(fs::exists(folder()));
  EXPECT_TRUE(fs::is_empty(folder()));
}

TEST_F(FileOutputSend, SymbolicLinkInPlaceOfTheFolderIsNotFollowed) {
  pymtest::NamedProcess viewer("PYM6SPFileViewer");
  ASSERT_TRUE(viewer.running());
  pymtest::TempDir elsewhere;
  fs::create_directory_symlink(elsewhere.path(), folder());
  const auto path = files_.write("job.ovk6", "data");
  EXPECT_EQ(PYM_SendFileWithName("Office_FileOutput", path.c_str(), "t"), SENDPRN_NO_DOCUMENT);
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

}  // namespace
