// A stored cross-section (a .vdq file or a catalogue record) made into the
// model and the form values the analysis takes, on records alone. The
// editor's refresh rules that shape a loaded section are kept here as data
// rules, and the editor applies the same ones to its form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "section/analysis/section_form_input.h"
#include "section/model/cross_section_model.h"
#include "section/model/cross_section_record.h"

// The form values the section picture draws from beside the model: the
// checks it colours and marks by, the item of layer 1, the name of the
// glulam layer's material, and the detail blocks' field texts.
struct SectionPictureInput {
  std::uint8_t BoardDetail = 0;
  std::array<std::uint8_t, 10> CrossLayerCheck{};  // [0] the top block's check, [i] layer i
  std::array<std::uint8_t, 10> CrossBoardCheck{};  // cross-board rows 0..9
  std::array<std::uint8_t, 10> BlockJointCheck{};  // [i] the joint above layer i
  std::int32_t Layer1Item = 0;
  std::string GlulamMaterialText;
  std::uint8_t AcousticBottomCheck = 0;
  std::uint8_t BottomSlotsCheck = 0;
  std::string TopThickness, TopOffset, TopWidth, TopShare;
  std::string BottomThicknessLow, BottomThicknessHigh, BottomOffset, BottomWidth, BottomShare;
};

// The loaded section: the model the record made, the form values and the
// detail blocks in use.
struct SectionFromRecord {
  CrossSectionModelRecord Model;
  SectionFormInput Form;
  SectionPictureInput Picture;
  std::int32_t TopBlockInUse = 0;
  std::int32_t BottomBlockInUse = 0;
};

// The record's section in the model: the model first takes the values of a
// new section (what the record does not set stays as a new section has it),
// then the record's fields pass through the editor's rules. The model made
// becomes CrossSectionModel and stays in the result as it was made. The
// material table is parsed for the norm (DIN, else EC). Nothing, with the
// model as it was, when the record has more than two cross layers.
std::optional<SectionFromRecord> LoadSectionFromRecord(const CrossSectionRecord& record, RecordSource source,
                                                      bool din, bool ec);

// --- The rules, each owned here; the editor applies them to its form. ---

// The unit loads and factors the analysis works with; a stored section's
// own are replaced by them.
void SetAnalysisUnitValues(CrossSectionModelRecord& m);

// The model's values of a new section: layers 17 / 20 / 26.5 mm, shares
// 100 %, no boards, no glulam; width 625 mm and the unit loads while
// IsNewSection is 1.
void ResetSectionModelValues(CrossSectionModelRecord& m);

// Whether board field j (0..5 boards b1..b6, 6..12 joints f1..f7) of a layer
// stays in use: a cross layer keeps only b1, f1 and f7.
bool BoardFieldKept(bool crossLayer, int j);

// Block-joint states 0..n-1 of a section whose cross layers are given: no
// block joint beside an inner cross layer, "keine Blockfuge" (state 0) on
// when no state is left on.
std::array<std::uint8_t, 10> BlockJointsBesideCrossLayers(std::array<std::uint8_t, 10> states,
                                                          const std::array<std::uint8_t, 10>& crossLayer, int n);

// The acoustic board as layer 1 has no bottom finger joint.
bool FingerJointBottomAllowed(int layer1Material);

// The text a field shows of a stored number, and the number read back from
// it: what the form rounds, the model gets rounded alike.
float AsShown(double value, int decimals);

// The fill area in m² from the fill inputs: an automatic area gives 0;
// otherwise the area in cm² as the field shows it with two decimals. The
// area is a double: a typed area keeps digits a float would lose.
float FillAreaOfInputs(std::uint8_t fillKind, bool automatic, double areaCm2);

// Whole lamellas of 26.5 mm in the largest group of longitudinal layers
// between the cross layers, or the standard top height of the top layer (or
// of the top two) that the report names instead.
std::int32_t MaxLamellaCountOf(const CrossSectionModelRecord& m, const std::array<std::uint8_t, 10>& crossLayer);

// The two dimension lines' layer numbers as the form shows them.
std::array<std::int32_t, 2> DimensionLineNumbers(const CrossSectionRecord& record);
// The layer a dimension-line number names in a section of n layers, 0 for
// none outside 1..n.
std::int32_t DimensionLineLayer(long layer, int n);

// Each digit 1..n at most once, no 0, no digit above n, at most n digits.
bool ValidAbsorberText(const std::string& text, long n);

// The items a material combo of layer i lists in a section of n layers: the
// material table's grades, the acoustic board in layer 1 of three or more
// layers, and the glulam names over the first three while the layer's glulam
// check is on.
std::string MaterialItemText(int layer, int n, bool glulamListed, int item);
// The item a layer's combo selects when its glulam check goes on.
inline constexpr int kGlulamItemOnSwitch = 2;  // "BSSH 1320"
