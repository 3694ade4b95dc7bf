#pragma once
// Inside of the page preview.
#include <cstdint>
#include <vector>

#include "jobfile/writer/preview.h"

struct _PREVIEW_PARAM {
  int lineWidth = 0;
  int platenWidth = 0, platenHeight = 0;
  int gridWidth = 1, gridHeight = 1;
  int previewWidth = 0, previewHeight = 0;
  int nextLine = 0;
  int ink = 0;
  int submode = 0;
  bool transparent = false;
  int transparentRed = 0, transparentGreen = 0, transparentBlue = 0;
  int toleranceThreshold = 0;
  std::vector<int> grid;  // R, G, B, A sums of each cell, row by row

  // Platen pixels per grid cell, and the sampling step.
  int cellArea() const;
  int step() const;
};

namespace pym::preview {

// One preview size of the table of known platens.
struct PreviewRow {
  int platenWidth, platenHeight, previewWidth, previewHeight, percent;
};
inline constexpr PreviewRow kPreviewTbl[] = {
    {4200, 4800, 138, 157, 40},   {6000, 7200, 136, 163, 25},    {8400, 9600, 138, 159, 20},
    {9600, 10800, 138, 155, 15},  {9600, 12600, 120, 158, 15},   {10800, 13200, 133, 163, 15},
    {14400, 14400, 138, 138, 15}};

// The rendered picture, 3 bytes a pixel.
std::vector<std::uint8_t> render(const _PREVIEW_PARAM& p);

}  // namespace pym::preview
