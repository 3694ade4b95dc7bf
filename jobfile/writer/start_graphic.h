#pragma once
// The start-graphic payload of one layer and the job mode of the job start, both
// decided by the layer and the job's print and output information.
#include <array>
#include <cstdint>

#include "jobfile/options/print_info.h"
#include "jobfile/vq_format.h"

namespace pym::writer {

using StartGraphic = std::array<std::uint8_t, vq::start_graphic::kLength>;

// layerIndex: the layer's position in the job (0 first); fineHighQuality: setup flag
// PYM_SETUP_FINE_HQ of the model.
StartGraphic start_graphic(const LAYER_INFO& layer, const PRINT_INFO& print,
                           const OUTPUT_INFO& output, int layerIndex, bool fineHighQuality);

std::uint8_t white_kind(const LAYER_INFO& layer, const PRINT_INFO& print,
                        const OUTPUT_INFO& output);

std::uint8_t job_mode(const PRINT_INFO& print);

// Resolution kind (RESOLUTION_KIND_*) in dots per inch.
int dpi_of_resolution_kind(int kind);

}  // namespace pym::writer
