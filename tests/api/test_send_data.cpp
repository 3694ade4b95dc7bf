#include "api/send_data.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "api/send_data_param.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes_of(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A sink on a file of its own; finish() closes both and returns what reached the file.
class SinkOnFile : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::fopen(path_.c_str(), "wb");
    ASSERT_NE(file_, nullptr);
    sink_ = OpenSendDataParam(file_);
    ASSERT_NE(sink_, SENDDATA_INVALID);
  }
  void TearDown() override {
    if (sink_) CloseVQSendDataParam(sink_);
    if (file_) std::fclose(file_);
  }
  int send(const Bytes& b, int pad, int stream = 0) {
    return VQSendData(b.data(), static_cast<int>(b.size()), sink_, static_cast<int8_t>(pad),
                      stream, 0);
  }
  int flush(int stream) { return VQSendData(nullptr, 0, sink_, 0, stream, 1); }
  std::string finish() {
    EXPECT_EQ(CloseVQSendDataParam(sink_), 0);
    sink_ = nullptr;
    std::fclose(file_);
    file_ = nullptr;
    return pymtest::read_file(path_);
  }

  pymtest::TempDir dir_;
  std::string path_ = (dir_ / "job.ovk6").string();
  FILE* file_ = nullptr;
  void* sink_ = nullptr;
};

TEST_F(SinkOnFile, PadsEachRecordToFourBytes) {
  EXPECT_EQ(send(bytes_of("0123456789"), 1), 0);  // 10 bytes: two zeros follow
  EXPECT_EQ(send(bytes_of("abcdefgh"), 0), 0);    // 8 + 6 bytes of one record
  EXPECT_EQ(send(bytes_of("ijklmn"), 1), 0);
  EXPECT_EQ(send(bytes_of("wxyz"), 1), 0);        // a whole word: no padding
  EXPECT_EQ(send(bytes_of("pq"), 0), 0);          // unpadded piece is left as it is
  EXPECT_EQ(finish(), std::string("0123456789\0\0abcdefghijklmn\0\0wxyzpq", 34));
}

TEST_F(SinkOnFile, TemporaryStreamsAreAppendedWhereTheFlushStands) {
  EXPECT_EQ(send(bytes_of("L1"), 1, 1), 0);
  EXPECT_EQ(send(bytes_of("L2L2L2"), 1, 2), 0);
  EXPECT_EQ(send(bytes_of("HEAD"), 1, 0), 0);
  EXPECT_EQ(flush(1), 0);
  EXPECT_EQ(flush(2), 0);
  EXPECT_EQ(send(bytes_of("END"), 1, 0), 0);
  EXPECT_EQ(finish(), std::string("HEADL1\0\0L2L2L2\0\0END\0", 20));
}

TEST_F(SinkOnFile, StreamNumbersOutOfRangeAndStreamsAlreadyAppended) {
  const Bytes b = bytes_of("data");
  struct Case {
    int stream;
    int write, flush;
  };
  for (const Case c : {Case{4, -494, -495}, Case{-1, -494, -495}, Case{0, 0, -495}}) {
    EXPECT_EQ(send(b, 1, c.stream), c.write) << c.stream;
    EXPECT_EQ(flush(c.stream), c.flush) << c.stream;
  }
  EXPECT_EQ(flush(3), 0);
  EXPECT_EQ(send(b, 1, 3), -494);
  EXPECT_EQ(flush(3), -495);
}

TEST_F(SinkOnFile, LargeJobsPassTheBufferWhole) {
  Bytes big(3 * pym::sink::kStreamBuffer + 5);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  Bytes small = bytes_of("abc");
  EXPECT_EQ(send(small, 1), 0);
  EXPECT_EQ(send(big, 1, 1), 0);
  EXPECT_EQ(flush(1), 0);
  EXPECT_EQ(send(big, 1), 0);
  std::string expected("abc\0", 4);
  for (int i = 0; i < 2; ++i) {
    expected.append(big.begin(), big.end());
    expected.append(3, '\0');
  }
  EXPECT_EQ(finish(), expected);
}

TEST(SendData, AppendsInPiecesOf2048EndingWithAShortOne) {
  struct Case {
    std::size_t size;
    std::vector<std::size_t> pieces;
  };
  const Case cases[] = {{0, {0}}, {904, {904}}, {4096, {2048, 2048, 0}}, {5000, {2048, 2048, 904}}};
  for (const auto& c : cases) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const Bytes content(c.size, 0x5A);
    if (!content.empty()) std::fwrite(content.data(), 1, content.size(), f);
    std::rewind(f);
    std::vector<std::size_t> pieces;
    EXPECT_TRUE(pym::sink::append_in_pieces(f, [&](std::span<const std::uint8_t> p) {
      pieces.push_back(p.size());
      return true;
    }));
    EXPECT_EQ(pieces, c.pieces) << c.size;
    std::fclose(f);
  }
}

