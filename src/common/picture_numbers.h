// Numbers of the program's pictures. Work pictures are created empty at
// start-up; the others are decoded from data built into the program.
#pragma once

constexpr int kSystemSketchImage = 248;  // static system and loads
constexpr int kSystemSketchWidth = 976;
constexpr int kSystemSketchHeight = 336;
constexpr int kElementBannerImage = 314;  // element banner, 976 x 76
constexpr int kDiagramCanvas = 249;       // analysis diagrams
constexpr int kDiagramCanvasWidth = 976;
constexpr int kDiagramCanvasHeight = 396;
constexpr int kHelpCanvas = 950;          // the open help popup's text, drawn for each popup

constexpr int kCalculateIcon = 309;
constexpr int kCalculateDoneIcon = 310;
constexpr int kCalculateFailedIcon = 311;
constexpr int kFailMarkIcon = 5;
constexpr int kPassMarkIcon = 6;
constexpr int kLogoBanner[4] = {7, 700, 701, 702};  // German, French, Italian, language-neutral
constexpr int kLogoTile[4] = {31, 32, 33, 34};
constexpr int kPreviewIcon[6] = {35, 36, 37, 38, 39, 40};  // printer, close, back, forward, zoom in, zoom out
constexpr int kInfoIcon = 41;
constexpr int kDiskIcon = 42;
constexpr int kQuestionIcon = 44;
constexpr int kFlagIcon[4] = {45, 46, 47, 48};
constexpr int kElementInfoIcon = 50;
// The toolbar's pictures for opening, printing and the print preview.
constexpr int kOpenPicture = 51;
constexpr int kPrintPicture = 52;
constexpr int kPreviewPicture = 53;
constexpr int kReportLogo[4] = {30, 300, 301, 302};  // German, French, Italian, language-neutral
constexpr int kBlankPicture = 312;
constexpr int kFirePictogram = 313;
