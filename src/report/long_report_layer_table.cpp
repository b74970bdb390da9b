#include "report/long_report_layer_table.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "input/element_loading.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/text.h"
#include "report/formula_line.h"
#include "report/page_room.h"
#include "report/long_report_lines.h"
#include "report/long_report_slots.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "report/result_rows.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/section_resistances.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"
#include "section/picture/cross_section_drawing.h"

using platform::FormatFixed;

namespace {

// x of the values in the table's columns (cm).
constexpr double kLayerX = 4.5;
constexpr double kGradeX = 5.5;
constexpr double kDirectionX = 7.4;
constexpr double kShareX = 9.0;
constexpr double kThicknessX = 12.0;
constexpr double kNetWidthX = 15.0;
constexpr double kJointX = 18.0;
constexpr int kLengthwiseRow = 999;
constexpr int kCrossRow = 1000;

void DrawPictureAndHeads() {
  AdvanceLines(1);
  DrawReportPicture(CrossSectionDrawing.SectionImageHandle, 2.0, ReportState.CursorY, 17.0, 5.852);
  ReportState.CursorY += 5.9f;
  platform::SetDrawColor(0, 0, 0);
  const ReportFontsRecord& f = ReportState.Fonts;
  DrawReportText(f.Heading, 2.0, ReportState.CursorY, MessageText(996));
  AdvanceLines(2);
  const double y = ReportState.CursorY;
  DrawReportText(f.Normal, 4.5, y, MessageText(997));
  DrawReportText(5.5, y, MessageText(1002));
  DrawReportText(7.2, y, MessageText(998));
  DrawReportText(8.5, y, MessageText(1001));
  DrawReportText(11.0, y, MessageText(1003));
  DrawReportText(14.0, y, MessageText(1004));
  DrawReportText(17.0, y, MessageText(1005));
  DrawReportRule(4.4, y + 0.5, 15.1);
  AdvanceLines(2);
}

// A block's row: "X" as the layer, no grade.
void DrawBlockRow(int directionRow, const std::string& share, double thickness, double width) {
  const double y = ReportState.CursorY;
  ReportState.LayerDirectionText = MessageText(directionRow);
  ReportState.LayerShareText = share;
  DrawReportText(ReportState.Fonts.Normal, kLayerX, y, "X");
  DrawReportText(kDirectionX, y, ReportState.LayerDirectionText);
  if (!share.empty()) DrawReportText(kShareX, y, ReportState.LayerShareText);
  DrawReportText(kThicknessX, y, FormatFixed(thickness, 1));
  DrawReportText(kNetWidthX, y, FormatFixed(width, 0));
}

std::string GradeText(int layer) {
  if (CrossSectionModel.GlulamOption[layer] == 1) {
    ReportState.GlulamLayer = layer;
    ReportState.GlulamKind = CrossSectionProperties.LayerKindCode[layer];
    return "BSSH *)";
  }
  const int material = CrossSectionModel.MaterialIndex[layer] + 1;
  if (material < 0 || material >= int(MaterialTable.Text.size())) return {};
  return MaterialTable.Text[material][kGradeName];
}

void DrawLayerRows() {
  const TopBlockInput& top = CrossSectionProperties.TopBlock;
  if (top.Check == 1) {
    DrawBlockRow(kCrossRow, FormatFixed(top.Share, 0), top.Thickness, top.Width);
    AdvanceLines(2);
  }
  for (int i = CrossSectionModel.LayerCount; i >= 1; --i) {
    const bool cross = CrossSectionModel.IsCrossLayer[i] == 1;
    const double y = ReportState.CursorY;
    ReportState.LayerDirectionText = MessageText(cross ? kCrossRow : kLengthwiseRow);
    ReportState.LayerShareText = cross ? std::to_string(CrossSectionModel.CrossLayerShare[i]) : std::string();
    DrawReportText(ReportState.Fonts.Normal, kLayerX, y, std::to_string(i));
    DrawReportText(kGradeX, y, GradeText(i));
    DrawReportText(kDirectionX, y, ReportState.LayerDirectionText);
    if (cross) DrawReportText(kShareX, y, ReportState.LayerShareText);
    DrawReportText(kThicknessX, y, FormatFixed(CrossSectionModel.Thickness[i], 1));
    DrawReportText(kNetWidthX, y, FormatFixed(CrossSectionModel.NetWidth[i], 0));
    AdvanceLines(1);
    if (i > 1) {
      DrawReportText(kJointX, ReportState.CursorY, FormatFixed(CrossSectionModel.ContactJointWidth[i], 0));
      AdvanceLines(1);
    }
  }
  const BottomBlockInput& bottom = CrossSectionProperties.BottomBlock;
  if (bottom.Check == 1) {
    AdvanceLines(1);
    DrawBlockRow(kCrossRow, FormatFixed(bottom.Share, 0), bottom.UpperThickness, bottom.Width);
    AdvanceLines(2);
    DrawBlockRow(kLengthwiseRow, {}, bottom.LowerThickness,
                 bottom.Width * CrossSectionProperties.BottomBlockWidthFactor);
    AdvanceLines(1);
  }
  AdvanceLines(2);
}

// Two note lines at 4.5, 1.5 line steps each, then 2 more.
void DrawTwoLineNote(int firstRow) {
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, MessageText(firstRow));
  AdvanceLines(1.5);
  DrawReportText(4.5, ReportState.CursorY, MessageText(firstRow + 1));
  AdvanceLines(1.5);
  AdvanceLines(2);
}

