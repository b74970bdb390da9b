// Numbers of the main window's controls that several parts of the program
// read or write. Per-column families are a base plus the column index
// (0 left cantilever, 1..5 spans, 6 right cantilever).
#pragma once

#include "common/window_numbers.h"

constexpr int kInputTabPanel = 1;
constexpr int kSpanCountCombo = 3;
constexpr int kElementModelCombo = 8;
constexpr int kElementHeightCombo = 9;
constexpr int kSurfaceCombo = 10;
constexpr int kProfileCombo = 11;
constexpr int kLayerVariantCombo = 12;
constexpr int kServiceClassCombo = 13;
constexpr int kFireClassCombo = 14;
constexpr int kVibrationCombo = 15;
constexpr int kLeftCantileverCheck = 17;
constexpr int kRightCantileverCheck = 18;
constexpr int kFillCheck = 21;
constexpr int kGraphicsCheck = 23;

constexpr int kSpanLengthField = 46;
constexpr int kSnowLoadField = 53;
constexpr int kFillDensityCombo = 54;
constexpr int kDeadLoadField = 55;
constexpr int kImposedLoadField = 62;
constexpr int kPointDeadLoadField = 69;
constexpr int kPointDeadPosField = 76;
constexpr int kPointImposedLoadField = 83;
constexpr int kPointImposedPosField = 90;
constexpr int kFillDensityUnitCaption = 123;

constexpr int kCalculateButton = 242;
constexpr int kOpenEditorButton = 245;
constexpr int kOwnSectionCheck = 247;
constexpr int kElementPictureImage = 251;
constexpr int kSystemImage = 256;

constexpr int kMainToolBar = 271;
constexpr int kOpenProjectButton = 272;
constexpr int kSaveProjectButton = 273;
constexpr int kPrintReportButton = 274;
constexpr int kPreviewReportButton = 275;

constexpr int kNormDinOption = 316;
constexpr int kNormEnOption = 317;
constexpr int kShortReportOption = 323;
constexpr int kLongReportOption = 324;

constexpr int kResultScrollArea = 999;
