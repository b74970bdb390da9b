// Numbers of the main window's controls: every control that the dispatch, the
// input steps, the project file, the language switch or the result panel reads
// or writes by name. Labels whose caption never changes keep their bare number
// in the layout. Per-column families are a base plus the column index (0 left
// cantilever, 1..5 spans, 6 right cantilever).
#pragma once

#include "common/window_numbers.h"

// Containers: the scroll area holds the tab panel, the system picture and the
// result bar; the toolbar lies across the top of the window.
constexpr int kResultScrollArea = 999;
constexpr int kInputTabPanel = 1;  // its state is the index of the tab in front
constexpr int kSystemImage = 256;  // shows the static system and the loads
constexpr int kMainToolBar = 271;

// Tab 0, the element.
constexpr int kElementModelCombo = 8;
constexpr int kElementHeightCombo = 9;
constexpr int kSurfaceCombo = 10;
constexpr int kProfileCombo = 11;
constexpr int kLayerVariantCombo = 12;
// The five lists of the element choice.
constexpr int kElementChoiceCombos[] = {kElementModelCombo, kElementHeightCombo, kSurfaceCombo, kProfileCombo,
                                        kLayerVariantCombo};
constexpr int kServiceClassCombo = 13;
constexpr int kFireClassCombo = 14;
constexpr int kVibrationCombo = 15;
constexpr int kPositionField = 109;
constexpr int kProjectNameField = 110;
constexpr int kOpenEditorButton = 245;
constexpr int kElementWebButton = 246;  // created disabled and never enabled
constexpr int kOwnSectionCheck = 247;
// Captions of the tab's inputs.
constexpr int kElementModelCaption = 201;
constexpr int kSurfaceCaption = 224;
constexpr int kLayerVariantCaption = 226;
constexpr int kProfileCaption = 225;
constexpr int kElementHeightCaption = 202;
constexpr int kServiceClassCaption = 146;
constexpr int kFireClassCaption = 227;
constexpr int kVibrationCaption = 228;
constexpr int kProjectNameCaption = 203;
constexpr int kPositionCaption = 204;

// Tab 1, the static system.
constexpr int kSpanCountCombo = 3;
constexpr int kLeftCantileverCheck = 17;
constexpr int kRightCantileverCheck = 18;
constexpr int kSpanLengthField = 46;  // + column
constexpr int kSpanCountCaption = 2;
constexpr int kSpanLengthCaption = 29;
constexpr int kSpanColumnCaption = 113;  // + column: the column's name over its field

// Tab 2, the line loads: snow (the DIN and EN inputs lie over each other),
// fill, dead and imposed loads with their duration class and psi factors.
constexpr int kSnowCheck = 19;
constexpr int kComputeSnowCheck = 20;
constexpr int kSnowZoneCombo = 16;
constexpr int kSnowLoadField = 53;
constexpr int kSnowLoadCaption = 120;
constexpr int kSnowLoadSubscript = 229;
constexpr int kSnowLoadUnitMark = 121;  // the superscript 2 of kN/m²
constexpr int kAltitudeField = 111;
constexpr int kAltitudeCaption = 147;
constexpr int kShapeCoefficientField = 112;
constexpr int kShapeCoefficientCaption = 231;
constexpr int kShapeCoefficientSubscript = 232;
constexpr int kSnowZoneCaption = 230;
constexpr int kComputeSnowCaption = 233;
constexpr int kComputeSnowSubscript = 234;
constexpr int kSnowDurationCaption = 318;
constexpr int kSnowDurationClassCombo = 319;
constexpr int kSnowPsiCombo = 320;
constexpr int kSnowPsiCaption = 321;
constexpr int kSnowPsiSubscript = 322;
constexpr int kFillCheck = 21;
constexpr int kFillDensityCombo = 54;
constexpr int kFillDensityUnitCaption = 123;
// The fill check as the window is built with it, and as an element without
// fill gets it back: place and size on the line-load tab, caption and
// tooltip (TextTables.Label rows). An element's fill keeps its place.
struct FillCheckLayout {
  int x;
  int y;
  int width;
  int height;
  int captionLabelRow;
  int tooltipLabelRow;
};
inline constexpr FillCheckLayout kStartFillCheck{838, 15, 92, 20, 54, 55};
constexpr int kDeadLoadField = 55;  // + column
constexpr int kUseCategoryCheck = 22;
constexpr int kUseCategoryCombo = 4;
constexpr int kPartitionNoneOption = 24;
constexpr int kPartitionLightOption = 25;
constexpr int kPartitionHeavyOption = 26;
constexpr int kPartitionCaption = 142;
constexpr int kPartitionLightUnitMark = 143;
constexpr int kPartitionHeavyUnitMark = 144;
constexpr int kImposedLoadField = 62;  // + column
constexpr int kDurationClassCombo = 5;
constexpr int kDurationClassCaption = 148;
constexpr int kPsiCombo = 7;
constexpr int kPsiCaption = 172;
constexpr int kPsiSubscript = 173;
constexpr int kLineLoadColumnCaption = 210;  // + column: the column's name over its fields
constexpr int kDeadLoadCaption = 125;
constexpr int kDeadLoadSubscript = 127;
constexpr int kImposedLoadCaption = 129;
constexpr int kCategoryLoadSubscript = 145;  // beside the use category's check