void DrawLayerNotes() {
  if (ReportState.GlulamLayer > 0) {
    DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY,
                   "*) " + MessageText(1082) + " " + std::to_string(ReportState.GlulamLayer) + " " +
                       MessageText(1083));
    AdvanceLines(1.5);
    const std::string material = GlulamItemName(ReportState.GlulamKind);
    if (ReportState.GlulamKind == 0 || ReportState.GlulamKind == 1)
      DrawReportText(4.5, ReportState.CursorY, material + ": L > 640 mm, B < 0,15*L, B < 125 mm, max. d = 26.5 mm");
    else if (ReportState.GlulamKind == 2)
      DrawReportText(4.5, ReportState.CursorY, material + ": L > 1280 mm, B < 0,10*L, B < 125 mm, max. d = 26.5 mm");
    AdvanceLines(2);
  }
  if (CrossSectionEditorLayout.TopBlockShown == 1 || CrossSectionEditorLayout.BottomBlockShown == 1)
    DrawTwoLineNote(1084);
  if (CrossSectionProperties.Layer1Material == kAcousticBoardItem) DrawTwoLineNote(1087);
  LongReportPageBreak();
}

// A weight line: its label at 4.5 cm, "g = ... kg/m" at 16.0 cm. A fire
// design names the residual section's weight, and adds the weight the design
// carries and the extra dead load within it.
constexpr double kWeightValueX = 16.0;
constexpr int kResidualWeightRow = 1133;
constexpr int kCarriedWeightRow = 1134;
constexpr int kCarriedExtraRow = 1135;

std::string KgPerMetre(const std::string& number) { return "g = " + number + " kg/m"; }

// "g = ... kg/m" on the line of a label that ends at `labelEnd` cm: at
// 16 cm, or further left where a large weight would run past the frame.
PlacedLine WeightPlace(double labelEnd, float weight) {
  return PlaceLine(kWeightValueX, labelEnd, kFrameRight, FormatFixed(weight, 2),
                   {weight, 2, ""}, [](const std::string& number) {
                     return ReportTextWidth(ReportState.Fonts.Normal, KgPerMetre(number));
                   });
}

void DrawWeightLine(int row, float weight, float advance) {
  const platform::FontHandle font = ReportState.Fonts.Normal;
  DrawReportText(font, 4.5, ReportState.CursorY, MessageText(row));
  const PlacedLine placed = WeightPlace(4.5 + ReportTextWidth(font, MessageText(row)), weight);
  DrawReportText(placed.x, ReportState.CursorY, KgPerMetre(placed.number));
  AdvanceLines(advance);
}

// The weights of the section in the table above: its timber is what the
// table's rows add up to. In a fire design that section is the residual one,
// while the design carries the element as built, charred layers and extra
// dead load included: both are stated, each named, so that the page adds up
// and the load can be traced.
void DrawWeights() {
  const ReportFontsRecord& f = ReportState.Fonts;
  const float selfWeight = CrossSectionProperties.SelfWeight;
  const float extra = CrossSectionModel.ExtraDeadLoad;
  const LaidOutFormula label({{f.Normal, 4.5, MessageText(1006), {Exponent("3", MessageText(1006).size())}}});
  const PlacedLine placed = WeightPlace(label.End(), selfWeight - extra);
  const LaidOutFormula value({{f.Normal, placed.x, KgPerMetre(placed.number), {}}});
  DrawLaidOutFormulas(ReportState.CursorY, {{&label, 0}, {&value, 0}});
  AdvanceLines(1.5);
  DrawWeightLine(1007, extra, 1.5);
  DrawWeightLine(FireDesign() ? kResidualWeightRow : 1008, selfWeight, 2);
  if (FireDesign()) {
    DrawWeightLine(kCarriedWeightRow, ElementSelfWeight(), 1.5);
    DrawWeightLine(kCarriedExtraRow, ElementExtraDeadLoad(), 2);
  }
  LongReportPageBreak();
}

