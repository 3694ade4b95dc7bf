// The image toolbox is part of the library's C interface.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(ImagingExports, PngFunctionsHaveTheirCNames) {
  void* library = dlopen(PYM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  for (const char* name : {"CheckPNG", "LoadPNG", "SavePNG", "ResizeImage"})
    EXPECT_NE(dlsym(library, name), nullptr) << name;
  dlclose(library);
}

}  // namespace
