#include "report/long_report_strengths.h"

#include "section/analysis/cross_section_properties.h"

namespace {

// Whether the heights and moduli the last analysis left are those `column`
// stored, in its own part order or (mirrored) in the other.
bool SamePartValues(int column, bool mirrored) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  for (int part = 1; part <= p.PartCount; ++part) {
    const int stored = mirrored ? p.PartCount + 1 - part : part;
    if (p.CurrentPartHeight[part] != p.PartHeight[column][stored]) return false;
    if (p.CurrentPartModulus[part] != p.PartModulus[column][stored]) return false;
  }
  return true;
}

// The strengths run from the top of the section as entered. Parts that read
// the same either way give the same strengths in both orders.
bool StrengthsFromTop(int column, bool tabledFromTop) {
  const bool columnTurned = CrossSectionProperties.FlippedByColumn[column] == 1;
  if (SamePartValues(column, false)) return columnTurned;
  if (SamePartValues(column, true)) return !columnTurned;
  return tabledFromTop;
}

int Counted(int number, int count, bool fromTop) { return fromTop ? count + 1 - number : number; }

}  // namespace

int StrengthPart(int column, int part, bool tabledFromTop) {
  return Counted(part, CrossSectionProperties.PartCount, StrengthsFromTop(column, tabledFromTop));
}

int StrengthCrossLayer(int column, int crossLayer, bool tabledFromTop) {
  return Counted(crossLayer, CrossSectionProperties.CrossLayerCount, StrengthsFromTop(column, tabledFromTop));
}
