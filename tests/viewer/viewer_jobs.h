#pragma once
// Job files for the viewer's tests, written by the library's own print handle on the
// small "7x8" platen: a band of colour with a white underbase wherever the ink set has one.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "support/job_builder.h"
#include "support/option_builder.h"

namespace viewertest {

// Points the library at the build's driver folder (once per process).
void use_driver_folder();

// Writes `path` with the option fields on top of a small colour-and-white job; the
// page is grey at `grey` (0 to 255) in its middle third.
void write_job(const std::filesystem::path& path, std::initializer_list<pymtest::OptionField> fields,
               int grey = 60);

// The ink sets by name, as the tests use them.
inline constexpr long kColour = 0, kWhite = 1, kWhiteColour = 2, kBlack = 3;

}  // namespace viewertest

namespace viewertest {

// A white job of the test builder with `layers` graphics on a one-inch platen;
// `inked` false leaves every ink volume at 0.
pymtest::JobSpec white_job_spec(int layers = 1, bool inked = true);
std::string white_job_bytes(int layers = 1, bool inked = true);

}  // namespace viewertest
