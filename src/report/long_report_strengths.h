// Where the long report finds the strengths of a part or a cross layer.
// The analysis keeps one set of strengths, in the order of the column it
// analysed last: turned over, it turns the layers back but leaves the
// per-part values upside down. A slot of the other orientation reads them
// mirrored. Where the analysis's part values match the slot's in neither
// order, the caller's own numbering stands (`tabledFromTop`: it counts from
// the top of the section as entered).
#pragma once

// Index in PartBendingStrength .. PartShearStrength of part `part` of the
// section as entered (1 at the bottom), for the slot of `column`.
int StrengthPart(int column, int part, bool tabledFromTop);
// Index in RollingShearStrength of cross layer `crossLayer` of the section
// as entered (1 the lower one), for the slot of `column`.
int StrengthCrossLayer(int column, int crossLayer, bool tabledFromTop);
