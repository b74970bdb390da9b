// Where the print preview stands: zoom, shown page, the paging flags and the
// settings of the report form. It outlives the window: closing keeps it,
// and each opening sets only the zoom and the page fields again.
#pragma once

#include <cstdint>

#include "platform/windows.h"

struct PreviewStateRecord {
  std::int32_t ImageDepth = 0;        // bits per pixel of the sheet: 32 for the short report
  std::int32_t PageCapacity = 0;      // pages the sheet holds at the least: 5 for the short report
  std::int32_t MaxZoom = 0;           // upper zoom limit, compared with the float zoom
  float Zoom = 0;                     // a page is 1240 x 1754 px at 1; steps of 1/8, exact in float
  std::int32_t CurrentPageImage = 0;  // image of the page shown: 900 + page number
  std::int32_t LastPageImage = 0;     // 900 + pages of the report, as the last drawing counted them
  std::int32_t AtFirstPage = 0;       // 1 once the back button was disabled on page 1
  std::int32_t AtLastPage = 0;        // 1 once the forward button was disabled on the last page
  platform::Size DesktopSize;         // read at each opening, px: sizes the window and the scroll area
};
inline PreviewStateRecord PreviewState;

// The zoom buttons move by one eighth and stop at a quarter: below it pages
// and fonts shrink to nothing.
constexpr float kPreviewZoomStep = 0.125f;
constexpr float kSmallestPreviewZoom = 0.25f;
