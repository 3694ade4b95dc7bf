// A document window as a user sees it, saved for the README.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <vector>

#include "api/print_handle.h"
#include "platform/qt/texts.h"
#include "qt_app.h"
#include "support/temp_dir.h"
#include "viewer/document.h"
#include "viewer_jobs.h"

namespace {

// Colour bars over a white underbase on the "10x12" platen.
void write_colour_job(const std::string& path) {
  viewertest::use_driver_folder();
  PYM6SP_OPTION option = pymtest::make_option({{"pageSize", 3}, {"ink", viewertest::kWhiteColour}});
  pymtest::set_text(option.outputPath, path);
  pymtest::set_text(option.title, "colour bars");
  // 6000 by 12 bands of 600 lines is 600 dots an inch on a 10 by 12 inch area. One band's buffer
  // is refilled and passed twelve times.
  constexpr int kWidth = 6000, kLines = 600;
  const unsigned char bars[][3] = {{230, 40, 40}, {250, 200, 30}, {40, 160, 70}, {30, 90, 200}, {140, 50, 160}};
  PRINTER_PARAM* handle = nullptr;
  ASSERT_EQ(ZROpenPrinter(&handle, "Office", option), 0);
  std::vector<unsigned char> rgb(static_cast<std::size_t>(kWidth) * 3 * kLines);
  for (int band = 0; band < 12; ++band) {
    for (int y = 0; y < kLines; ++y)
      for (int x = 0; x < kWidth; ++x) {
        unsigned char* p = &rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3];
        // Ink lies in bands 2 to 9 and between the side margins; the rest stays white, 255 in all
        // three channels.
        const bool inside = x > 600 && x < 5400 && band >= 2 && band < 10;
        // Bars are 960 dots wide and counted from x 0, not from the margin. The first therefore
        // shows only from 601 to 959, and the remainder brings its colour back from 4800 on.
        const auto* c = bars[(x / 960) % 5];
        for (int k = 0; k < 3; ++k) p[k] = inside ? c[k] : 255;
      }
    ASSERT_EQ(ZRProcessImage(handle, {kWidth, kLines}, rgb.data(), band * kLines), 0);
  }
  ASSERT_EQ(ZRClosePrinter(handle), 0);
}

TEST(Screenshot, DocumentWindow) {
  QApplication& app = viewertest::app();
  ASSERT_TRUE(pym::qt::install_texts(app, "viewer"));
  pymtest::TempDir dir;
  const std::string path = (dir / "colour-bars.ovk6").string();
  write_colour_job(path);
  auto doc = pym::viewer::Document::fromFile(path, nullptr);
  ASSERT_NE(doc, nullptr);
  doc->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(doc.get()));
  const char* folder = PYM_SCREENSHOT_DIR;
  // Makes missing parent folders too. The result isn't checked here, as the save below fails
  // without the folder.
  QDir().mkpath(folder);
  EXPECT_TRUE(doc->grab().save(QString::fromUtf8(folder) + "/PYM6SPFileViewer.png"));
}

}  // namespace
