#pragma once
// CLogData: reads a raw printer log ("EdGe" records) and collects its jobs, prints and
// operation and maintenance events; its writers turn them into the three CSV files.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pym::api {

// Record codes: the record's four code bytes in file order, the first one highest.
namespace log_code {
inline constexpr std::uint32_t kJobStart = 0x90140000;
inline constexpr std::uint32_t kJobSettingsShort = 0x90110000;
inline constexpr std::uint32_t kJobSettingsLong = 0x90160000;
inline constexpr std::uint32_t kLayerEntry = 0x90120000;
inline constexpr std::uint32_t kJobName = 0x90080000;
inline constexpr std::uint32_t kPrintStart = 0x91000000;
inline constexpr std::uint32_t kPurge = 0x92000000;
inline constexpr std::uint32_t kPrintEnd = 0x91010000;
inline constexpr std::uint32_t kPrintEndSubInk = 0x91030000;
inline constexpr std::uint32_t kPrintStopped = 0x91020000;
inline constexpr std::uint32_t kPrintStoppedSubInk = 0x91040000;
inline constexpr std::uint32_t kPowerOn = 0x00010000;
inline constexpr std::uint32_t kPowerOff = 0x00020000;
inline constexpr std::uint32_t kIdleInit = 0x00140000;
inline constexpr std::uint32_t kFirmwareUsb = 0x12620000;
inline constexpr std::uint32_t kVRating = 0x30660000;
}  // namespace log_code

inline constexpr std::array<std::uint8_t, 4> kLogMarker = {0x45, 0x64, 0x47, 0x65};  // "EdGe"
inline constexpr std::size_t kLogHeaderSize = 12;
inline constexpr std::size_t kLogPayloadCapacity = 256;

struct TJOB {
  std::uint32_t id1 = 0;  // as stored
  std::uint32_t id2 = 0;
  std::uint32_t created = 0;  // seconds since 1970
  std::array<char, 33> name{};
  std::uint8_t machine = 0;
  std::array<char, 9> platen{};
  std::uint8_t inkSelection = 0;  // 0 colour only, 1 white only, 2 both
  std::uint16_t resolution = 0;
  std::uint8_t highlight = 0, mask = 0, blackInk = 0, multipass = 0, minWhite = 0, choke = 0, pause = 0;
  std::uint8_t saturation = 0, brightness = 0, contrast = 0, volume = 0, doubleLevel = 0;
  std::uint8_t uniDirection = 0, reversal = 0, colorMode = 0;
  std::uint8_t transparent = 0, red = 0, green = 0, blue = 0, modeFlags = 0;
  std::array<std::uint32_t, 4> colourDots{};
  std::array<std::uint32_t, 4> whiteDots{};
  std::uint32_t colourInk = 0;  // hundredths
  std::uint32_t whiteInk = 0;
};

struct TPRINT {
  std::uint32_t id1 = 0;
  std::uint32_t id2 = 0;
  std::int64_t start = 0;  // printer time
  std::int64_t end = 0;
  std::uint32_t purgeColour = 0, purgeWhite = 0, purgeSpecial = 0;
  std::int32_t temperature = 0;
  std::int32_t humidity = 0;
  std::uint32_t subInk = 0;
};

struct TEVENT {
  std::int64_t clock = 0;  // printer time
  std::uint32_t kind = 0;  // the record code; 0 to 3 the severity of an error or warning
  std::uint32_t p1 = 0;
  std::uint32_t p2 = 0;
  std::string text;
};

// One record as read: header fields and the payload words (zeros beyond them).
struct LogRecord {
  std::uint32_t clock = 0;
  std::uint8_t length = 0;
  std::uint8_t flags = 0;
  std::uint32_t code = 0;
  std::array<std::uint8_t, kLogPayloadCapacity> payload{};

  std::uint32_t be32(std::size_t offset) const;
  std::uint8_t byte(std::size_t offset) const { return offset < payload.size() ? payload[offset] : 0; }
};

bool is_maintenance_code(std::uint32_t code);

class CLogData {
 public:
  CLogData() = default;
  explicit CLogData(const char* path) { openFile(path); }
  ~CLogData() = default;
  CLogData(const CLogData&) = delete;
  CLogData& operator=(const CLogData&) = delete;

  bool openFile(const char* path);
  // The raw log from memory (for callers that hold it already).
  bool openMemory(const std::uint8_t* data, std::size_t size);
  bool closeFile();
  bool countEdge();

  bool findEdge();
  const LogRecord* readEdge();
  bool caseEdgeJob();
  bool caseEdgePrint();
  bool caseEdgeOper();
  bool caseEdgeMaint();
  const TJOB* findJob(std::uint32_t id1, std::uint32_t id2) const;

  bool writePrint(const char* path, long from, long to) const;
  bool writeOper(const char* path, long from, long to) const;
  bool writeMaint(const char* path, long from, long to) const;

  const std::vector<TJOB>& jobs() const { return jobs_; }
  const std::vector<TPRINT>& prints() const { return prints_; }
  const std::vector<TEVENT>& operations() const { return operations_; }
  const std::vector<TEVENT>& maintenance() const { return maintenance_; }

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::size_t readBytes(std::uint8_t* out, std::size_t size);
  void startJob(bool longForm);
  void takeLayerEntry();

  std::unique_ptr<std::FILE, FileCloser> file_;
  std::vector<std::uint8_t> memory_;
  std::size_t memoryPosition_ = 0;
  bool inMemory_ = false;
  LogRecord record_;
  std::vector<TJOB> jobs_;
  std::vector<TPRINT> prints_;
  std::optional<TJOB> job_;
  std::optional<TPRINT> print_;
  // The bytes of the latest job start, for the job that its settings record starts.
  std::optional<std::pair<std::uint8_t, std::uint8_t>> jobStart_;
  std::vector<TEVENT> operations_;
  std::vector<TEVENT> maintenance_;
};

}  // namespace pym::api
