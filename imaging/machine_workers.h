#pragma once
// How many threads a pipeline may keep busy: the cores this process may run on, at most
// the number PYM6SP_WORKERS names (a positive integer; anything else is ignored).
namespace pym {

inline constexpr int kMaxPipelineWorkers = 64;

int machine_workers();
// The cap PYM6SP_WORKERS sets for `cores` usable cores; 1 to kMaxPipelineWorkers.
int capped_workers(int cores, const char* setting);

}  // namespace pym
