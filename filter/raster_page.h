#pragma once
// The band loop of one print-system raster page, apart from where the raster comes from
// and where its bands go.
#include <cups/raster.h>

#include <functional>

#include "api/print_handle.h"

// One band of up to 600 lines at page line y: 0 or more, or a negative code that ends
// the page.
using RasterBandSink = std::function<int(PYM_BAND_SIZE size, const unsigned char* rgb, int y)>;

// Reads the first page header of `raster`, checks it against the platen width (before
// any band is allocated) and hands the page to `sink` in bands. FILTER_PAGE_DONE,
// FILTER_PAGE_CANCELLED, FILTER_INPUT_FAILED (with an "ERROR: " line),
// PRINT_BAND_BAD_SIZE for a page of another width, or a negative code of the sink.
int ReadRasterPage(cups_raster_t* raster, int platenWidth, const RasterBandSink& sink);
