// Window and control numbers of the cross-section editor's form: the editor
// builds and reads the form by them, the picture finds the form's window and
// the fields of the blocks it draws by them. They stand with the model so
// that the picture, below the editor, reaches them too. The editor is window
// 11. Per-layer controls are numbered base + layer i (1..8, from the
// bottom).
#pragma once

#include "common/window_numbers.h"

// Buttons (window 11 only).
constexpr int kNewButton = 222;
constexpr int kOpenButton = 444;
constexpr int kSaveButton = 666;
constexpr int kApplyButton = 1234;
constexpr int kCloseEditorButton = 1111;

// Side controls.
constexpr int kDinOption = 6667;
constexpr int kEcOption = 6668;
constexpr int kFingerJointBottomCheck = 8043;
constexpr int kFingerJointTopCheck = 8044;

// Header block.
constexpr int kLayerCountCombo = 6002;
constexpr int kBoardDetailCheck = 6004;
constexpr int kElementWidthField = 6007;
constexpr int kExtraDeadLoadField = 6009;
constexpr int kFillKindCombo = 7004;
constexpr int kAutoFillAreaCheck = 7006;
constexpr int kFillAreaField = 7007;

// Layer rows: base + i. Row 0 of the cross-layer, thickness, share and
// board bases belongs to the detail blocks (5010 top check, 5030 "d", 5050
// "f", 5060 "QL", 7040/9040 the bottom block's cross boards).
constexpr int kLayerLabel = 5000;
constexpr int kCrossLayerCheck = 5010;
constexpr int kMaterialCombo = 5020;
constexpr int kThicknessField = 5030;
constexpr int kCrossLayerShareField = 5040;
constexpr int kNetWidthField = 5180;
constexpr int kBlockJointOption = 5190;  // 5190 "keine Blockfuge", 5190+i the joint above layer i
constexpr int kContactJointField = 5200;
constexpr int kGlulamOption = 5290;  // 5291 "kein BSSH", 5290+i the check of inner layer i
constexpr int kCrossBoardWidthField = 7040;
constexpr int kCrossBoardCheck = 9040;
// Board widths b1..b6 (j = 0..5) and joint widths f1..f7 (j = 6..12).
constexpr int BoardWidthField(int layer, int j) { return 5050 + layer + 10 * j; }

// Detail blocks.
constexpr int kTopCrossLayerCheck = 5010;
constexpr int kTopCrossBoardCheck = 9049;
constexpr int kTopCrossBoardWidthField = 7049;
constexpr int kAcousticBottomCheck = 6010;
constexpr int kTopThicknessField = 5030;         // "d = "
constexpr int kBottomThicknessLowField = 6030;   // "du = "
constexpr int kBottomThicknessHighField = 6040;  // "do = "

// Absorber and dimension lines, total height.
// Offset, share and width fields of the two detail blocks, and the slots
// check of the acoustic block.
constexpr int kTopBlockOffsetField = 5050;
constexpr int kTopBlockShareField = 5060;
constexpr int kTopBlockWidthField = 5110;
constexpr int kBottomBlockOffsetField = 6050;
constexpr int kBottomBlockShareField = 6060;
constexpr int kBottomBlockWidthField = 6110;
constexpr int kBottomSlotsCheck = 6070;
// Cross-board rows of the two detail blocks.
constexpr int kBottomBlockRow = 0;
constexpr int kTopBlockRow = 9;

constexpr int kAbsorberField = 7052;
constexpr int kDimensionLineFieldA = 7054;
constexpr int kDimensionLineFieldB = 7055;
constexpr int kTotalThicknessText = 5401;

// Fonts loaded at start-up: the editor's small and tiny font, and the font of
// the captions that have no font of their own in the form.
constexpr int kEditorSmallFont = 1240;
constexpr int kEditorTinyFont = 1241;
constexpr int kEditorCaptionFont = 1242;

// Width of the editor's right-aligned number texts.
constexpr int kNumberWidth = 14;
