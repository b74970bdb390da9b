// Snow (computed after DIN from zone, altitude and shape coefficient, or
// typed under EN with its class and psi pair) and the fill density choices.
#pragma once

#include <cstdint>

// Which kind of fill the density combo was last filled for, and whether a
// previous density was kept: 0 loose fill, default; 1 loose fill, kept;
// 10 insulation, default; 11 insulation, kept.
inline std::int32_t FillDensityMemo = 0;

// Enables, fills and clears the snow inputs of the norm in force by
// SnowCheck, putting back the items kept in LoadInput. Under EN with snow it
// also puts the class and psi pair of the items it selects into LoadInput,
// so the record never keeps a choice the combos no longer show.
void ApplySnowInputs();
// Switches SnowLoadField between typed and computed by ComputeSnowCheck.
void ApplySnowComputeMode();
// Writes the DIN snow load into SnowLoadField; nothing unless DIN and
// ComputeSnowCheck are both set and a zone is selected.
void ComputeSnowLoad();
// Refills FillDensityCombo for CrossSectionModel.FillKind while the fill
// check is stored as ticked; keeps a density the user chose for the same
// kind of fill.
void FillDensityChoices();

// The DIN snow class by the altitude field, read in whole metres (an empty
// text is 0 m): up to 1000 m class 2 with psi 0.5 / 0.0 and the text of
// message row shortRow, above class 3 with 0.7 / 0.2 and the text of row
// mediumRow.
void ApplySnowClassByAltitude(int shortRow, int mediumRow);
// The EN snow choices: item 0 or 1 of SnowDurationClassCombo (class 2 or 3
// with message row 10 or 11), of SnowPsiCombo (0.5 / 0.0 or 0.7 / 0.2).
// Any other item changes nothing.
void ApplySnowDurationItem(int item);
void ApplySnowPsiItem(int item);
