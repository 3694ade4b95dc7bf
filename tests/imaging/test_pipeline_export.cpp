// The pipeline, side-file and table names leave the shared library by their C names,
// and a page run through the loaded library gives a job.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "imaging/img_process.h"
#include "imaging/trans_conv_table.h"
#include "support/colour_fixtures.h"
#include "support/memory_sink.h"
#include "support/option_builder.h"
#include "imaging/band_header.h"

namespace {

// unique_ptr does not call its deleter on a null pointer, so a failed dlopen never leads to
// dlclose.
struct LibraryCloser {
  void operator()(void* handle) const { dlclose(handle); }
};

class PipelineExports : public ::testing::Test {
 protected:
  // RTLD_NOW binds the library's undefined symbols at load time, so a missing dependency fails
  // here and not in the middle of a page. RTLD_LOCAL keeps its names out of the global lookup,
  // which is why find goes through the handle.
  void SetUp() override {
    library_.reset(dlopen(PYM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL));
    ASSERT_TRUE(library_) << dlerror();
  }
  template <class F>
  F* find(const char* name) const {
    // The cast takes F on trust: a type that differs from the exported function still compiles and
    // fails at the call. A name that is not found gives null.
    return reinterpret_cast<F*>(dlsym(library_.get(), name));
  }
  std::unique_ptr<void, LibraryCloser> library_;
};

TEST_F(PipelineExports, EveryNameIsFound) {
  const char* names[] = {
      "GetInfoVersion",           "OpenVQImgProcessParam",     "VQImgProcess",
      "VQImgProcess_RGBA",        "VQImgProcess_RGBA_SP",      "VQEndPage",
      "CloseVQImgProcessParam",   "VQResetMakeNLineParam",     "OpenVQMakeTransFileParam",
      "CloseVQMakeTransFileParam", "VQMakeTransFile",          "OpenVQApplyTransFileParam",
      "CloseVQApplyTransFileParam", "VQGetTransFile",          "wConvTable",
  };
  for (const char* name : names) EXPECT_NE(dlsym(library_.get(), name), nullptr) << name;
  const auto* table = find<const std::uint16_t>("wConvTable");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table[6], 100);
  EXPECT_EQ(find<int()>("GetInfoVersion")(), 3);
}

TEST_F(PipelineExports, APageThroughTheLoadedLibrary) {
  // The last argument overwrites a value already in the environment, and the setting lasts for the
  // rest of the process.
  setenv("PYM6SP_DRIVER_DIR", (pymtest::colour::generated_driver_dir().string() + "/").c_str(), 1);
  const PYM6SP_OPTION option = pymtest::make_option({{"ink", PYM6SP_INK_WHITE_COLOR}});
  const auto toPrint = find<PRINT_INFO(PYM6SP_OPTION)>("PYM6SP_OptionToPrintInfo");
  const auto toOutput = find<OUTPUT_INFO(std::int8_t, PYM6SP_OPTION)>("PYM6SP_OptionToOutputInfo");
  const auto open = find<decltype(OpenVQImgProcessParam)>("OpenVQImgProcessParam");
  const auto band = find<decltype(VQImgProcess_RGBA)>("VQImgProcess_RGBA");
  const auto end = find<decltype(VQEndPage)>("VQEndPage");
  const auto close = find<decltype(CloseVQImgProcessParam)>("CloseVQImgProcessParam");
  ASSERT_TRUE(toPrint && toOutput && open && band && end && close);
  pymtest::MemorySink sink;
  int err = 0;
  void* h = open(64, &sink, &pymtest::MemorySink::send, &err, toPrint(option), toOutput(1, option));
  ASSERT_EQ(err, 0);
  const VQIMG_BAND_HEADER header = pym::band_header(64, 3);
  // Three lines of 64 pixels at four bytes each, 768 bytes of one value.
  std::vector<std::uint8_t> rgba(64 * 3 * 4, 0x80);
  EXPECT_EQ(band(h, rgba.data(), &header, 0, 0, 0), 0);
  EXPECT_EQ(band(h, nullptr, &header, 3, 0, 0), 0);
  EXPECT_EQ(end(h, 0), 0);
  EXPECT_EQ(close(h), 0);
  ASSERT_GT(sink.main().size(), 16u);
  EXPECT_EQ(sink.main().size() % 4, 0u);
}

}  // namespace
