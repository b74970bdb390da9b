#include "report/long_report_stiffness.h"

#include <array>
#include <string>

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

// The line steps the heading advances in turn: after its title, then after
// the note and each count line of a section of several parts (0 without).
std::array<float, 4> HeadingSteps(int partCount) {
  if (partCount > 1) return {1.5f, 2, 1.5f, 2};
  return {1.5f, 0, 0, 0};
}

void DrawHeading(int partCount) {
  const std::array<float, 4> steps = HeadingSteps(partCount);
  DrawReportText(ReportState.Fonts.Heading, 2.0, ReportState.CursorY, MessageText(1089));
  AdvanceLines(steps[0]);
  if (partCount > 1) {
    DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, MessageText(1011));
    AdvanceLines(steps[1]);
    DrawReportText(4.5, ReportState.CursorY, Numbered(1009, partCount));
    AdvanceLines(steps[2]);
    DrawReportText(4.5, ReportState.CursorY, Numbered(1010, CrossSectionFirstPass.CrossLayerCount));
    AdvanceLines(steps[3]);
  }
}

// The heading stays with the head of the first slot: were the two to reach
// the break line, that head would start the next page and leave the heading
// alone at the foot of this one.
void KeepHeadingWithFirstSlot(const PartTables& tables) {
  const std::array<float, 4> heading = HeadingSteps(tables.partCount);
  std::array<float, 5> head{};
  for (int column = 0; column <= ReportState.SpanSlotCount; ++column) {
    if (!PrintsSpanSlot(column)) continue;
    head = SlotHeadSteps(tables.partCount, tables.flipped[column]);
    break;
  }
  LongReportPageBreakBefore(
      {heading[0], heading[1], heading[2], heading[3], head[0], head[1], head[2], head[3], head[4]});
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
  ReportState.SpanSlotCount = platform::GetState(kMainWindow, kVibrationCombo) == 1 ? 11 : 6;
  KeepHeadingWithFirstSlot(tables);
  DrawHeading(tables.partCount);
  for (int column = 0; column <= ReportState.SpanSlotCount; ++column)
    if (PrintsSpanSlot(column)) DrawSlot(tables, column);
}
