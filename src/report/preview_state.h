// Settings of the print preview that the report form chooses.
#pragma once

#include <cstdint>

struct PreviewStateRecord {
  std::int32_t ImageDepth = 0;    // bits per pixel of the page images
  std::int32_t PageCapacity = 0;  // pages the preview can hold
  std::int32_t MaxZoom = 0;
  float Zoom = 0;
  std::int32_t CurrentPageImage = 0;  // image number of the page shown
};
inline PreviewStateRecord PreviewState;
