/* The public header compiled as C, on its own: every name it declares resolves in the
 * built library. */
#include "PYM6SPApi.h"
#include "public_names.h"

typedef void (*any_function)(void);

int public_header_c_names(void) {
  any_function names[] = {
#define PYM_ENTRY(fn) (any_function)fn,
      PYM_PUBLIC_FUNCTIONS(PYM_ENTRY)
#undef PYM_ENTRY
  };
  int found = 0;
  for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i) found += names[i] != 0;
  return found;
}
