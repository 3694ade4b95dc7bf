#pragma once
// The mode table: which print layers a job gets from its white, resolution, divide,
// pause, whiteness and pass settings, and the white volume factors of the layers.
#include <array>
#include <optional>

#include "jobfile/options/print_info.h"

#define LAYER_TBL_ROWS 120
#define LAYER_TBL_COLUMNS 19
#define WHITE_VOLUME_FACTORS 5
// Streams a job may use: the main output and three temporary streams.
#define PIPELINE_MAX_STREAMS 4

// 120 rows, then a row whose first int is -1.
extern const int LayerTbl[LAYER_TBL_ROWS + 1][LAYER_TBL_COLUMNS];
// 1.0, 1.125, 1.25, 1.375, 1.5 by a layer's volume index.
extern const float kWhiteVolumeFactors[WHITE_VOLUME_FACTORS];

namespace pym {

// What the table gives a job.
struct LayerMode {
  int row = -1;
  int layerCount = 0;
  std::array<LAYER_INFO, PIPELINE_MAX_STREAMS> layers{};
  int totalPasses = 0;
  int whiteCeiling = 0;  // into OUTPUT_INFO for the colour stages
  int whiteFloor = 0;
  int whiteSwitch = 0;
  int whitenessBase = 0;
};

// The mode of the first matching row; nullopt when no row matches.
std::optional<LayerMode> choose_layer_mode(const PRINT_INFO& print, const OUTPUT_INFO& output);

}  // namespace pym