// Tab 3, the point loads; the duration class and psi pair in force are shown
// as texts.
constexpr int kPointDeadLoadField = 69;     // + column
constexpr int kPointDeadPosField = 76;      // + column
constexpr int kPointImposedLoadField = 83;  // + column
constexpr int kPointImposedPosField = 90;   // + column
constexpr int kDurationClassLabel = 150;
constexpr int kPsiLabel = 174;
constexpr int kPointLoadColumnCaption = 217;  // + column: the column's name over its fields
constexpr int kPointDeadLoadCaption = 132;
constexpr int kPointDeadLoadSubscript = 133;
constexpr int kPointDeadPosCaption = 134;
constexpr int kPointImposedLoadCaption = 137;
constexpr int kPointImposedPosCaption = 139;
constexpr int kDurationClassLabelCaption = 149;

// Help icons: question marks beside the inputs of the tabs; a left click
// opens the topic's help popup. The result bar's info images further down
// open help popups too.
constexpr int kServiceClassHelpIcon = 283;
constexpr int kFillHelpIcon = 284;
constexpr int kDeadLoadHelpIcon = 285;
constexpr int kFreeImposedLoadHelpIcon = 286;
constexpr int kUseCategoryHelpIcon = 287;
constexpr int kDurationClassHelpIcon = 288;
constexpr int kPsiHelpIcon = 289;
constexpr int kSnowHelpIcon = 290;
constexpr int kPointDeadLoadHelpIcon = 291;
constexpr int kPointDeadPosHelpIcon = 292;
constexpr int kPointImposedLoadHelpIcon = 293;
constexpr int kPointImposedPosHelpIcon = 294;
constexpr int kDurationClassLabelHelpIcon = 295;
constexpr int kPsiLabelHelpIcon = 296;
constexpr int kElementHeightHelpIcon = 302;
constexpr int kProfileHelpIcon = 304;
constexpr int kVibrationHelpIcon = 307;

