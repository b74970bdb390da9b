#include "report/long_report_stiffness.h"

#include <string>

#include "analysis/beam_model.h"
#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "report/long_report_lines.h"
#include "report/long_report_part_blocks.h"
#include "report/long_report_slots.h"
#include "report/long_report_whole_section.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "section/analysis/cross_section_properties.h"

namespace {


std::string ServiceabilityHeading(int column) {
  if (column == 0) return MessageText(1090);
  if (column == 6) return MessageText(1091);
  if (column < 6) return std::to_string(column) + ". " + MessageText(1092);
  return std::to_string(column - 6) + ". " + MessageText(1037);
}

void DrawHeading(int partCount) {
  DrawReportText(ReportState.Fonts.Heading, 2.0, ReportState.CursorY, MessageText(1089));
  AdvanceLines(1.5);
  if (partCount > 1) {
    DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, MessageText(1011));
    AdvanceLines(2);
    DrawReportText(4.5, ReportState.CursorY, Numbered(1009, partCount));
    AdvanceLines(1.5);
    DrawReportText(4.5, ReportState.CursorY, Numbered(1010, CrossSectionFirstPass.CrossLayerCount));
    AdvanceLines(2);
  }
}

void DrawSlot(const PartTables& tables, int column) {
  DrawSlotHead(ServiceabilityHeading(column), tables.partCount, tables.flipped[column], column);
  if (tables.partCount > 1) {
    DrawPartGeometryBlock(tables, column);
    DrawPartGammaBlock(tables, column);
    DrawPartCentroidBlock(tables, column);
    DrawStiffnessLines(CrossSectionFirstPass.EffectiveStiffnessByColumn[column], true);
    LongReportPageBreak();
  } else if (tables.partCount == 1) {
    DrawWholeSectionLines(WholeSectionValuesOf(CrossSectionFirstPass, column), true);
    LongReportPageBreak();
  }
}

}  // namespace

void DrawStiffnessDerivation() {
  const PartTables tables = FirstPassTables();
  DrawHeading(tables.partCount);
  ReportState.SpanSlotCount = platform::GetState(kMainWindow, kVibrationCombo) == 1 ? 11 : 6;
  for (int column = 0; column <= ReportState.SpanSlotCount; ++column) {
    if (BeamModel.ReportLengthActual[column] < kShortestPrintedSlot) continue;
    DrawSlot(tables, column);
  }
}