TEST(SendData, FailuresOfTheMainOutputReachTheCaller) {
  // /dev/full takes bytes into the stdio buffer and refuses them when they are written.
  FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  const Bytes big(pym::sink::kStreamBuffer + 1, 1);
  const Bytes small(10, 1);

  void* sink = OpenSendDataParam(full);
  EXPECT_EQ(VQSendData(small.data(), 10, sink, 1, 0, 0), 0);  // still buffered
  EXPECT_EQ(VQSendData(big.data(), static_cast<int>(big.size()), sink, 1, 0, 0), -401);
  EXPECT_EQ(VQSendData(small.data(), 10, sink, 1, 0, 0), 0);
  EXPECT_EQ(CloseVQSendDataParam(sink), -401);  // the last bytes never arrived

  sink = OpenSendDataParam(full);
  EXPECT_EQ(VQSendData(big.data(), static_cast<int>(big.size()), sink, 1, 1, 0), 0);
  EXPECT_EQ(VQSendData(nullptr, 0, sink, 0, 1, 1), -493);
  EXPECT_EQ(CloseVQSendDataParam(sink), 0);  // reported already; nothing left to write
  std::fclose(full);
}

TEST(SendData, RequestStreamAnswersOtherThanContinueFail) {
  // No print job is being submitted, so the print system's connection cannot take data.
  void* sink = OpenSendDataParam(nullptr);
  ASSERT_NE(sink, SENDDATA_INVALID);
  const Bytes b(8, 1);
  EXPECT_EQ(VQSendData(b.data(), 8, sink, 1, 0, 0), -401);
  EXPECT_EQ(VQSendData(b.data(), 8, sink, 1, 1, 0), 0);  // temporary streams still work
  EXPECT_EQ(VQSendData(nullptr, 0, sink, 0, 1, 1), -493);
  EXPECT_EQ(CloseVQSendDataParam(sink), 0);
}

TEST(SendData, CloseRefusesMissingSinks) {
  EXPECT_EQ(CloseVQSendDataParam(nullptr), -2);
  EXPECT_EQ(CloseVQSendDataParam(SENDDATA_INVALID), -2);
}

TEST(DeleteOldFile, DeletesOnlyOldEntriesWithExactlyThatExtension) {
  pymtest::TempDir dir;
  const long limit = 1'000'000'000;
  struct Case {
    const char* name;
    long mtime;
    bool kept;
  };
  const Case cases[] = {{"100.tmp", limit, false},     {"99.tmp", limit - 1, false},
                        {"101.tmp", limit + 1, true},  {"100.tmp.bak", limit, true},
                        {"100.TMP", limit, true},      {"README", limit, true}};
  for (const auto& c : cases) {
    const auto path = dir.write(c.name, "x");
    const utimbuf times{c.mtime, c.mtime};
    ASSERT_EQ(utime(path.c_str(), &times), 0);
  }
  DeleteOldFile((dir.path().string() + "/").c_str(), ".tmp", limit);
  for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(dir / c.name), c.kept) << c.name;
  DeleteOldFile((dir.path().string() + "/missing/").c_str(), ".tmp", limit);  // no folder
}

TEST(GetProcessID, FindsAProcessByTheFullNameOfItsExecutable) {
  pymtest::TempDir dir;
  // 16 characters, one more than comm keeps, and this test's own: the same name as a
  // program running elsewhere on the machine would find that one.
  const std::string pid = std::to_string(getpid() % 1000000000);
  const std::string name = "PYMTEST" + std::string(9 - pid.size(), '0') + pid;
  const auto program = dir / name;
  std::filesystem::copy_file("/bin/sleep", program);
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl(program.c_str(), name.c_str(), "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  int found = -1;
  for (int i = 0; i < 100 && found != child; ++i) {
    found = GetProcessID(name.c_str());
    if (found != child) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(found, child);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);

  EXPECT_EQ(GetProcessID((name + "X").c_str()), -1);  // 17 characters never match
  EXPECT_EQ(GetProcessID("no-such-program"), -1);
  EXPECT_EQ(GetProcessID(""), -1);
}

}  // namespace
