#pragma once
// Every code the print API returns: job tools, printer logs and status, print handles,
// the output sink and the senders. api/error_texts.cpp is the index of all subsystems'
// codes with the words of those that reach a user.

// The calls of api/job_tools.h
// Thumbnail and record codes of ZRExtractData.
enum {
  EXTRACT_LOAD_FAILED = -2201,
  EXTRACT_DRAW_FAILED = -2202,
  EXTRACT_SCALE_FAILED = -2303,
  EXTRACT_PNG_FAILED = -2304,
  EXTRACT_NOT_PNG = -2305,
};

// The editing tools. The stack, merge and weighted stack share one block.
enum {
  JOBTOOL_FAILED = -2800,           // any failure not named below
  JOBTOOL_OPEN_FIRST = -2801,       // then -2802 the second job, -2803 the output
  JOBTOOL_READ_FIRST = -2804,
  JOBTOOL_READ_SECOND = -2805,
  JOBTOOL_START_FIRST = -2806,      // a job start or header the tool cannot take
  JOBTOOL_START_SECOND = -2807,
  JOBTOOL_TOO_MANY_LAYERS = -2808,  // the two stacks
  JOBTOOL_OTHER_PLATEN = -2809,
  JOBTOOL_OTHER_FAMILY = -2810,     // stack: ink families; merge: resolutions
};

// The one-input tools: a block each below its base code, which is any failure not named.
enum {
  JOBTOOL_SPLIT_BASE = -2900,
  JOBTOOL_DIVIDE_BASE = -3000,
  JOBTOOL_POLYESTER_BASE = -3100,
  JOBTOOL_REVERSAL_BASE = -3400,
  JOBTOOL_BASE_OPEN_FIRST = -1,  // below the base: then -2 and -3 Open's later paths
  JOBTOOL_BASE_READ = -4,
  JOBTOOL_BASE_START = -5,       // job start, header or the tool's own checks
};

// The calls of api/log_api.h
enum {
  ZR_LOG_NO_PRINTER = -2501,
  ZR_LOG_FILE_FAILED = -2502,
  ZR_LOG_TRANSFER_FAILED = -2503,
  ZR_PICK_NO_LOG = -2601,
  ZR_PICK_NO_RECORD = -2602,
  ZR_PICK_PRINT_FAILED = -2603,
  ZR_PICK_OPERATION_FAILED = -2604,
  ZR_PICK_MAINTENANCE_FAILED = -2605,
};

// The calls of api/print_file.h
enum {
  PRINTFILE_NO_IMAGE = -2001,        // the image file cannot be loaded
  PRINTDATA_SEND_OFFSET = -1800      // a sending failure r is returned as r - 1800
};

// The calls of api/print_handle.h
enum {
  PRINT_OPEN_FAILED = -1403,     // output or temporary file cannot be opened; NULL stream
  PRINT_NO_SINK = -1406,         // the output sink cannot be opened
  PRINT_NO_VIEWER = -1407,       // file-output queue but the viewer is not running
  PRINT_CLOSE_INVALID = -1502,   // invalid handle; direct mode without a pipeline
  PRINT_BAND_INVALID = -1601,    // invalid handle
  PRINT_BAND_NO_PIPELINE = -1602,
  PRINT_BAND_BAD_SIZE = -1603,   // width not the platen's, no lines, more lines than the platen
  PRINT_BAND_WRITE_FAILED = -1604  // short write of the temporary file (also of its end record
                                   // at close); an exception inside imaging
};

// The calls of api/send_data.h
// Failure codes of the sink.
enum {
  SENDDATA_MAIN_WRITE_FAILED = -401,   // the main output took fewer bytes than given
  SENDDATA_TEMP_WRITE_FAILED = -491,   // a temporary stream took fewer bytes than given
  SENDDATA_APPEND_FAILED = -493,       // the main output refused part of a temporary stream
  SENDDATA_NO_TEMP_STREAM = -494,      // write: stream not 1 to 3, or not open
  SENDDATA_NO_TEMP_TO_APPEND = -495,   // flush: stream not 1 to 3, or not open
  SENDDATA_INVALID_SINK = -2
};

// The calls of api/send_prn.h
// Results of the sender and of the three send functions.
enum {
  SENDPRN_NO_JOB = -1,              // print job not created; source not opened
  SENDPRN_NO_DOCUMENT = -2,         // document not started, or output file not created
  SENDPRN_NOT_TAKEN = -6,           // the print system did not take the data
  SENDPRN_SHORT_WRITE = -7,         // the output file took fewer bytes
  SENDPRN_FILE_OUTPUT_REFUSED = -99 // no row for the model, or its viewer is not running
};

// The calls of api/status_api.h
enum {
  ZR_CONFIGURE_BAD_INDEX = -2400,
  ZR_CONFIGURE_NO_CONNECTION = -2401,
  ZR_CONFIGURE_SEND_FAILED = -2402,
  ZR_CONFIGURE_BAD_REPLY = -2403,
  ZR_STATUS_NO_CONNECTION = -2701,
  ZR_STATUS_REQUEST_FAILED = -2702,
  ZR_STATUS_BAD_REPLY = -2703,
  ZR_STATUS_CSV_FAILED = -2704,
  ZR_OPTION_CSV_FAILED = -2705,
  ZR_MAINT_CSV_FAILED = -2706,
  ZR_OPERATE_BAD_OPERATION = -2900,
  ZR_OPERATE_NO_PRINTER = -2901,
  ZR_OPERATE_FAILED = -2902,
  ZR_OPERATE_FAILED_CODE_1 = -2904,
  ZR_NUMBER_NO_PRINTER = -3201,
  ZR_NUMBER_FETCH_FAILED = -3202,
  ZR_NUMBER_DIGITS_FAILED = -3203,
  ZR_NUMBER_SERIAL_FAILED = -3204,
  ZR_NUMBER_MAC_FAILED = -3205,
};
