#pragma once
// The job's options as the print system hands them to the filter: the job's option text
// first, the queue's PPD defaults behind it, turned into the option record.
#include <cups/cups.h>
#include <cups/ppd.h>

#include "jobfile/options/option_keys.h"
#include "jobfile/options/pym6sp_option.h"

// The open PPD (or NULL) and the parsed job options, for the whole run.
extern ppd_file_t* thisPPD;
extern int num_options;
extern cups_option_t* options;

void SetThisPPD(ppd_file_t* ppd);
void ParseOptions(const char* text);
void FreeOptions();

// The job's value, else the PPD's default ("" for "None"), else NULL; "" for a NULL name.
const char* GetOption(const char* name);
// False only when missing or "OFF", "NO", "FALSE" in any case.
bool BooleanOption(const char* name);
// atoi of the value; 0 when missing.
int IntegerOption(const char* name);
// Index of the first equal choice of the NULL-ended list; -1 missing, -2 unlisted.
int MatchOption(const char* name, const char* choice0, ...);

// Fills the record from argv and the options; true for a raster job, false for a job of
// the library's spooler mode (which reads the temporary image file).
bool GetPYMOption(PYM6SP_OPTION& option, int argc, char** argv);
