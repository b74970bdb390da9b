// Refresh rules of the cross-section editor: which fields are enabled,
// shown and rewritten as the layer count, the board-detail mode, the cross
// layers and the detail blocks change, and the rule that a section has at
// most two cross layers, never neighbours. They read the controls and the
// model only; the rules that shape a section itself are the section's own
// (section/analysis/section_from_record.h), and these apply them to the form.
#pragma once

// Materials, thicknesses, board and joint, net-width and contact fields of
// every row after a rebuild or a change of the board-detail mode.
void RefreshLayerFields();
// The board, joint and net-width fields of a layer whose cross-layer check
// changed; the layer's share and cross-board width go back to 100 % and
// 62 mm when it is no cross layer, or when they are 0.
void RefreshBoardWidthFields(int layer);
// The same in the form alone.
void ShowBoardWidthFields(int layer);
// Neighbour locks, the two-cross-layer limit and the share and cross-board
// fields for one layer's cross-layer check.
void ApplyCrossLayerRules(int layer);
// The block-joint options by the cross layers: none beside an inner cross
// layer (off and locked), "keine Blockfuge" when no option is left on.
void ApplyBlockJointRule();
// The bottom finger-joint check by layer 1's material: off and locked
// where the section allows no bottom finger joint, and so the model's.
void ApplyFingerJointBottomRule();
// The same in the form alone.
void ShowFingerJointBottomRule();
// Which "BSSH" checks may be used, by layer kind and thickness.
void UpdateGlulamOptions();
// The top cross-layer block and the acoustic bottom block, by their checks
// and the board-detail mode.
void ShowTopCrossLayerBlock();
void ShowAcousticBottomBlock();
// Absorber, dimension-line and cross-board fields by the board-detail mode.
void UpdateAbsorberFields();
