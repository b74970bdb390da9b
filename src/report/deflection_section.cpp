#include "report/deflection_section.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "report/formula_line.h"
#include "report/page_frame.h"
#include "report/page_room.h"
#include "report/report_drawing.h"
#include "report/report_section_steps.h"
#include "report/report_state.h"
#include "report/result_rows.h"
#include "results/calculation_verdict.h"
#include "results/result_number_text.h"
#include "serviceability/serviceability_results.h"

namespace {

constexpr float kSmallestShownDeflection = 0.1f;  // mm; smaller cells stay empty
constexpr double kColumnX[] = {0, 8.0, 11.0, 14.0};
constexpr double kRatioShift = 0.8;

struct DeflectionHead {
  double x;
  const char* text;
  const char* firstBefore;  // head start before the first subscript
  const char* firstIndex;
  const char* secondBefore;  // nullptr: one subscript only
  const char* secondIndex;
};

// The rows and heads of one norm's form.
struct DeflectionForm {
  int headingRow;
  int fieldRow;
  int leftCantileverRow;
  int rightCantileverRow;
  DeflectionHead heads[3];
  int passRows[2];
  int warningRow;  // "ACHTUNG: ", measured for the indent of the failing second line
  int failRows[2];
};

const DeflectionForm kDinForm = {762,
                                 764,
                                 765,
                                 766,
                                 {{8.0, "w       [mm]", "w", "Q,inst", nullptr, nullptr},
                                  {10.5, "w    - w       [mm]", "w", "fin", "w    - w", "G,inst"},
                                  {14.0, "w     [mm]", "w", "fin", nullptr, nullptr}},
                                 {767, 768},
                                 769,
                                 {770, 771}};

const DeflectionForm kEcForm = {772,
                                774,
                                775,
                                776,
                                {{8.0, "w       [mm]", "w", "inst", nullptr, nullptr},
                                 {11.0, "w       [mm]", "w", "fin", nullptr, nullptr},
                                 {14.0, "w       [mm]", "w", "net,fin", nullptr, nullptr}},
                                {777, 778},
                                779,
                                {780, 781}};

// The heading is underlined up to its "k" and again after the index, so
// that the underline does not run through the lowered "def".
void DrawHeading(const DeflectionForm& form) {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const std::string head = TextTables.Message[form.headingRow] + " k";
  const std::string tail = " = " + platform::FormatFixed(DesignFactors.Kdef, 1) + ":";
  DrawFormulaTexts(ReportState.CursorY, {{fonts.Heading, 2.0, head, {{fonts.Index, "def", head.size()}}},
                                         TextAfterLine(fonts.Heading, kIndexGap, tail)});
}

FormulaText HeadText(const DeflectionHead& h) {
  const platform::FontHandle index = ReportState.Fonts.Index;
  FormulaText text{ReportState.Fonts.Normal, h.x, h.text, {{index, h.firstIndex, std::string(h.firstBefore).size()}}};
  if (h.secondBefore != nullptr) text.indices.push_back({index, h.secondIndex, std::string(h.secondBefore).size()});
  return text;
}

// The heads' right end in cm.
double DrawHeads(const DeflectionForm& form) {
  std::vector<FormulaText> texts;
  for (const DeflectionHead& head : form.heads) texts.push_back(HeadText(head));
  return DrawFormulaTexts(ReportState.CursorY, texts);
}

// One deflection cell: its value, and its ratio `ratioShift` cm after the
// value's start, where a value wider than the ratio's 0.8 cm moves it to
// its end (the ratio's own leading blank parts them); `width` cm in all.
struct DeflectionCell {
  double column;
  float w;
  float length;
  std::string value;
  std::string ratio;
  double ratioShift = 0;
  double width = 0;
};

// The cell written in `notation`: a value in powers of ten has its ratio
// in powers of ten with as many digits, so that a row reads in one way.
void WriteCell(DeflectionCell& cell, Notation notation) {
  const platform::FontHandle font = ReportState.Fonts.Normal;
  cell.value = WrittenIn(cell.w, notation);
  const std::string ratio = notation.digits > 0 ? PowerOfTenText(double(cell.length) / double(cell.w), notation.digits)
                                                : DeflectionRatioText(cell.length, cell.w);
  cell.ratio = " (L/" + ratio + ")";
  cell.ratioShift = std::max(kRatioShift, ReportTextWidth(font, cell.value));
  cell.width = cell.ratioShift + ReportTextWidth(font, cell.ratio);
}

// A cell within ±0.1 mm stays empty; the ratio keeps the deflection's sign.
// The cells stand at their columns, in the room between the label and the
// frame; a row too wide for it is written shorter, all its cells alike, as
// the panel writes a value too wide for its field.
void DrawElementLine(const DeflectionForm& form, int e) {
  const platform::FontHandle font = ReportState.Fonts.Normal;
  const float y = ReportState.CursorY;
  DrawElementLabel(e, form.leftCantileverRow, form.rightCantileverRow);
  std::vector<DeflectionCell> cells;
  for (int c = kFirstDeflectionCheck; c <= kLastDeflectionCheck; ++c) {
    const float w = ServiceabilityResults.ElementCheckW[c][e];
    if (!(w > kSmallestShownDeflection || w < -kSmallestShownDeflection)) continue;
    cells.push_back({kColumnX[c], w, StaticSystem.Length[e], "", ""});
  }
  if (cells.empty()) return;
  const double labelEnd = ElementLabelEnd(e, form.leftCantileverRow, form.rightCantileverRow);
  constexpr int kDecimals = 1;
  std::vector<Notation> notations = {{kDecimals, 0}};
  for (const Notation notation : ShorterNotations(kDecimals)) notations.push_back(notation);
  PlacedRow row;
  for (const Notation notation : notations) {
    std::vector<RowText> texts;
    for (DeflectionCell& cell : cells) {
      WriteCell(cell, notation);
      texts.push_back({cell.column, cell.width});
    }
    row = PlaceRow(texts, labelEnd, kFrameRight);
    if (row.fits) break;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    DrawReportText(font, row.x[i], y, cells[i].value);
    DrawReportText(row.x[i] + cells[i].ratioShift, y, cells[i].ratio);
  }
}

bool DeflectionChecksMet() {
  bool met = true;
  for (int c = kFirstDeflectionCheck; c <= kLastDeflectionCheck; ++c)
    met = met && WithinUtilisationLimit(UtilisationSummary.Deflection[c]);
  return met;
}

void DrawVerdict(const DeflectionForm& form) {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const auto& message = TextTables.Message;
  if (DeflectionChecksMet()) {
    DrawReportText(fonts.Normal, 4.5, ReportState.CursorY, message[form.passRows[0]]);
    ReportState.CursorY += ReportState.LineStep;
    DrawReportText(4.5, ReportState.CursorY, message[form.passRows[1]]);
    return;
  }
  DrawReportText(fonts.Bold, 4.5, ReportState.CursorY, message[form.failRows[0]]);
  ReportState.CursorY += ReportState.LineStep;
  DrawReportText(4.5 + ReportTextWidth(fonts.Bold, message[form.warningRow]), ReportState.CursorY,
                 message[form.failRows[1]]);
}

void DrawForm(const DeflectionForm& form) {
  const float step = ReportState.LineStep;
  DrawHeading(form);
  ReportState.CursorY += 2 * step;
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, TextTables.Message[form.fieldRow]);
  DrawHeadRule(11.6, DrawHeads(form));
  ReportState.CursorY += 2 * step;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    if (!ElementIsListed(e)) continue;
    DrawElementLine(form, e);
    ReportState.CursorY += step;
  }
  ReportState.CursorY += step;
  DrawVerdict(form);
}

void DrawLargeDeflectionNote() {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const auto& message = TextTables.Message;
  const float step = ReportState.LineStep;
  DrawReportText(fonts.Heading, 4.5, ReportState.CursorY, message[1041]);
  ReportState.CursorY += 1.5f * step;
  DrawReportText(fonts.Normal, 4.5, ReportState.CursorY, message[1042]);
  ReportState.CursorY += 1.5f * step;
  DrawReportText(4.5, ReportState.CursorY, message[1043]);
  ReportState.CursorY += 1.5f * step;
  DrawReportText(4.5, ReportState.CursorY, message[1044]);
  ReportState.CursorY += 2 * step;
}

}  // namespace

void DrawDeflectionSection() {
  if (!ColdDesign()) return;
  if (platform::GetState(kMainWindow, kNormDinOption) == 1)
    DrawForm(kDinForm);
  else if (platform::GetState(kMainWindow, kNormEnOption) == 1)
    DrawForm(kEcForm);
  ReportState.CursorY += 2 * ReportState.LineStep;
  CheckPageBreak(0, 782, 783);
  if (FinalDeflectionIsLarge()) DrawLargeDeflectionNote();
  CheckPageBreak(0, 782, 783);
}
