#pragma once
// Where a print-system raster page lies on the platen. The print system may send only
// the part of the page that a picture covers (narrower or shorter than the platen) and
// says where it stands in the header's imaging box; the job file always spans the platen.
#include <cups/raster.h>

#include <array>
#include <optional>
#include <string>

// The job's platen in 600-dpi pixels.
struct RasterPlaten {
  int width = 0;
  int height = 0;
};

struct RasterPlacement {
  int x = 0;                // platen column of the raster's first pixel
  int y = 0;                // platen line of the raster's first line
  unsigned lines = 0;       // raster lines that lie on the platen
  unsigned cutLines = 0;    // raster lines below the platen, left out
  bool fullWidth = false;   // as wide as the platen: the lines go on as they are
  std::array<double, 4> box{};  // the header's imaging box (points from the lower left), if any
};

// The page's place on the platen, or nothing with the reason in words (both sizes named)
// in `refusal`: another resolution than 600 x 600, a page size other than the platen, a
// page wider than the platen, an imaging box outside the platen or of another size than
// the raster. Without a box a narrower page is centred across and starts at the top.
std::optional<RasterPlacement> PlaceRasterPage(const cups_page_header2_t& header, RasterPlaten platen,
                                               std::string& refusal);
