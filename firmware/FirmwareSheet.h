#pragma once
// The firmware updater's sheet: the file, its versions and the printer's, kept for the
// whole process, and the device operations of the update. The device operations block for
// as long as the printer takes: pages run them on the sheet's worker (NSWizardPages::run /
// later) with the state they hand in, and store what comes back on the main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "firmware/firm_file.h"
#include "firmware/firm_versions.h"
#include "maintenance/wizard/NSWizardSheet.h"
#include "maintenance/wizard/sheet_operations.h"

namespace pym::firmware {

// The model code the printer's 18-digit code must begin with.
inline constexpr char kSupportedModel[] = "QZR60SBJ2000042";

class FirmwareSheet : public wizard::NSWizardSheet {
 public:
  using NSWizardSheet::NSWizardSheet;

  // Main thread: the process-wide state.
  static void setFirmFile(const std::string& path);
  static std::string getFirmFile();
  // Worker: reads and checks the file; 0 or kNotFirmwareFile.
  static int checkFile(const std::string& path, std::vector<std::uint8_t>& contents);
  // Main thread: the contents checkFile read (empty for a refused file).
  static void setContents(std::vector<std::uint8_t> contents);
  static std::uint32_t getFileVersion();  // reads the six file versions; the main one
  static bool checkFirmVersion();      // any file version above the printer's
  static std::vector<ListEntry> getUpdateFirm();
  static std::vector<ListEntry> getReserveFirm();
  static void setPrinterVersions(const Versions& versions);
  static Versions printerVersions();
  static Versions fileVersions();
  static std::shared_ptr<const std::vector<std::uint8_t>> contents();

  // Worker: one printer request each, with the state of the moment they were submitted.
  static int checkPymSuppert(const wizard::SheetOperations& device);
  // The printer's versions folded into the six slots; on failure `folded` is untouched.
  static int getFirmVersion(const wizard::SheetOperations& device, Versions& folded);
  // Sends every component newer than the printer's in one transfer; 0 whatever the
  // transfer reported (the versions read after the restart tell).
  static int updateFirm(const wizard::SheetOperations& device,
                        std::shared_ptr<const std::vector<std::uint8_t>> contents,
                        const Versions& file, const Versions& printer);

  static const char* getOperationErrorString(int code);
  static const char* getCommunicationErrorString(int code);
};

}  // namespace pym::firmware
