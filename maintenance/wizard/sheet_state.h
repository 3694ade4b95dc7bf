#pragma once
// The process-wide state of the maintenance sheet: the chosen printer, demo mode and the
// done marks the procedures keep. Written on the main thread; an operation takes a
// snapshot when it is submitted, so a change meanwhile does not reach a running one.
#include <cstdint>
#include <optional>
#include <string>

namespace pym::wizard {

class SheetPrinter;
const SheetPrinter& queuePrinter();

struct SheetSnapshot {
  // The chosen queue's printer, or the demo printer once demo mode is on.
  const SheetPrinter* device = &queuePrinter();
  std::optional<std::string> printer;  // none until a printer is chosen
  std::int32_t posBack = 0;
};

namespace sheet_state {

// Picks the printer the operations talk to; nothing switches it off again.
void setDemoMode(bool on);
bool getDemoMode();
void setPrinter(std::optional<std::string> name);
std::optional<std::string> getPrinter();
void setMachineType(std::uint32_t type);
std::uint32_t getMachineType();
bool isMachineSpecial();  // the two-special-ink model (bit 0x10)
void setPosBack(std::int32_t value);
std::int32_t getPosBack();

void setFireDone(std::int32_t marks);
std::int32_t getFireDone();
void setSameDone(std::int32_t marks);
std::int32_t getSameDone();
void setVRateDone(std::int32_t marks);
std::int32_t getVRateDone();
void setColorDone(std::int32_t marks);
std::int32_t getColorDone();
void setPosDone(std::int32_t marks);
std::int32_t getPosDone();
// The position-back flag and the five done marks to 0.
void resetAllDone();

SheetSnapshot snapshot();
// Everything back to the start of the process (tests).
void resetForTesting();

}  // namespace sheet_state
}  // namespace pym::wizard
