// Includes the public header alone, as an outside application does.
#include <cstddef>
#include <typeinfo>

#include "PYM6SPApi.h"
#include "public_names.h"

std::vector<DeclaredName> public_functions() {
// decltype takes the function's type without using the function, so this side tests the
// declaration alone and needs no definition to link against.
#define PYM_ENTRY(fn) {#fn, typeid(decltype(fn)).name()},
  return {PYM_PUBLIC_FUNCTIONS(PYM_ENTRY)};
#undef PYM_ENTRY
}

std::vector<DeclaredName> public_layouts() {
#define PYM_OPTION(field) {"PYM6SP_OPTION." #field, std::to_string(offsetof(PYM6SP_OPTION, field))},
#define PYM_EXTRACT(field) {"EXTRACT_INFO." #field, std::to_string(offsetof(EXTRACT_INFO, field))},
  // The sizes show what offsets cannot: a record that grew behind its last listed field.
  return {PYM_OPTION_FIELDS(PYM_OPTION) PYM_EXTRACT_FIELDS(PYM_EXTRACT){
              "sizes", std::to_string(sizeof(PYM6SP_OPTION)) + " " + std::to_string(sizeof(EXTRACT_INFO)) +
                           " " + std::to_string(sizeof(PYM_BAND_SIZE)) + " " + std::to_string(sizeof(ZRPOINT))}};
#undef PYM_OPTION
#undef PYM_EXTRACT
}
