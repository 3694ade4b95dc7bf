// The filter behind real print queues: a scheduler of the test's own prints a raster page
// through queues made from the driver's PPD, one of them a file-output queue.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "api/print_handle.h"
#include "filter_fixture.h"
#include "jobfile/reader/vqp_file.h"
#include "support/filter_wrapper.h"
#include "support/option_builder.h"
#include "support/private_cupsd.h"

namespace pymtest::filter {
namespace {

constexpr const char* kQueue = "PYM6SP";
constexpr const char* kFileOutputQueue = "PYM6SP_FileOutput";

int load_job(const fs::path& path) {
  CVqpFile job(path.c_str());
  char message[CVqpFile::kMessageSize] = {};
  return job.LoadData(message, 0, nullptr, false, false);
}

TEST(CupsdQueue, PrintsARasterPageThroughTheDriversQueues) {
  if (std::system("command -v lp >/dev/null") != 0) GTEST_SKIP() << "lp (cups-client) missing";
  FilterWrapper filter;
  ASSERT_EQ(filter.unreachable(), "");
  const std::string makeAndModel = "Tessary PYM-6 Extra Colors ORGR";
  PrivateCupsd cupsd({CupsQueue{kQueue, makeAndModel, false, filter.ppd()},
                      CupsQueue{kFileOutputQueue, makeAndModel, false, filter.ppd()}});
  if (!cupsd.available()) GTEST_SKIP() << cupsd.skip_reason();

  TempDir dir;
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const fs::path raster = dir / "page.ras";
  write_raster(raster, {RasterPage{}});
  const std::string options = " -o PageSize=7x8 -o VqInk=ColorOnly -o " + std::string(kPlatenKey) + " ";
  for (const char* queue : {kQueue, kFileOutputQueue}) {
    const std::string command =
        "lp -d " + std::string(queue) + options + "'" + raster.string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  const std::optional<std::string> job = cupsd.wait_for_job(kQueue, std::chrono::seconds(60));
  ASSERT_TRUE(job) << scheduler_job_log(cupsd);
  EXPECT_EQ(load_job(dir.write("queue.ovk6", *job)), 0);

  const std::optional<fs::path> fileOutput = filter.wait_for_job_file();
  ASSERT_TRUE(fileOutput) << scheduler_job_log(cupsd);
  EXPECT_EQ(load_job(*fileOutput), 0);
  // The file-output queue's own device gets no job bytes.
  const std::optional<std::string> device = cupsd.wait_for_job(kFileOutputQueue);
  ASSERT_TRUE(device);
  EXPECT_TRUE(device->empty());
}

// A job of the library's spooler mode: its print settings (a resolution that no dialog
// offers among them) reach the filter through the scheduler, which reads the bands from
// the temporary image file.
TEST(CupsdQueue, SpoolerModeJobReachesTheFilterWithItsSettings) {
  FilterWrapper filter;
  ASSERT_EQ(filter.unreachable(), "");
  PrivateCupsd cupsd({CupsQueue{kQueue, "Tessary PYM-6 Extra Colors ORGR", false, filter.ppd()}});
  if (!cupsd.available()) GTEST_SKIP() << cupsd.skip_reason();
  setenv("PYM6SP_CACHE_ROOT", filter.cache_root().c_str(), 1);

  PYM6SP_OPTION option = pymtest::make_option({{"pageSize", 4}, {"ink", PYM6SP_INK_COLOR_ONLY}});
  PRINTER_PARAM* h = nullptr;
  ASSERT_EQ(ZROpenPrinter(&h, kQueue, option), 0);
  std::vector<unsigned char> band(static_cast<std::size_t>(kSmallPlatenWidth) * 600 * 3, 0x60);
  for (int y = 0; y < static_cast<int>(kSmallPlatenHeight); y += 600)
    ASSERT_EQ(ZRProcessImage(h, {static_cast<int32_t>(kSmallPlatenWidth), 600}, band.data(), y), 0);
  ASSERT_EQ(ZRClosePrinter(h), 0);
  unsetenv("PYM6SP_CACHE_ROOT");

  const std::optional<std::string> job = cupsd.wait_for_job(kQueue, std::chrono::seconds(60));
  ASSERT_TRUE(job) << scheduler_job_log(cupsd);
  TempDir dir;
  EXPECT_EQ(load_job(dir.write("spooled.ovk6", *job)), 0);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(filter.cache_folder(), error))
    EXPECT_NE(entry.path().extension(), ".tmp") << "the filter leaves " << entry.path();
}

}  // namespace
}  // namespace pymtest::filter
