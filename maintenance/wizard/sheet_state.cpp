/*
 * Keeps one process-wide record behind a single mutex and exposes it through free functions. The
 * one-field accessors go through Set and Get with a pointer to member, locking for that field
 * alone. Functions that change or read several fields together take the lock themselves, so
 * another thread cannot see a half-made change.
 */
#include "maintenance/wizard/sheet_state.h"

#include <mutex>

#include "maintenance/wizard/sheet_printer.h"

namespace pym::wizard::sheet_state {
namespace {

struct State {
  bool demo = false;
  const SheetPrinter* device = &queuePrinter();
  std::optional<std::string> printer;
  std::uint32_t machineType = 0;
  std::int32_t posBack = 0;
  std::int32_t fire = 0, same = 0, vrate = 0, color = 0, pos = 0;
};

std::mutex lock;
State state;

// Member is deduced from both arguments, so the value's type has to match the field's exactly or
// the call does not compile.
template <typename Member>
void Set(Member State::*member, Member value) {
  std::lock_guard guard(lock);
  state.*member = std::move(value);
}

// The copy is made while the lock is held, so the caller gets a value that later writes cannot
// touch.
template <typename Member>
Member Get(Member State::*member) {
  std::lock_guard guard(lock);
  return state.*member;
}

}  // namespace

// Writes both fields under one lock, so device matches demo. Calling Set in here would lock the
// non-recursive mutex twice.
void setDemoMode(bool on) {
  std::lock_guard guard(lock);
  state.demo = on;
  state.device = on ? &demoPrinter() : &queuePrinter();
}

bool getDemoMode() { return Get(&State::demo); }
void setPrinter(std::optional<std::string> name) { Set(&State::printer, std::move(name)); }
std::optional<std::string> getPrinter() { return Get(&State::printer); }
void setMachineType(std::uint32_t type) { Set(&State::machineType, type); }
std::uint32_t getMachineType() { return Get(&State::machineType); }
// A type of 0x12 has the bit and gives true, while 0x0F gives false.
bool isMachineSpecial() { return (getMachineType() & 0x10u) != 0; }
void setPosBack(std::int32_t value) { Set(&State::posBack, value); }
std::int32_t getPosBack() { return Get(&State::posBack); }

void setFireDone(std::int32_t marks) { Set(&State::fire, marks); }
std::int32_t getFireDone() { return Get(&State::fire); }
void setSameDone(std::int32_t marks) { Set(&State::same, marks); }
std::int32_t getSameDone() { return Get(&State::same); }
void setVRateDone(std::int32_t marks) { Set(&State::vrate, marks); }
std::int32_t getVRateDone() { return Get(&State::vrate); }
void setColorDone(std::int32_t marks) { Set(&State::color, marks); }
std::int32_t getColorDone() { return Get(&State::color); }
void setPosDone(std::int32_t marks) { Set(&State::pos, marks); }
std::int32_t getPosDone() { return Get(&State::pos); }

// Demo mode, printer and machine type survive this reset.
void resetAllDone() {
  std::lock_guard guard(lock);
  state.posBack = state.fire = state.same = state.vrate = state.color = state.pos = 0;
}

SheetSnapshot snapshot() {
  std::lock_guard guard(lock);
  return SheetSnapshot{state.device, state.printer, state.posBack};
}

void resetForTesting() {
  std::lock_guard guard(lock);
  state = State{};
}

}  // namespace pym::wizard::sheet_state
