// The check patterns and pictures the build writes beside MaintenanceTool: every pattern
// a job file that loads, with the ink layers of the heads it checks; every picture there.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "jobfile/reader/vqp_file.h"
#include "maintenance/wizard/sheet_operations.h"
#include "tools/check_patterns/check_pattern_table.h"

namespace {

namespace fs = std::filesystem;
using pym::patterns::Ink;
using pym::patterns::Pattern;

const fs::path kFolder = fs::path(PYM_BINARY_DIR) / "maintenance" / "Resources";

bool Uses(const Pattern& p, Ink ink) { return p.reference == ink || p.checked == ink; }

class PatternFiles : public ::testing::TestWithParam<Pattern> {};

TEST_P(PatternFiles, LoadWithTheInkLayersTheyClaim) {
  const Pattern& p = GetParam();
  const fs::path path = kFolder / (std::string(p.name) + ".ovk6");
  ASSERT_TRUE(fs::exists(path)) << path;
  CVqpFile file(path.c_str());
  char message[1024] = {};
  ASSERT_GE(file.LoadData(message, 0, nullptr, false, false), 0) << message;
  EXPECT_STREQ(file.GetJobName(), p.name);
  EXPECT_EQ(file.GetInkKind() == 2, Uses(p, Ink::White)) << "white layer";
  int kinds = 0;
  for (int e = 0; e < file.GetLayerCount(); ++e) kinds |= file.GetLayerInfo(e) >> 4;
  EXPECT_EQ(kinds == 2, Uses(p, Ink::Special)) << "special layer";
  EXPECT_EQ(file.GetSpecialInkVolume() > 0, Uses(p, Ink::Special));
}

INSTANTIATE_TEST_SUITE_P(Every, PatternFiles, ::testing::ValuesIn(pym::patterns::kPatterns),
                         [](const auto& info) { return std::string(info.param.name); });

// The names the sheet sends are the names the generator writes.
TEST(PatternNames, EverySentPatternIsWritten) {
  using namespace pym::wizard;
  std::vector<std::string> sent{kFeedPattern1, kFeedPattern2};
  for (int kind = 0; kind < 3; ++kind) {
    sent.push_back(colorPattern(kind));
    sent.push_back(samePattern(kind));
  }
  for (int head = 0; head < 6; ++head) sent.push_back(firePattern(head));
  for (bool special : {false, true})
    for (bool back : {false, true}) sent.push_back(positionPattern(special, back));
  EXPECT_EQ(sent.size(), pym::patterns::kPatterns.size());
  for (const auto& name : sent) EXPECT_TRUE(fs::exists(kFolder / (name + ".ovk6"))) << name;
}

TEST(PictureFiles, EveryPictureIsAnImageOfItsOwn) {
  std::vector<QImage> seen;
  for (const auto& picture : pym::patterns::kPictures) {
    const QImage image(QString::fromStdString((kFolder / picture.name).string()));
    ASSERT_FALSE(image.isNull()) << picture.name;
    seen.push_back(image);
  }
  // The good and bad examples of one background differ.
  EXPECT_NE(seen[12], seen[13]);
  EXPECT_NE(seen[14], seen[15]);
}

}  // namespace
