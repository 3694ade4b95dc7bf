#pragma once
// What a panel's constraints decide for each outlet, by the outlet's name.
#include <initializer_list>
#include <map>
#include <string>

namespace pde {

struct OutletState {
  bool visible = true;
  bool enabled = true;
  bool operator==(const OutletState&) const = default;
};

class OutletStates {
 public:
  void show(std::initializer_list<const char*> outlets, bool visible) {
    for (const char* name : outlets) states_[name].visible = visible;
  }
  void enable(std::initializer_list<const char*> outlets, bool enabled) {
    for (const char* name : outlets) states_[name].enabled = enabled;
  }
  // An outlet no rule names stays visible and enabled.
  OutletState of(const std::string& outlet) const {
    const auto found = states_.find(outlet);
    return found == states_.end() ? OutletState{} : found->second;
  }
  const std::map<std::string, OutletState>& all() const { return states_; }

 private:
  std::map<std::string, OutletState> states_;
};

}  // namespace pde
