#pragma once
// The band loop of one print-system raster page, apart from where the raster comes from
// and where its bands go.
#include <cups/raster.h>

#include <cstdint>
#include <functional>
#include <string>

#include "api/print_handle.h"
#include "filter/raster_placement.h"

// One band of up to 600 lines at platen line y: 0 or more, or a negative code that ends
// the page.
using RasterBandSink = std::function<int(PYM_BAND_SIZE size, const unsigned char* rgb, int y)>;
// The same for a band of RGBA pixels, which the sink may change.
using RgbaBandSink = std::function<int(PYM_BAND_SIZE size, unsigned char* rgba, int y)>;

// A page as wide as the platen goes to `rgb` as it is; a narrower one goes to `rgba` in
// bands of the platen's width, its pixels opaque where the print system put them and
// transparent white around them.
struct RasterBandSinks {
  RasterBandSink rgb;
  RgbaBandSink rgba;
};

// Reads the first page header of `raster`, places the page on the platen (refusing it
// before any band is allocated) and hands the page to the sinks in bands. Lines below
// the platen are left out with a "WARNING: " line and not read: `unreadBytes` says how
// many bytes of the page remain in the stream. FILTER_PAGE_DONE, FILTER_PAGE_CANCELLED,
// FILTER_INPUT_FAILED (with an "ERROR: " line), FILTER_PAGE_REFUSED (the words in
// LastPageRefusal()), or a negative code of a sink.
int ReadRasterPage(cups_raster_t* raster, RasterPlaten platen, const RasterBandSinks& sinks,
                   std::uint64_t* unreadBytes = nullptr);

// Why the last page was refused, in words naming the page's and the platen's sizes.
const std::string& LastPageRefusal();
