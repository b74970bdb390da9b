#include "report/long_report_slots.h"

#include "analysis/beam_model.h"
#include "input/design_input.h"
#include "platform/text.h"
#include "report/long_report_layer_table.h"
#include "report/long_report_lines.h"
#include "report/long_report_several_parts.h"
#include "report/long_report_stiffness.h"
#include "report/long_report_whole_section.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/material_table.h"

namespace {

constexpr int kLastElementColumn = 6;

std::string SlotHeading(int column) {
  if (column == 0) return MessageText(1016);
  if (column == kLastElementColumn) return MessageText(1017);
  if (column < kLastElementColumn) return std::to_string(column) + ". " + MessageText(1018);
  return std::to_string(column - kLastElementColumn) + ". " + MessageText(1037);
}

// The column of the last span's vibration slot.
int LastVibrationColumn() { return platform::NearestInt(StaticSystem.SpanCount + 6.0); }

}  // namespace

std::array<float, 5> SlotHeadSteps(int partCount, int flipped) {
  const bool turnedNote = partCount > 1 && flipped != 0;
  return {2, turnedNote ? 1.5f : 0, 2, 1.5f, 2};
}

bool PrintsSpanSlot(int column) { return BeamModel.ReportLengthActual[column] >= kShortestPrintedSlot; }

std::vector<float> FirstSlotHeadSteps() {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  for (int column = 0; column <= ReportState.SpanSlotCount && IsSpanColumn(column); ++column) {
    if (!PrintsSpanSlot(column)) continue;
    const std::array<float, 5> steps = SlotHeadSteps(p.PartCount, p.FlippedByColumn[column]);
    return {steps.begin(), steps.end()};
  }
  return {};
}

void DrawSlotHead(const std::string& heading, int partCount, int flipped, int column) {
  const std::array<float, 5> steps = SlotHeadSteps(partCount, flipped);
  // The check after the head would otherwise leave it alone at the foot of
  // the page and its body to the next.
  LongReportPageBreakBefore({steps[0], steps[1], steps[2], steps[3], steps[4]});
  ReportState.ColumnHeadingText = heading;
  DrawReportText(ReportState.Fonts.Heading, 2.0, ReportState.CursorY, ReportState.ColumnHeadingText);
  AdvanceLines(steps[0]);
  const platform::FontHandle normal = ReportState.Fonts.Normal;
  if (partCount > 1 && flipped == 0) {
    DrawReportText(normal, 4.5, ReportState.CursorY, MessageText(1023));
  } else if (partCount > 1) {
    DrawReportText(normal, 4.5, ReportState.CursorY, MessageText(1021));
    AdvanceLines(steps[1]);
    DrawReportText(4.5, ReportState.CursorY, MessageText(1022));
  }
  AdvanceLines(steps[2]);
  DrawReportText(normal, 4.5, ReportState.CursorY,
                 MessageText(1019) + ": " + std::to_string(BeamModel.ReportLengthActual[column]) + " mm");
  AdvanceLines(steps[3]);
  DrawReportText(4.5, ReportState.CursorY,
                 MessageText(1020) + ": " + std::to_string(BeamModel.ReportLengthDesign[column]) + " mm");
  AdvanceLines(steps[4]);
  LongReportPageBreak();
}

bool EndStiffnessBlock(int column) {
  const int last = LastVibrationColumn();
  if (column <= kLastElementColumn) {
    LongReportPageBreak();
    return true;
  }
  if (column < last) LongReportPageBreak();
  else if (column == last) LongReportFooter(794, 795);
  return false;
}

void EndSpanSlot() {
  if (ReportState.SpanSlotCount == 11) LongReportPageBreak();
  else if (ReportState.SpanSlotCount == 6) LongReportFooter(664, 665);
}

void DrawSpanSlots() {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  for (int column = 0; column <= ReportState.SpanSlotCount; ++column) {
    if (!IsSpanColumn(column)) break;
    if (!PrintsSpanSlot(column)) continue;
    DrawSlotHead(SlotHeading(column), p.PartCount, p.FlippedByColumn[column], column);
    if (p.PartCount > 1) DrawSeveralPartSlot(column);
    else if (p.PartCount == 1) DrawWholeSectionSlot(column);
  }
}

void DrawLongReport() {
  DrawLayerTable();
  DrawSpanSlots();
  if (CrossSectionProperties.Layer1Material == kAcousticBoardItem) DrawStiffnessDerivation();
  // The last page's footer: drawn by the last slot as a rule; when no slot
  // drew it (no slot printed, or the vibration slot of the last span is
  // absent) the page would otherwise go without one.
  LongReportFooter(664, 665);
}
