// The firmware file's check, checksum and versions, and the folding and lists of the
// printer's versions, on synthetic files.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "firmware/firm_file.h"
#include "firmware/firm_versions.h"
#include "platform/byte_order.h"
#include "support/temp_dir.h"
#include "tools/firmware_file/synthetic_firmware.h"

namespace {

using namespace pym::firmware;
using Bytes = std::vector<std::uint8_t>;

// Tests the firmware file check, the version arithmetic and the choice of components on files from
// a synthetic builder. The check tests write bytes to a temporary folder, often with one header
// field overwritten, and see whether the file is accepted and what contents are handed back. The
// version tests set the file's versions against the printer's and follow the result into the lists
// shown and the components picked. Sizes, versions and kSlots share one slot index throughout.
std::string text_of(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(FirmwareCrc, IsGenibus) {
  const std::string digits = "123456789";
  // 0xD64E is the published check value of CRC-16/GENIBUS for these nine digits.
  EXPECT_EQ(crc16({reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()}), 0xD64E);
  // With no input the starting value 0xFFFF is merely inverted at the end, which gives 0.
  EXPECT_EQ(crc16({}), 0);
}

TEST(FirmwareFields, ReadBigEndianWordsByIndex) {
  const Bytes data{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
  // The index counts words of the width being read, not bytes: 16-bit word 1 is bytes 2 and 3. The
  // 32-bit word 1 would need bytes 4 to 7 of these six, and gives 0 instead of reading on.
  EXPECT_EQ(get_uint16(data, 1), 0x5678);
  EXPECT_EQ(get_uint32(data, 0), 0x12345678u);
  EXPECT_EQ(get_uint32(data, 1), 0u);  // would pass the end
}

TEST(FirmwareVersion, ShowsMajorMinorBuildInHex) {
  // Bits 24 to 27 are the major number, 16 to 23 the minor and the low 16 the build, as one, two
  // and four hex digits.
  EXPECT_EQ(version_text(0x01020003), "1.02.0003");
  EXPECT_EQ(version_text(0x0FAB1234), "F.AB.1234");
  EXPECT_EQ(version_text(0xF1000000), "1.00.0000");  // bits 28 to 31 are not shown
}

TEST(FirmwareVersion, ReadsOnlyTheFormItIsShownIn) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> version;
  };
  // The digit counts and the dots are fixed, but small letters are read as well. "0.00.0000" is a
  // valid version 0 and must stay distinct from no version.
  for (const Case& c : {Case{"1.02.0003", 0x01020003u}, Case{"F.AB.1234", 0x0FAB1234u}, Case{"a.bc.def0", 0x0ABCDEF0u},
                        Case{"0.00.0000", 0u}, Case{"1.2.3", std::nullopt}, Case{"01.02.0003", std::nullopt},
                        Case{"1.02.003", std::nullopt}, Case{"1.02.00030", std::nullopt}, Case{"1020003", std::nullopt},
                        Case{"1-02-0003", std::nullopt}, Case{"G.02.0003", std::nullopt}, Case{"1.02.000x", std::nullopt},
                        Case{"", std::nullopt}, Case{"1.02.0003 ", std::nullopt}}) {
    EXPECT_EQ(parse_version_text(c.text), c.version) << c.text;
    if (c.version) {
      // Compares numbers rather than texts, since "a.bc.def0" is shown again in capitals.
      EXPECT_EQ(parse_version_text(version_text(*c.version)), c.version) << c.text;
    }
  }
}

class FirmwareCheck : public ::testing::Test {
 protected:
  // Each call overwrites the same file. contents_ lives as long as the test, so it shows what the
  // latest check left in it.
  bool check(const Bytes& bytes) {
    const auto path = folder_.write("firm.qwf", text_of(bytes));
    return check_file(path.string(), contents_);
  }
  pymtest::TempDir folder_;
  Bytes contents_;
};

TEST_F(FirmwareCheck, AcceptsBothModelsAndKeepsTheContents) {
  for (const char* model : {"QPYM64S", "QPYM64F"}) {
    SyntheticFirmware firmware;
    firmware.model = model;
    const Bytes bytes = firmware.build();
    EXPECT_TRUE(check(bytes)) << model;
    EXPECT_EQ(contents_, bytes);
  }
}

TEST_F(FirmwareCheck, RefusesEachBrokenField) {
  const Bytes good = SyntheticFirmware{}.build();
  // The model is stored with its bits inverted, which is why plain letters are refused and the
  // other model is written as ~'X'. The wrapping cases guard the end of a range: 0xFFFFFFF0 plus a
  // length of 0x20 is 0x10 in 32 bits, which would seem to lie inside the file.
  const struct {
    const char* what;
    std::function<void(Bytes&)> damage;
  } cases[] = {
      {"959 bytes", [](Bytes& b) { b.resize(959); }},
      {"identifier stored plainly",
       [](Bytes& b) { std::copy_n("QPYM64S", 7, b.begin() + kModelOffset); }},
      {"another model", [](Bytes& b) { b[kModelOffset + 6] = static_cast<std::uint8_t>(~'X'); }},
      {"format 0x0401", [](Bytes& b) { pym::store_be16(b.data() + kFormatOffset, 0x0401); }},
      {"range as long as the file",
       [](Bytes& b) {
         // This range ends exactly at the end of the file without passing it, and must be refused
         // all the same.
         pym::store_be32(b.data() + kCrcStartOffset, 0);
         pym::store_be32(b.data() + kCrcLengthOffset, static_cast<std::uint32_t>(b.size()));
       }},
      {"range start wrapping 32 bits",
       [](Bytes& b) { pym::store_be32(b.data() + kCrcStartOffset, 0xFFFFFFF0u); }},
      {"component past the end",
       [](Bytes& b) {
         // A size equal to the whole file passes its end from any offset above 0.
         pym::store_be32(b.data() + kSlots[4].sizeOffset, static_cast<std::uint32_t>(b.size()));
       }},
      {"component offset wrapping 32 bits",
       [](Bytes& b) { pym::store_be32(b.data() + kSlots[2].dataOffset, 0xFFFFFFF0u); }},
      {"wrong checksum", [](Bytes& b) { b.back() ^= 0x01; }},
  };
  for (const auto& c : cases) {
    Bytes bytes = good;
    c.damage(bytes);
    EXPECT_FALSE(check(bytes)) << c.what;
  }
}

TEST_F(FirmwareCheck, AnAbsentComponentMayPointAnywhere) {
  SyntheticFirmware firmware;
  firmware.sizes[3] = 0;
  Bytes bytes = firmware.build();
  // Written after the checksum was made, and the file still passes, so this field lies outside the
  // range the checksum covers.
  pym::store_be32(bytes.data() + kSlots[3].dataOffset, 0xFFFFFFFFu);
  EXPECT_TRUE(check(bytes));
}

TEST_F(FirmwareCheck, RefusesNoPathAFolderAFifoADeviceAndNothing) {
  EXPECT_FALSE(check_file("", contents_));
  EXPECT_FALSE(check_file(folder_.path().string(), contents_));
  EXPECT_FALSE(check_file((folder_ / "missing.qwf").string(), contents_));
  // Neither is read: a FIFO without a writer would block, /dev/zero never ends.
  const std::filesystem::path fifo = folder_ / "pipe.qwf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(check_file(fifo.string(), contents_));
  EXPECT_FALSE(check_file("/dev/zero", contents_));
}

// A file whose one component runs from the header to `total` bytes, the rest of it a hole:
// whole and valid, however long, without taking the disk.
std::filesystem::path sparse_firmware(const pymtest::TempDir& folder, std::uint64_t total) {
  SyntheticFirmware firmware;
  firmware.sizes = {0, 0, 0, 0, 0, 0};
  Bytes bytes = firmware.build();  // the checksum covers the one zero byte after the header
  // Slot 0 now starts right behind the header and ends exactly at total, so the header accounts
  // for every byte. The file is stretched afterwards to match, and the added part reads as zeros.
  pym::store_be32(bytes.data() + kSlots[0].dataOffset, kMinimumSize);
  pym::store_be32(bytes.data() + kSlots[0].sizeOffset, static_cast<std::uint32_t>(total - kMinimumSize));
  const auto path = folder.write("sparse.qwf", text_of(bytes));
  std::filesystem::resize_file(path, total);
  return path;
}

// Only what the header describes is read, and no more than the fixed cap, so a large file
// neither stalls nor exhausts the updater.
TEST_F(FirmwareCheck, RefusesAFileLongerThanItsHeaderDescribesOrThanTheCap) {
  Bytes longer = SyntheticFirmware{}.build();
  longer.push_back(0);
  EXPECT_FALSE(check(longer)) << "a byte beyond the last component";

  // Shows that a sparse file is valid in itself, so the next refusal is due to its length alone.
  EXPECT_TRUE(check_file(sparse_firmware(folder_, 1 << 20).string(), contents_));
  EXPECT_FALSE(check_file(sparse_firmware(folder_, kLargestFile + 4096).string(), contents_));
  // The accepted file before had filled contents_, so a refusal must also empty it.
  EXPECT_TRUE(contents_.empty());
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// A file the memory cannot hold is refused, not the end of the updater.
TEST_F(FirmwareCheck, RefusesAFileTheMemoryCannotHold) {
  const std::string path = sparse_firmware(folder_, 128 << 20).string();
  // fork copies unwritten output, which could then appear twice.
  std::fflush(nullptr);
  // The memory limit is set in a child process, so the test program itself keeps its room.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%ld", &pages) != 1) _exit(2);
    std::fclose(statm);
    // The first number in statm is the address space in pages. The limit allows 32 MiB more than
    // that, too little for the 128 MiB file. Sanitizers reserve huge address ranges of their own,
    // hence the condition around this test.
    const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (32 << 20);
    const rlimit limit{room, room};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
    Bytes contents;
    // Exit code 0 means refused and 1 accepted, while 2 and 3 mean that the limit could not be set
    // up. _exit leaves out the cleanup that belongs to the parent.
    _exit(check_file(path, contents) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // An allocation failure that nobody catches would end the child by a signal instead of an exit.
  ASSERT_TRUE(WIFEXITED(status)) << "the check did not return";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

TEST(FirmwareVersions, FileVersionsComeInSlotOrder) {
  SyntheticFirmware firmware;
  firmware.versions = {0x01020003, 2, 3, 4, 5, 6};
  EXPECT_EQ(file_versions(firmware.build()), (Versions{0x01020003, 2, 3, 4, 5, 6}));
  // An absent component offers nothing: not listed, and no update is due for it alone.
  firmware.sizes[4] = 0;
  const Versions file = file_versions(firmware.build());
  EXPECT_EQ(file, (Versions{0x01020003, 2, 3, 4, 0, 6}));
  const Versions printer{0x01020003, 2, 3, 4, 1, 6};
  EXPECT_FALSE(any_newer(file, printer));
  EXPECT_TRUE(update_list(file, printer).empty());
}

TEST(FirmwareVersions, DisagreeingPartsFoldToZero) {
  PrinterVersions p{};
  p.fill(0x01000001);
  EXPECT_EQ(fold(p), (Versions{0x01000001, 0x01000001, 0x01000001, 0x01000001, 0x01000001,
                               0x01000001}));
  // Part 3 folds into slot 1 and part 9 into slot 4. One differing part is enough to turn its slot
  // to 0.
  p[3] = 0x01000002;  // third actuator
  p[9] = 0x01000002;  // white head b
  const Versions folded = fold(p);
  EXPECT_EQ(folded[1], 0u);
  EXPECT_EQ(folded[4], 0u);
  // So a file version equal to one of them counts as newer.
  Versions file{};
  file[1] = 0x01000001;
  EXPECT_TRUE(any_newer(file, folded));
}

TEST(FirmwareVersions, ListsWhatIsUpdatedAndWhatStays) {
  const Versions same{1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(any_newer(same, same));
  EXPECT_TRUE(update_list(same, same).empty());
  EXPECT_EQ(reserve_list(same, same).size(), 6u);

  const Versions file{0x01020003, 2, 3, 4, 5, 6};
  // Slot 0 is older than the file's and is updated, slots 1, 3, 4 and 5 are equal and stay.
  const Versions printer{0x01020001, 2, 0xFFFFFFFF, 4, 5, 6};
  const auto update = update_list(file, printer);
  ASSERT_EQ(update.size(), 1u);
  EXPECT_STREQ(update[0].nameKey, "IDS_FIRM_MAIN");
  EXPECT_EQ(update[0].versions, "1.02.0001 -> 1.02.0003");
  const auto stays = reserve_list(file, printer);
  EXPECT_EQ(stays.size(), 4u);  // the 0xFFFFFFFF slot is in neither list
  for (const auto& entry : stays) EXPECT_STRNE(entry.nameKey, "IDS_FIRM_MESSAGE");
}

TEST(FirmwareComponents, NewerOnesGoInSlotOrderWithTheirKindsAndBytes) {
  SyntheticFirmware firmware;
  firmware.versions = {5, 5, 5, 5, 5, 5};
  firmware.sizes = {10, 20, 30, 40, 0, 60};
  const Bytes bytes = firmware.build();
  // The file has 5 in every slot, so slots 0 and 2 are equal and 1, 3, 4 and 5 are newer. Slot 4
  // has size 0 and drops out, leaving 1, 3 and 5.
  const Versions printer{5, 4, 5, 4, 4, 0};  // the head is newer too, but absent
  const auto components = newer_components(bytes, file_versions(bytes), printer);
  ASSERT_EQ(components.size(), 3u);
  const std::size_t slots[] = {1, 3, 5};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(components[i].kind, kSlots[slots[i]].kind);
    // The sizes all differ, so data taken from the wrong slot shows here, before the bytes are
    // indexed.
    ASSERT_EQ(components[i].data.size(), firmware.sizes[slots[i]]);
    for (std::size_t b = 0; b < components[i].data.size(); ++b)
      ASSERT_EQ(components[i].data[b], component_byte(slots[i], b));
  }
}

}  // namespace
