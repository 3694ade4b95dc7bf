#pragma once
// CCmdInk: the dot counts and ink figures of one job (footer commands 0x0053 and 0x00A6),
// parsed, added, averaged, moved between channels and written back by the job tools.
// Channels: 0-3 white, 4-7 K, M, C, Y, 9-14 special inks (11, 12 special; 13, 14
// fluorescent), named by each entry's channel byte.
#include <array>
#include <cstdint>

class CVqpCmd;

class CCmdInk {
 public:
  static constexpr int kChannels = 15;
  struct Counts {
    std::uint32_t large = 0, medium = 0, small = 0;
  };

  // Each returns the number of entries refused for naming a channel beyond 14.
  int GetParam(CVqpCmd* cmd);
  std::uint32_t GetParamSp(CVqpCmd* cmd);
  int AddParam(CVqpCmd* cmd);
  int AddParamSp(CVqpCmd* cmd);
  int AddParam_MMB(CVqpCmd* cmd, std::uint8_t m);
  int AddParamSp_MMB(CVqpCmd* cmd, std::uint8_t m);

  void SetParam(CVqpCmd* cmd) const;
  void SetColor(CVqpCmd* cmd) const;
  void SetWhite(CVqpCmd* cmd) const;
  void SetParamSp(CVqpCmd* cmd) const;
  bool hasParamSp() const;

  void ConvCo2Wh();
  void ConvCo2Sp(int mode);

  int length = 0;
  std::array<Counts, kChannels> counts{};
  std::uint32_t colourFigure = 0;
  std::uint32_t whiteFigure = 0;
  std::uint32_t specialWord = 0;
  std::uint32_t specialFigure = 0;

 private:
  enum class Merge { kReplace, kAdd, kWeighted };
  int Parse(CVqpCmd* cmd, Merge how, std::uint8_t m);
  int ParseSp(CVqpCmd* cmd, Merge how);
  void Build(CVqpCmd* cmd, bool white, bool colour) const;
};
