#pragma once
// Exit statuses of the filter beside the option check's and the print handle's codes.
enum {
  FILTER_BAD_ARGUMENTS = 1,        // wrong argument count, PPD cannot be opened
  FILTER_PAGE_REFUSED = -990,      // raster page of another size or resolution than the platen
  FILTER_INPUT_FAILED = -997,      // raster or temporary image file ends before the page
  FILTER_TEMP_FILE_FAILED = -998,  // temporary image file missing or not the job user's
  FILTER_JOB_FILE_FAILED = -999    // cache-folder job file cannot be created
};

// What the page inputs return besides negative codes.
enum {
  FILTER_PAGE_DONE = 0,
  FILTER_PAGE_EMPTY = 1,     // no raster or no record at all
  FILTER_PAGE_CANCELLED = 2  // SIGTERM arrived: no job end is written
};
