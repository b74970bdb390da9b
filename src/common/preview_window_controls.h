// Numbers of the print preview's controls and images.
#pragma once

#include "common/window_numbers.h"

constexpr int kPreviewScrollPanel = 700;  // scroll area holding the page image
constexpr int kPreviewPrintButton = 701;
constexpr int kPreviousPageButton = 702;
constexpr int kNextPageButton = 703;
constexpr int kZoomOutButton = 704;
constexpr int kZoomInButton = 705;
constexpr int kClosePreviewButton = 706;
constexpr int kPreviewPageImage = 801;  // image control in the scroll area
// Images: the sheet the report is drawn on, which holds the shown page, and
// page n copied from it as image 900 + n.
constexpr int kPreviewSheet = 3;
constexpr int kPreviewPageImageBase = 900;
constexpr int kFirstPreviewPage = kPreviewPageImageBase + 1;