// The result bar: a sunken frame with the banner over it, and seven rows,
// each a frame with captions, read-only fields and a pass and a fail mark on
// the same spot.
constexpr int kResultPanel = 37;
constexpr int kElementPictureImage = 251;
constexpr int kPositiveMomentPanel = 38;
constexpr int kNegativeMomentPanel = 39;
constexpr int kShearPanel = 40;
constexpr int kInstantDeflectionPanel = 41;
constexpr int kCreepDeflectionPanel = 42;
constexpr int kFinalDeflectionPanel = 43;
constexpr int kVibrationPanel = 44;
constexpr int kPositiveMomentUtilisationField = 97;
constexpr int kPositiveMomentField = 98;
constexpr int kNegativeMomentUtilisationField = 99;
constexpr int kNegativeMomentField = 100;
constexpr int kShearUtilisationField = 101;
constexpr int kShearForceField = 102;
constexpr int kInstantDeflectionField = 103;
constexpr int kInstantDeflectionRatioField = 104;
constexpr int kCreepDeflectionField = 105;
constexpr int kCreepDeflectionRatioField = 106;
constexpr int kFinalDeflectionField = 107;
constexpr int kFinalDeflectionRatioField = 108;
constexpr int kInstantDeflectionSpanLabel = 180;
constexpr int kCreepDeflectionSpanLabel = 188;
constexpr int kFinalDeflectionSpanLabel = 196;
constexpr int kDeflectionInfoImage[3] = {297, 298, 299};  // deflection checks 1 to 3
constexpr int kVibrationStatusLabel = 208;
constexpr int kVibrationPassMark = 269;
constexpr int kVibrationFailMark = 270;
constexpr int kVibrationInfoImage = 300;
// The captions of the rows lie in this range, among numbers of tab controls.
constexpr int kFirstResultCaptionLabel = 151;
constexpr int kLastResultCaptionLabel = 207;
// Subscripts that change with the language (the design moments) or with the
// verification format (the deflection rows: line 1, then the ratio line).
constexpr int kPositiveMomentSubscript = 156;
constexpr int kNegativeMomentSubscript = 159;
constexpr int kInstantDeflectionSubscript = 178;
constexpr int kInstantRatioSubscript = 183;
constexpr int kCreepDeflectionSubscript = 186;
constexpr int kCreepRatioSubscript = 191;
constexpr int kFinalDeflectionSubscript = 194;
constexpr int kFinalRatioSubscript = 199;
// Pass marks have the even and fail marks the odd numbers, except in the
// vibration row (269 pass, 270 fail).
constexpr int kFirstResultMarkerImage = 257;
constexpr int kLastResultMarkerImage = 270;
constexpr int kPositiveMomentPassMark = 258;
constexpr int kPositiveMomentFailMark = 257;
constexpr int kNegativeMomentPassMark = 260;
constexpr int kNegativeMomentFailMark = 259;
constexpr int kShearPassMark = 262;
constexpr int kShearFailMark = 261;
constexpr int kInstantDeflectionPassMark = 264;
constexpr int kInstantDeflectionFailMark = 263;
constexpr int kCreepDeflectionPassMark = 266;
constexpr int kCreepDeflectionFailMark = 265;
constexpr int kFinalDeflectionPassMark = 268;
constexpr int kFinalDeflectionFailMark = 267;
// What each row holds besides its frame and marks: the captions (letters,
// subscripts, "=", "/"), fields and info icon of its lines. A deflection
// row's span text and ratio line stand apart: they are shown only while the
// deflection gives a ratio worth showing.
inline constexpr int kPositiveMomentRowLines[] = {
    155, kPositiveMomentSubscript, 157, kPositiveMomentField,             // +M_d = value
    151, 152, 153, 154, kPositiveMomentUtilisationField};                // eta_M,max = utilisation
inline constexpr int kNegativeMomentRowLines[] = {
    158, kNegativeMomentSubscript, 160, kNegativeMomentField,             // -M_d = value
    161, 162, 163, 164, kNegativeMomentUtilisationField};                // eta_M,min = utilisation
inline constexpr int kShearRowLines[] = {
    165, 166, 167, kShearForceField,                                     // V_d = value
    168, 169, 171, kShearUtilisationField};                              // eta_Q = utilisation
inline constexpr int kInstantDeflectionRowLine[] = {
    177, kInstantDeflectionSubscript, 179, kInstantDeflectionField, kDeflectionInfoImage[0]};
inline constexpr int kInstantDeflectionRowRatio[] = {
    kInstantDeflectionSpanLabel, 182, kInstantRatioSubscript, 184, 181, 205, kInstantDeflectionRatioField};
inline constexpr int kCreepDeflectionRowLine[] = {
    185, kCreepDeflectionSubscript, 187, kCreepDeflectionField, kDeflectionInfoImage[1]};
inline constexpr int kCreepDeflectionRowRatio[] = {
    kCreepDeflectionSpanLabel, 190, kCreepRatioSubscript, 192, 189, 206, kCreepDeflectionRatioField};
inline constexpr int kFinalDeflectionRowLine[] = {
    193, kFinalDeflectionSubscript, 195, kFinalDeflectionField, kDeflectionInfoImage[2]};
inline constexpr int kFinalDeflectionRowRatio[] = {
    kFinalDeflectionSpanLabel, 198, kFinalRatioSubscript, 200, 197, 207, kFinalDeflectionRatioField};
inline constexpr int kVibrationRowLine[] = {kVibrationStatusLabel, kVibrationInfoImage};

// Toolbar buttons, left to right.
constexpr int kOpenProjectButton = 272;
constexpr int kSaveProjectButton = 273;
constexpr int kPrintReportButton = 274;
constexpr int kPreviewReportButton = 275;
constexpr int kLanguageButton[4] = {277, 278, 279, 280};  // German, French, Italian, English
constexpr int kAboutButton = 276;

// Controls on the toolbar strip, right of the buttons.
constexpr int kShortReportOption = 323;
constexpr int kLongReportOption = 324;
constexpr int kNormLabel = 315;
constexpr int kNormDinOption = 316;
constexpr int kNormEnOption = 317;
constexpr int kCalculateButton = 242;
constexpr int kGraphicsCheck = 23;
constexpr int kLogoTileImage[4] = {252, 253, 254, 255};
