#include "firmware/FirmwareSheet.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "firmware/firm_errors.h"
#include "maintenance/wizard/ZrBidiWrap.h"

namespace pym::firmware {

namespace {

struct FirmState {
  std::string path;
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

int FirmwareSheet::checkFile(const std::string& path, std::vector<std::uint8_t>& contents) {
  return check_file(path, contents) ? 0 : kNotFirmwareFile;
}

void FirmwareSheet::setContents(std::vector<std::uint8_t> contents) {
  state().contents = std::make_shared<const std::vector<std::uint8_t>>(std::move(contents));
}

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

int FirmwareSheet::checkPymSuppert(const wizard::SheetOperations& device) {
  if (device.state().demo) return 0;
  std::optional<std::string> digits, serial, mac;
  if (const int code = device.getIdentifiers(digits, serial, mac)) return code;
  std::string code = digits.value_or("");
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return code.starts_with(kSupportedModel) ? 0 : kUnsupportedPrinter;
}

int FirmwareSheet::getFirmVersion(const wizard::SheetOperations& device, Versions& folded) {
  if (device.state().demo) {
    folded.fill(kDemoVersion);
    return 0;
  }
  wizard::ZrBidiWrap printer;
  if (const int code = printer.open(device.state().printer)) return code;
  int count = 0;
  std::array<std::uint32_t, wizard::kFirmwareVersionCount> versions{};
  const int code = printer.getVersion(count, versions);
  printer.close();
  if (code != 0) return code;
  folded = fold(versions);
  return 0;
}

int FirmwareSheet::updateFirm(const wizard::SheetOperations& device,
                              std::shared_ptr<const std::vector<std::uint8_t>> contents,
                              const Versions& file, const Versions& printer) {
  if (device.state().demo) return 0;
  {
    wizard::ZrBidiWrap check;
    int code = check.open(device.state().printer);
    if (code == 0) code = check.maintenance();
    if (code != 0) return code;
  }
  const auto components = newer_components(*contents, file, printer);
  std::vector<std::uint8_t> kinds;
  std::vector<std::uint32_t> sizes;
  std::vector<const std::uint8_t*> data;
  for (const Component& component : components) {
    kinds.push_back(component.kind);
    sizes.push_back(static_cast<std::uint32_t>(component.data.size()));
    data.push_back(component.data.data());
  }
  wizard::ZrBidiWrap sender;
  if (sender.open(device.state().printer) != 0) return 0;
  sender.setFirmware(static_cast<int>(components.size()), kinds.data(), sizes.data(), file[0], data.data());
  return 0;
}

const char* FirmwareSheet::getOperationErrorString(int code) { return operation_error_key(code); }
const char* FirmwareSheet::getCommunicationErrorString(int code) { return communication_error_key(code); }

}  // namespace pym::firmware
