// The load fields of the main window as line loads of one element strip.
// The calculation's reader and the load drawing convert with the same steps.
#pragma once

// An area load typed in kN/m² as the line load on one element strip:
// q·b/100 with the element width b in cm, kN/m (= N/mm).
float StripLineLoad(int control);
// A point load typed in kN, in N.
float PointLoadNewtons(int control);
// The density in FillDensityCombo (kg/m³) and the fill load of the section's
// fill area, A·9.81·ρ/1000 in kN/m, into LoadInput.
void ReadFillLoad();

// Reads the fill density and fill load, the dead loads, the permanent and
// imposed point loads with their positions of every column, the snow load
// and the imposed loads of columns 0..5 into LoadInput. The right
// cantilever's imposed load keeps the value the load drawing read.
void ReadLoadFields();
