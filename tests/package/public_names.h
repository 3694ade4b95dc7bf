/*
 * Keeps the names of the public functions and of two records' fields as X-macro lists, so that
 * each file that includes it can expand the same list into its own code. The C file turns the
 * functions into an array of pointers, the C++ files turn functions and fields into pairs of name
 * and text. The lists are plain preprocessor text and serve C and C++ alike, while what follows
 * them needs std::string and std::vector and is kept from C by the guard. A listed function that
 * the public header does not declare stops the build, and a name left out of a list is not
 * compared.
 */
#pragma once
// What the public header declares, listed once for both sides of the comparison.

// Functions.
#define PYM_PUBLIC_FUNCTIONS(X) \
  X(ZRCheckStatus) \
  X(PYM6SPCheckStatus) \
  X(ZRCalcOption) \
  X(PYM6SPCalcOption) \
  X(ZRGetCustom) \
  X(PYM6SPGetCustom) \
  X(ZREnumPrinters) \
  X(PYM6SPEnumPrinters) \
  X(ZROpenPrinter) \
  X(PYM6SPOpenPrinter) \
  X(ZROpenPrinterFile) \
  X(PYM6SPOpenPrinterFile) \
  X(ZRClosePrinter) \
  X(PYM6SPClosePrinter) \
  X(ZRProcessImage) \
  X(PYM6SPProcessImage) \
  X(ZRProcessImage_RGBA) \
  X(PYM6SPProcessImage_RGBA) \
  X(ZRProcessImage_RGBA_SP) \
  X(PYM6SPProcessImage_RGBA_SP) \
  X(ZRPrintFile) \
  X(PYM6SPPrintFile) \
  X(ZRPrintData) \
  X(PYM6SPPrintData) \
  X(ZRPrintData_AJD) \
  X(PYM6SPPrintData_AJD) \
  X(ZRExtractData) \
  X(PYM6SPExtractData) \
  X(ZRPrintTime) \
  X(PYM6SPPrintTime) \
  X(ZRStackData) \
  X(PYM6SPStackData) \
  X(ZRMergeData) \
  X(PYM6SPMergeData) \
  X(ZRSplitData) \
  X(PYM6SPSeparateData) \
  X(ZRModifyDivide2) \
  X(PYM6SPModifyDivide2) \
  X(ZRPolyEData) \
  X(PYM6SPPolyEData) \
  X(ZRStackData_MMB) \
  X(PYM6SPStackData_MMB) \
  X(ZRReversalData) \
  X(PYM6SPReversalData) \
  X(ZRControlPrinter) \
  X(PYM6SPControlPrinter) \
  X(ZRGetStatus) \
  X(PYM6SPGetStatus) \
  X(ZRGetNumber) \
  X(PYM6SPGetNumber) \
  X(ZRGetLog) \
  X(PYM6SPGetLog) \
  X(ZRPickLog) \
  X(PYM6SPPickLog) \
  X(PYM6SPCheckOption) \
  X(PYM_SendFileWithName) \
  X(PYM_SendFileModified) \
  X(PYM_SendResource) \
  X(PYM_GetPrinterType) \
  X(PYM_GetPrinterAddress) \
  X(PYM_IsOnlineAddress) \
  X(PYM_EnumPrinter) \
  X(FixJobName) \
  X(GetProcessID)

// Fields of the option record.
#define PYM_OPTION_FIELDS(X) \
  X(outputPath) \
  X(copies) \
  X(title) \
  X(pageSize) \
  X(platenHeightSet) \
  X(platenHeight) \
  X(ink) \
  X(special) \
  X(colorMode) \
  X(resolution) \
  X(ecoMode) \
  X(highlight) \
  X(mask) \
  X(volumeInk) \
  X(doublePrint) \
  X(divide) \
  X(divideSpan) \
  X(pause) \
  X(pauseSpan) \
  X(materialBlack) \
  X(multiplePass) \
  X(transparent) \
  X(transparentColor) \
  X(tolerance) \
  X(minWhite) \
  X(choke) \
  X(nonBleed) \
  X(saturation) \
  X(brightness) \
  X(contrast) \
  X(cyanBalance) \
  X(magentaBalance) \
  X(yellowBalance) \
  X(blackBalance) \
  X(special1Balance) \
  X(special2Balance) \
  X(uniDirection) \
  X(transFileMode) \
  X(transFilePath) \
  X(reserved1) \
  X(reserved2) \
  X(spare)

// Fields of the job-information record.
#define PYM_EXTRACT_FIELDS(X) \
  X(jobName) \
  X(jobTime) \
  X(platenName) \
  X(hasPlatenHeight) \
  X(platenHeight) \
  X(inkSet) \
  X(specialInk) \
  X(colorMode) \
  X(ecoMode) \
  X(resolution) \
  X(highlight) \
  X(mask) \
  X(colorVolume) \
  X(enhanceBlack) \
  X(printTime) \
  X(whiteMax) \
  X(divide) \
  X(divideValue) \
  X(pause) \
  X(pauseValue) \
  X(blackInk) \
  X(multiPass) \
  X(transparent) \
  X(transparentColor) \
  X(tolerance) \
  X(whiteMin) \
  X(choke) \
  X(nonBleed) \
  X(saturation) \
  X(brightness) \
  X(contrast) \
  X(balance) \
  X(special1Balance) \
  X(special2Balance) \
  X(uniDirection) \
  X(colorInk) \
  X(specialInk100) \
  X(whiteInk) \
  X(printCount)

#ifdef __cplusplus
#include <string>
#include <vector>

// One line of the comparison. The two sides include different headers, so they meet at run time as
// text and are matched by name.
struct DeclaredName {
  std::string name;
  // For a record's field this holds the byte offset in decimal, so a field that moves changes the
  // text.
  std::string type;  // the mangled type: the same text for the same signature or layout
};

// The public header's declarations, seen from a file that includes it alone.
std::vector<DeclaredName> public_functions();
// Gives an entry such as "PYM6SP_OPTION.copies" for each listed field, and a last one named
// "sizes" with the sizes of four records, separated by spaces.
std::vector<DeclaredName> public_layouts();

// The C file's count of the functions it found.
extern "C" int public_header_c_names(void);
#endif
