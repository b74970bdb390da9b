// The model's reads from the editor's form, and its writes back into it:
// the operations of the section model that take their values from the
// controls of the editor window.
#pragma once

// n = CrossSectionModel.LayerCount.

// The values of a new section: layers 17 / 20 / 26.5 mm, shares 100 %, no
// boards; the width 625 mm only while IsNewSection is 1.
void ResetCrossSectionModel();
// IsCrossLayer[1..n] from the cross-layer checks.
void ReadCrossLayerChecks();
// GlulamOption[2..n-1] from the glulam checks that exist.
void ReadGlulamOptions();
// MaterialIndex[1..n] from the material combos; layers above n get 0.
void ReadMaterialSelections();
// Gives every material combo the items its layer's glulam check calls for.
void FillMaterialCombos();
// The glulam names in the combos of the layers whose model lists them, the
// loaded glulam item selected: the combos of freshly built rows as the
// model has them.
void ShowGlulamItems();
// Thicknesses from the thickness fields, their total (also shown in the
// total-height text) and MaxLamellaCount.
void RecomputeLayerThicknesses();
// Board edges and the contact widths between adjacent layers (board-detail
// mode), written into the contact-joint fields.
void ComputeNetAndContactWidths();

// Parses the material table of the norm chosen in the editor: DIN when
// DinOption (6667) is on, else EC when EcOption (6668) is on, else the text
// of the previous parse again.
void LoadMaterialTable();
