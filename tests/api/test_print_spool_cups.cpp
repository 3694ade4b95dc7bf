// A spooler-mode job against a scheduler of the test's own: the job reaches the queue
// with its print settings as job options and one raster page.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "api/print_handle.h"
#include "api/spool_submission.h"
#include "support/option_builder.h"
#include "support/private_cupsd.h"
#include "support/temp_dir.h"

namespace {

// The queue takes raster as it is: the back end receives the submitted page.
std::string raster_ppd() {
  return pymtest::minimal_ppd("Tessary Spool Test") +
         "*cupsFilter2: \"application/vnd.cups-raster application/vnd.cups-raster 0 -\"\n";
}

// The attributes the scheduler keeps for the queue's most recent job.
ipp_t* last_job_attributes(const char* queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
  int id = 0;
  for (int i = 0; i < count; ++i) id = std::max(id, jobs[i].id);
  cupsFreeJobs(count, jobs);
  if (id == 0) return nullptr;
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const std::string uri = "ipp://localhost/jobs/" + std::to_string(id);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
}

std::string text_of(ipp_t* attributes, const char* name) {
  ipp_attribute_t* a = ippFindAttribute(attributes, name, IPP_TAG_ZERO);
  if (!a) return "(missing)";
  char buffer[256];
  ippAttributeString(a, buffer, sizeof buffer);
  return buffer;
}

TEST(SpoolToScheduler, JobAndItsOptionsArrive) {
  pymtest::PrivateCupsd cupsd({{"PymSpool", "Tessary Spool Test", false, raster_ppd()}});
  if (!cupsd.available()) GTEST_SKIP() << cupsd.skip_reason();
  pymtest::TempDir root;
  setenv("PYM6SP_CACHE_ROOT", root.path().c_str(), 1);

  PYM6SP_OPTION option = pymtest::make_option({{"copies", 2}, {"cyanBalance", 3}});
  pymtest::set_text(option.title, "/Users/a/shirt.png");
  PRINTER_PARAM* h = nullptr;
  ASSERT_EQ(ZROpenPrinter(&h, "PymSpool", option), 0);
  ASSERT_EQ(ZRClosePrinter(h), 0);

  const auto page = cupsd.wait_for_job("PymSpool");
  ASSERT_TRUE(page.has_value()) << pymtest::read_file(cupsd.root() / "log/error_log");
  ASSERT_GE(page->size(), 4u);
  // A CUPS raster stream's sync word, in either byte order.
  const std::string sync = page->substr(0, 4);
  EXPECT_TRUE(sync.starts_with("RaS") || sync.ends_with("SaR")) << sync;

  ipp_t* job = last_job_attributes("PymSpool");
  ASSERT_NE(job, nullptr) << cupsLastErrorString();
  EXPECT_EQ(text_of(job, "job-name"), "shirt.png");
  EXPECT_EQ(text_of(job, "copies"), "2");
  EXPECT_EQ(text_of(job, "VqResolution"), "1212api");
  EXPECT_EQ(text_of(job, "VqInk"), "WhiteColor");
  EXPECT_EQ(text_of(job, "VqCyanBalance"), "3");
  EXPECT_EQ(text_of(job, "VqJobToken").size(), 32u);
  const std::string id = text_of(job, "VqJobID");
  EXPECT_TRUE(std::filesystem::exists(root.path() / "com.tessary.pym6sp" / (id + ".tmp"))) << id;
  ippDelete(job);
  unsetenv("PYM6SP_CACHE_ROOT");
}

}  // namespace
