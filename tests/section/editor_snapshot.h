// What a failed open must leave unchanged: the editor's controls and the
// cross-section model, captured for comparison.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "section/model/cross_section_model.h"

namespace section_test {

// Every control 5000..9100 of the editor window that exists, as number, text,
// state and enabled flag.
std::vector<std::string> EditorControlSnapshot();

// Every control of the editor window that exists as the user meets it:
// number, text, state, enabled and shown flags, and a combo's items.
std::vector<std::string> EditorFormSnapshot();

// The model fields a cross-section file or record can reach.
inline auto ModelFields(const CrossSectionModelRecord& m) {
  return std::tie(m.LayerCount, m.ElementWidth, m.ExtraDeadLoad, m.BoardDetailMode, m.FingerJointBottom,
                  m.FingerJointTop, m.FillKind, m.FillArea, m.TotalThickness, m.MaxLamellaCount, m.GlulamLayer,
                  m.CrossLayerMarkCount, m.CrossLayerMarks, m.FirstBearingLayer, m.AcousticScaled, m.IsCrossLayer,
                  m.MaterialIndex, m.ThicknessText, m.Thickness, m.CrossLayerShare, m.BoardWidth, m.NetWidth,
                  m.LayerValueA, m.ContactJointWidth, m.LayerValueB, m.CrossBoardWidth, m.UnitShear, m.UnitMoment,
                  m.MaterialDivisor, m.LoadedGlulamItem, m.RestoreGlulamItem);
}

}  // namespace section_test
