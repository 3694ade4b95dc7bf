// Improvement curves: the file, the level blend and the curve access.
#include <gtest/gtest.h>

#include <vector>

#include "support/colour_fixtures.h"
#include "support/driver_dir.h"
#include "imaging/stage_handle.h"
#include "imaging/vq_improve.h"

namespace {

using pymtest::DriverDir;
namespace colour = pymtest::colour;
using Curve = colour::Curve;

// The curves stand for levels 0, 10, 20, 30 and 40. Being flat, they give the same result at any
// entry, and 305 in place of an even 300 makes a blend of the wrong pair show up.
std::array<Curve, 5> level_curves() {
  return {colour::flat_curve(0), colour::flat_curve(100), colour::flat_curve(200), colour::flat_curve(305),
          colour::flat_curve(400)};
}

struct LevelCase {
  int level;
  int expected;
};

TEST(MakeVividTable, CopiesStoredLevelsAndBlendsTheOthers) {
  const auto c = level_curves();
  // Results are cut, not rounded: level 31 gives (9 x 305 + 1 x 400) / 10 = 314.5 and so 314, and
  // level 45 gives (15 x 400 - 5 x 305) / 10 = 447.5 and so 447.
  const std::vector<LevelCase> cases = {{0, 0},    {10, 100}, {25, 252},  // (5 x 200 + 5 x 305) / 10
                                        {7, 70},   {31, 314}, {40, 400},
                                        {45, 447}};  // beyond 40 the last pair extrapolates
  for (const auto& k : cases) {
    std::uint16_t out[256];
    MakeVividTable(c[0].data(), c[1].data(), c[2].data(), c[3].data(), c[4].data(), k.level, out);
    EXPECT_EQ(out[17], k.expected) << "level " << k.level;
  }
}

TEST(ImproveFile, OpensTheLevelCurve) {
  DriverDir dir;
  const auto path = dir.write("PYM6SPN.vqia", colour::improve_bytes(level_curves()));
  // Starts at 1, so the check for 0 also proves that the open sets it.
  int err = 1;
  VQImproveColorParam* improve = OpenVQImproveColorParam(path.c_str(), 25, &err);
  ASSERT_EQ(err, 0);
  const std::uint16_t* curve = VQGetImproveColorTable(improve, &err);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(err, 0);
  // Level 25 was given at the open, so the curve fetched is already the blend and not one of the
  // stored five.
  EXPECT_EQ(curve[0], 252);
  const std::uint8_t rgb[3] = {1, 2, 3};
  std::uint16_t out[3];
  EXPECT_EQ(VQImproveColor(improve, rgb, out, 1), 0);
  EXPECT_EQ(out[2], 252);
  EXPECT_EQ(CloseVQImproveColorParam(improve), 0);
}

struct FileCase {
  const char* name;
  std::string bytes;
  int expected;
};

TEST(ImproveFile, MalformedFilesGetTheirCodes) {
  const std::string good = colour::improve_bytes(level_curves());
  // Changes a single byte of a good file, so the code returned can only come from that byte.
  auto patched = [&](std::size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  auto high = level_curves();
  // This is the curve of level 20, while the files below are opened at level 10, which does not
  // need it. The refusal shows that curves outside the chosen level are checked too.
  high[2][200] = 1024;  // would be a coordinate past 255
  const std::vector<FileCase> cases = {
      {"short header", good.substr(0, 60), kImproveHeaderBad},
      {"wrong magic", patched(0, 'q'), kImproveHeaderBad},
      {"wrong kind", patched(32, 8), kImproveHeaderBad},
      {"wrong second word", patched(36, 11), kImproveHeaderBad},
      {"last curve short", good.substr(0, good.size() - 3), kImproveCurveBad},
      {"entry above the 10-bit scale", colour::improve_bytes(high), kImproveCurveBad},
  };
  DriverDir dir;
  for (const auto& c : cases) {
    const auto path = dir.write("PYM6SPN.vqia", c.bytes);
    int err = 0;
    // A failed open is told by the failed_handle value, and the reason comes only through err, so
    // both are compared.
    EXPECT_EQ(OpenVQImproveColorParam(path.c_str(), 10, &err), pym::failed_handle<VQImproveColorParam>()) << c.name;
    EXPECT_EQ(err, c.expected) << c.name;
  }
  int err = 0;
  EXPECT_EQ(OpenVQImproveColorParam((dir.path() / "none").c_str(), 10, &err), pym::failed_handle<VQImproveColorParam>());
  EXPECT_EQ(err, kImproveOpenFailed);
}

TEST(ImproveFile, BadHandles) {
  int err = 0;
  EXPECT_EQ(VQGetImproveColorTable(nullptr, &err), nullptr);
  EXPECT_EQ(err, kImproveGetBad);
  EXPECT_EQ(VQGetImproveColorTable(pym::failed_handle<VQImproveColorParam>(), &err), nullptr);
  EXPECT_EQ(CloseVQImproveColorParam(nullptr), kImproveCloseBad);
  // The handle is judged before the buffers matter: the null pointers and the zero count do not
  // change the code.
  EXPECT_EQ(VQImproveColor(pym::failed_handle<VQImproveColorParam>(), nullptr, nullptr, 0), kImproveApplyBad);
}

}  // namespace
