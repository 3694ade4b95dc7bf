/*
 * Builds records that start as all zero bytes, each fuller variant starting from a simpler one, so
 * a field that no variant sets reads as zero.
 */
#include "job_info.h"

#include <algorithm>
#include <cstring>

namespace pymtest {

PRINT_INFO print_info(int ink) {
  PRINT_INFO p;
  std::memset(&p, 0, sizeof p);
  p.ink = ink;
  return p;
}

PRINT_INFO print_info(int ink, std::string_view platen, int width, int height) {
  PRINT_INFO p = print_info(ink);
  // At most one byte less than the field is copied, so a longer name is cut and the zeroed last
  // byte still ends it.
  std::memcpy(p.platen.name, platen.data(), std::min(platen.size(), sizeof p.platen.name - 1));
  p.platen.width = width;
  p.platen.height = height;
  p.copies = 1;
  return p;
}

OUTPUT_INFO output_info(int resolutionKind, int previewMode) {
  OUTPUT_INFO o;
  std::memset(&o, 0, sizeof o);
  o.resolutionX = resolutionKind;
  o.resolutionY = resolutionKind;
  o.previewMode = previewMode;
  o.white.white = 1;
  return o;
}

OUTPUT_INFO output_info_1200(int previewMode) { return output_info(RESOLUTION_KIND_1200, previewMode); }

}  // namespace pymtest
