// The public header against the library's own declarations: the same signature for
// every function and the same layout for every record, and C that compiles with it alone.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <typeinfo>

#include "api/api_twins.h"
#include "api/extract_info.h"
#include "api/job_tools.h"
#include "api/log_api.h"
#include "api/print_file.h"
#include "api/print_handle.h"
#include "api/print_queues.h"
#include "api/send_data.h"
#include "api/send_prn.h"
#include "api/status_api.h"
#include "jobfile/options/pym6sp_option.h"
#include "public_names.h"

namespace {

// Lets the tests look a declaration up by name, whatever its place in the list. Of two entries
// with the same name the later one stays.
std::map<std::string, std::string> by_name(const std::vector<DeclaredName>& names) {
  std::map<std::string, std::string> map;
  for (const DeclaredName& n : names) map[n.name] = n.type;
  return map;
}

// The same list is expanded here against the library's headers and in public_functions() against
// the public one. A different return or parameter type gives a different type text.
TEST(PublicHeader, DeclaresEveryFunctionAsTheLibraryDefinesIt) {
#define PYM_ENTRY(fn) {#fn, typeid(decltype(fn)).name()},
  const std::vector<DeclaredName> library{PYM_PUBLIC_FUNCTIONS(PYM_ENTRY)};
#undef PYM_ENTRY
  const auto declared = by_name(public_functions());
  for (const DeclaredName& function : library) {
    // Stops before at(), which throws on a name that is not there.
    ASSERT_TRUE(declared.count(function.name)) << function.name;
    EXPECT_EQ(declared.at(function.name), function.type) << function.name;
  }
}

TEST(PublicHeader, RecordsHaveTheLibrarysLayout) {
#define PYM_OPTION(field) {"PYM6SP_OPTION." #field, std::to_string(offsetof(PYM6SP_OPTION, field))},
#define PYM_EXTRACT(field) {"EXTRACT_INFO." #field, std::to_string(offsetof(EXTRACT_INFO, field))},
  const std::vector<DeclaredName> library{
      PYM_OPTION_FIELDS(PYM_OPTION) PYM_EXTRACT_FIELDS(PYM_EXTRACT){
          "sizes", std::to_string(sizeof(PYM6SP_OPTION)) + " " + std::to_string(sizeof(EXTRACT_INFO)) + " " +
                       std::to_string(sizeof(PYM_BAND_SIZE)) + " " + std::to_string(sizeof(ZRPOINT))}};
#undef PYM_OPTION
#undef PYM_EXTRACT
  const auto declared = by_name(public_layouts());
  // by_name() folds equal names into one, so this also fails when a field is listed twice.
  ASSERT_EQ(declared.size(), library.size());
  for (const DeclaredName& field : library) EXPECT_EQ(declared.at(field.name), field.type) << field.name;
}

TEST(PublicHeader, CFindsEveryFunctionInTheLibrary) {
  std::size_t count = 0;
// Each name becomes one increment, so the expected number grows with the list and needs no
// constant here.
#define PYM_ENTRY(fn) ++count;
  PYM_PUBLIC_FUNCTIONS(PYM_ENTRY)
#undef PYM_ENTRY
  EXPECT_EQ(public_header_c_names(), static_cast<int>(count));
}

}  // namespace