// The line steps of the section values' heading: after its title, and
// after the note and each count line of a section of several parts.
constexpr std::array<float, 4> kSectionValuesSteps = {1.5f, 2, 1.5f, 2};
// The line steps of a finger-joint note, after each of its three lines.
constexpr std::array<float, 3> kFingerJointNoteSteps = {1.5f, 1.5f, 2};

bool HasFingerJointNote() {
  return CrossSectionProperties.FingerJointTopActive == 1 || CrossSectionProperties.FingerJointBottomActive == 1;
}

// The heading of the section values keeps what it heads: a section of
// several parts its three lines, else the first finger-joint note or, when
// there is none, the head of the first slot, which would otherwise start the
// next page and leave the heading alone at the foot of this one.
void KeepSectionValuesHeading() {
  const std::array<float, 4>& heading = kSectionValuesSteps;
  if (CrossSectionProperties.PartCount > 1) {
    LongReportPageBreakBefore({heading.begin(), heading.end()});
    return;
  }
  std::vector<float> steps = HasFingerJointNote()
                                 ? std::vector<float>(kFingerJointNoteSteps.begin(), kFingerJointNoteSteps.end())
                                 : FirstSlotHeadSteps();
  steps.insert(steps.begin(), heading[0]);
  LongReportPageBreakBefore(steps);
}

void DrawSectionValuesHeading() {
  const bool acoustic = CrossSectionProperties.Layer1Material == kAcousticBoardItem;
  const bool vibration = platform::GetState(kMainWindow, kVibrationCombo) == 1;
  ReportState.SpanSlotCount = vibration && !acoustic ? 11 : 6;
  KeepSectionValuesHeading();
  const std::array<float, 4>& steps = kSectionValuesSteps;
  DrawReportText(ReportState.Fonts.Heading, 2.0, ReportState.CursorY, MessageText(acoustic ? 1086 : 995));
  AdvanceLines(steps[0]);
  if (CrossSectionProperties.PartCount > 1) {
    DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, MessageText(1011));
    AdvanceLines(steps[1]);
    DrawReportText(4.5, ReportState.CursorY, Numbered(1009, CrossSectionProperties.PartCount));
    AdvanceLines(steps[2]);
    DrawReportText(4.5, ReportState.CursorY, Numbered(1010, CrossSectionProperties.CrossLayerCount));
    AdvanceLines(steps[3]);
  }
  LongReportPageBreak();
}

void DrawFingerJointNote(int firstRow, float thickness, const std::string& index) {
  const ReportFontsRecord& f = ReportState.Fonts;
  const std::array<float, 3>& steps = kFingerJointNoteSteps;
  DrawReportText(f.Normal, 4.5, ReportState.CursorY, MessageText(firstRow));
  AdvanceLines(steps[0]);
  DrawReportText(4.5, ReportState.CursorY, MessageText(firstRow + 1));
  AdvanceLines(steps[1]);
  const std::string symbol = "d = " + FormatFixed(thickness, 1) + "mm -> f";
  // A lamella of 6 mm or less keeps nothing, as the analysis takes it: its
  // factor is 0, not 1-6/d.
  const double factor = FingerJointFactor(thickness);
  const std::string rule = factor > 0 ? "     = (1-6/d) = " : "     = ";
  DrawIndexedText(f.Normal, 4.5, ReportState.CursorY, symbol + rule + FormatFixed(factor, 3),
                  {{f.Index, index, symbol.size()}});
  AdvanceLines(steps[2]);
}

}  // namespace

void DrawLayerTable() {
  ReportState.GlulamLayer = 0;
  ReportState.FooterPage = 0;
  StartNewPage();
  DrawPictureAndHeads();
  DrawLayerRows();
  DrawLayerNotes();
  DrawWeights();
  DrawSectionValuesHeading();
  if (CrossSectionProperties.FingerJointTopActive == 1)
    DrawFingerJointNote(1012, CrossSectionModel.Thickness[CrossSectionModel.LayerCount], "KZ,o");
  if (CrossSectionProperties.FingerJointBottomActive == 1)
    DrawFingerJointNote(1014, CrossSectionModel.Thickness[CrossSectionModel.BottomSkipLayers + 1], "KZ,u");
  LongReportPageBreak();
}
