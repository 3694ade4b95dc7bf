/*
 * Checks that read_dylib_info finds the identification command in Mach-O images, and that
 * GetDylibVersion turns its current version into a version word. MachOBuilder assembles an image
 * in memory, read() stores it in a temporary folder and collects the outputs, and the tests
 * compare them or the result code. In the cases here -1 stands for a path that gives no bytes, -2
 * for content without a usable header and -3 for commands without a usable identification. Wrong
 * counts, sizes and offsets are built on purpose, since the walk through the commands must stay
 * inside the file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "jobfile/dylib_info.h"
#include "jobfile/options/environ_data.h"
#include "support/driver_dir.h"

namespace {

// Builds small Mach-O images: a header and load commands, in either byte order.
class MachOBuilder {
 public:
  MachOBuilder(bool is64, bool bigEndian) : is64_(is64), big_(bigEndian) {}

  // The size field covers the whole command: 8 bytes for type and size, 4 for each word, then the
  // tail. The words {24, 1, 2, 3} with the tail "abcd" give 8 + 16 + 4 = 28. A sizeOverride of 0
  // means the computed size, so a size of 0 cannot be asked for here.
  MachOBuilder& command(std::uint32_t type, std::vector<std::uint32_t> words, std::string tail = {},
                        std::uint32_t sizeOverride = 0) {
    std::string cmd;
    put(cmd, type);
    std::uint32_t size = static_cast<std::uint32_t>(8 + 4 * words.size() + tail.size());
    put(cmd, sizeOverride ? sizeOverride : size);
    for (auto w : words) put(cmd, w);
    cmd += tail;
    commands_ += cmd;
    ++count_;
    return *this;
  }
  // The identification command: name right after its 24 bytes.
  MachOBuilder& id(const std::string& name, std::uint32_t timestamp, std::uint32_t current,
                   std::uint32_t compatibility) {
    // The padding adds one to four NULs, so the name is terminated and the tail stays a multiple
    // of 4. The 19 characters of "/usr/lib/libX.dylib" get one NUL, while a name of 4 characters
    // gets four.
    std::string tail = name + std::string(4 - name.size() % 4, '\0');
    return command(13, {24, timestamp, current, compatibility}, tail);
  }
  MachOBuilder& count(std::uint32_t n) {
    // 0 stands for no override, so bytes() then writes the real number of commands.
    countOverride_ = n;
    return *this;
  }
  std::string bytes() const {
    std::string out;
    // The magic number is written in the image's own byte order, which lets a reader tell from it
    // how to read the other fields.
    put(out, is64_ ? 0xFEEDFACF : 0xFEEDFACE);
    put(out, 7);  // cpu type
    put(out, 3);
    put(out, 6);  // file type: dylib
    put(out, countOverride_ ? countOverride_ : count_);
    put(out, static_cast<std::uint32_t>(commands_.size()));
    put(out, 0);
    // The 64-bit header has one more word, which makes it 32 bytes long instead of 28.
    if (is64_) put(out, 0);
    return out + commands_;
  }

 private:
  void put(std::string& out, std::uint32_t v) const {
    for (int i = 0; i < 4; ++i) {
      int shift = big_ ? 24 - 8 * i : 8 * i;
      out += static_cast<char>((v >> shift) & 0xFF);
    }
  }
  bool is64_, big_;
  std::string commands_;
  std::uint32_t count_ = 0;
  std::uint32_t countOverride_ = 0;
};

// Puts one image behind a fat header. The 8 bytes of magic and count and the 20 bytes of one entry
// place the image at 28, and that offset goes big-endian into bytes 8 to 11 of the entry. The
// explicit length 8 keeps the NULs of the literal.
std::string fat_wrapping(const std::string& image) {
  std::string out("\xCA\xFE\xBA\xBE\0\0\0\x01", 8);
  std::string arch(20, '\0');
  const std::uint32_t offset = 28;
  arch[8] = 0, arch[9] = 0, arch[10] = 0, arch[11] = static_cast<char>(offset);
  out += arch;
  return out + image;
}

struct Read {
  int result;
  std::string name;
  int timestamp = 0, compatibility = 0, current = 0;
};

Read read(const pymtest::TempDir& dir, const std::string& bytes) {
  auto path = dir.write("lib.dylib", bytes);
  Read r;
  // Zeroed so that the conversion to a string below is defined even when the call fails and writes
  // no name.
  char name[PYM_DYLIB_NAME_MAX] = {};
  r.result = read_dylib_info(path.c_str(), name, &r.timestamp, &r.compatibility, &r.current);
  r.name = name;
  return r;
}

TEST(DylibInfo, ReadsTheIdentificationInEveryLayout) {
  pymtest::TempDir dir;
  for (bool is64 : {false, true}) {
    for (bool big : {false, true}) {
      // A foreign command of 24 bytes stands before the identification, so the walk has to step
      // over it by its size.
      std::string image = MachOBuilder(is64, big)
                              .command(25, {1, 2, 3, 4})
                              .id("/usr/lib/libX.dylib", 77, 0x00010203, 0x00010000)
                              .bytes();
      for (const std::string& file : {image, fat_wrapping(image)}) {
        Read r = read(dir, file);
        ASSERT_EQ(r.result, 0) << is64 << big;
        EXPECT_EQ(r.name, "/usr/lib/libX.dylib");
        EXPECT_EQ(r.timestamp, 77);
        EXPECT_EQ(r.current, 0x00010203);
        EXPECT_EQ(r.compatibility, 0x00010000);
      }
    }
  }
}

TEST(DylibInfo, OutputsMayBeLeftOut) {
  pymtest::TempDir dir;
  auto path = dir.write("lib.dylib", MachOBuilder(true, false).id("n", 1, 2, 3).bytes());
  EXPECT_EQ(read_dylib_info(path.c_str(), nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(DylibInfo, RefusesFilesItCannotUse) {
  pymtest::TempDir dir;
  struct {
    const char* what;
    std::string bytes;
    int result;
  } const rows[] = {
      {"text file", "just some text\n", -2},
      {"three bytes", "\xCF\xFA\xED", -2},
      {"header cut short", MachOBuilder(true, false).bytes().substr(0, 20), -2},
      {"executable without id", MachOBuilder(true, false).command(25, {0, 0}).command(2, {0, 0, 0, 0}).bytes(), -3},
      {"no commands", MachOBuilder(false, false).bytes(), -3},
      {"count beyond the commands", MachOBuilder(true, false).command(25, {0}).count(1000000).bytes(), -3},
      {"command size beyond the file", MachOBuilder(true, false).command(25, {0}, {}, 0xFFFFFFFF).bytes(), -3},
      {"command size past the file", MachOBuilder(true, false).command(13, {24, 1, 2, 3}, {}, 4096).bytes(), -3},
      {"fat offset past the file", std::string("\xCA\xFE\xBA\xBE\0\0\0\x01", 8) + std::string(8, '\0') +
                                       std::string("\x7F\0\0\0", 4),
       -2},
      {"fat file cut before its offset", std::string("\xCA\xFE\xBA\xBE\0\0\0\x01", 8), -2},
  };
  for (const auto& row : rows) EXPECT_EQ(read(dir, row.bytes).result, row.result) << row.what;
  EXPECT_EQ(read_dylib_info((dir / "missing").c_str(), nullptr, nullptr, nullptr, nullptr), -1);
  // A folder can't be read as a file and counts like a missing one.
  EXPECT_EQ(read_dylib_info(dir.path().c_str(), nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(read(dir, "").result, -1);
}

TEST(DylibInfo, ZeroSizedCommandEndsTheWalk) {
  pymtest::TempDir dir;
  // A size of 0 would keep the walk on the same command for ever.
  std::string image = MachOBuilder(true, false).command(25, {}, {}, 8).count(0xFFFFFFFF).bytes();
  // Skips the 32-byte header and the command's type, so the patch lands on the size field. It has
  // to be done on the finished bytes because the builder takes 0 as no override.
  image.replace(32 + 4, 4, std::string(4, '\0'));
  EXPECT_EQ(read(dir, image).result, -3);
}

TEST(DylibInfo, NameIsHeldToItsCommand) {
  pymtest::TempDir dir;
  // Name offset beyond the command, and a name without terminator at the file's end.
  EXPECT_EQ(read(dir, MachOBuilder(true, false).command(13, {4000, 1, 2, 3}).bytes()).name, "");
  // The four letters fill the command up to the end of the file, so the name must end by the
  // command's size and not by a NUL.
  std::string image = MachOBuilder(true, false).command(13, {24, 1, 2, 3}, "abcd").bytes();
  EXPECT_EQ(read(dir, image).name, "abcd");
}

TEST(DylibVersion, SiblingLibraryOfTheModel) {
  pymtest::DriverDir driver;
  driver.write("libPYM6Api.dylib", MachOBuilder(true, false).id("@rpath/libPYM6Api.dylib", 2, 0x00010203, 1).bytes());
  // The library's version 1.2.3 moves up by one byte, from 0x00010203 to 0x01020300, which leaves
  // the lowest byte 0.
  EXPECT_EQ(GetDylibVersion(8), 0x01020300u);
  EXPECT_EQ(GetDylibVersion(32), 0u);
  EXPECT_EQ(GetDylibVersion(1), 0u);  // absent
  // No sibling of this model on this system: the library built from this source.
  EXPECT_EQ(GetDylibVersion(16), GetBundleVersion() & 0xFFFFFF00u);
  // The fallback applies only while the sibling is absent. A sibling that is there but can't be
  // read gives 0.
  driver.write("libPYM6SPApi.dylib", "not a library");
  EXPECT_EQ(GetDylibVersion(16), 0u);
  driver.write("libPYM6SPApi.dylib", MachOBuilder(false, false).id("x", 2, 0x00090801, 1).bytes());
  EXPECT_EQ(GetDylibVersion(16), 0x09080100u);
}

}  // namespace
