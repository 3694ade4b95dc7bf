/*
 * Holds the chosen firmware file, its versions and the printer's versions in one process-wide
 * state, and asks the version functions what is newer. The comparisons read only stored values:
 * call setContents, then getFileVersion, and setPrinterVersions before checkFirmVersion or the two
 * lists. The calls that take a device work on their arguments alone and leave that state
 * untouched.
 */
#include "firmware/FirmwareSheet.h"

#include "firmware/firm_errors.h"

namespace pym::firmware {

// The two counts are separate constants; changing only one stops the build here.
static_assert(kPrinterVersionCount == wizard::kFirmwareVersionCount);

namespace {

struct FirmState {
  std::string path;
  // Starts as an empty vector, not a null pointer, so getFileVersion can dereference it before a
  // file was loaded.
  std::shared_ptr<const std::vector<std::uint8_t>> contents =
      std::make_shared<const std::vector<std::uint8_t>>();
  Versions file{};
  Versions printer{};
};

FirmState& state() {
  static FirmState firm;  // the updater's process-wide state, touched on the main thread
  return firm;
}

}  // namespace

void FirmwareSheet::setFirmFile(const std::string& path) { state().path = path; }
std::string FirmwareSheet::getFirmFile() { return state().path; }

// Stores nothing: the caller passes accepted contents on to setContents.
int FirmwareSheet::checkFile(const std::string& path, std::vector<std::uint8_t>& contents) {
  return check_file(path, contents) ? 0 : kNotFirmwareFile;
}

// Puts a new vector in place instead of editing the old one, so whoever still holds the pointer
// from contents() keeps unchanged bytes. The stored file versions stay as they were until
// getFileVersion runs.
void FirmwareSheet::setContents(std::vector<std::uint8_t> contents) {
  state().contents = std::make_shared<const std::vector<std::uint8_t>>(std::move(contents));
}

// More than a getter: it reads the versions out of the contents and stores them for the
// comparisons.
std::uint32_t FirmwareSheet::getFileVersion() {
  state().file = file_versions(*state().contents);
  return state().file[0];
}

bool FirmwareSheet::checkFirmVersion() { return any_newer(state().file, state().printer); }
std::vector<ListEntry> FirmwareSheet::getUpdateFirm() { return update_list(state().file, state().printer); }
std::vector<ListEntry> FirmwareSheet::getReserveFirm() { return reserve_list(state().file, state().printer); }
void FirmwareSheet::setPrinterVersions(const Versions& versions) { state().printer = versions; }
Versions FirmwareSheet::printerVersions() { return state().printer; }
Versions FirmwareSheet::fileVersions() { return state().file; }
std::shared_ptr<const std::vector<std::uint8_t>> FirmwareSheet::contents() { return state().contents; }

// A failed query returns the device's own code; kUnsupportedPrinter means the query worked and the
// model did not match.
int FirmwareSheet::checkPymSuppert(const wizard::SheetOperations& device) {
  bool supported = false;
  if (const int code = device.isModel(kSupportedModel, supported)) return code;
  return supported ? 0 : kUnsupportedPrinter;
}

// On failure the code is passed on and folded is left as the caller had it.
int FirmwareSheet::getFirmVersion(const wizard::SheetOperations& device, Versions& folded) {
  PrinterVersions versions{};
  if (const int code = device.getFirmwareVersions(versions)) return code;
  folded = fold(versions);
  return 0;
}

// The pointer is taken by value, so the contents live through the whole transfer even if
// setContents replaces them meanwhile.
int FirmwareSheet::updateFirm(const wizard::SheetOperations& device,
                              std::shared_ptr<const std::vector<std::uint8_t>> contents,
                              const Versions& file, const Versions& printer) {
  if (const int code = device.enterMaintenance()) return code;
  const auto components = newer_components(*contents, file, printer);
  // Parallel arrays: index i in each describes the same component. The data pointers are borrowed,
  // so components must outlive the send.
  std::vector<std::uint8_t> kinds;
  std::vector<std::uint32_t> sizes;
  std::vector<const std::uint8_t*> data;
  for (const Component& component : components) {
    kinds.push_back(component.kind);
    sizes.push_back(static_cast<std::uint32_t>(component.data.size()));
    data.push_back(component.data.data());
  }
  device.sendFirmware(static_cast<int>(components.size()), kinds.data(), sizes.data(), file[0], data.data());
  return 0;
}

const char* FirmwareSheet::getOperationErrorString(int code) { return operation_error_key(code); }
const char* FirmwareSheet::getCommunicationErrorString(int code) { return communication_error_key(code); }

}  // namespace pym::firmware
