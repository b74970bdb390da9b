#include "report/vibration_section.h"

#include <cmath>
#include <string>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/text.h"
#include "report/formula_line.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_section_steps.h"
#include "report/report_state.h"
#include "report/result_rows.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/vibration_verdict.h"

namespace {

constexpr float kShownVelocityFrequency = 8.0f;  // Hz; below it the table leaves v and b empty
constexpr int kVibrationChecked = 1;             // item "ja" of the vibration choice

bool OptionOn(int control) { return platform::GetState(kMainWindow, control) == 1; }

// w_G,inst + ψ_2,i · w_Q,i,inst [mm]
void DrawDinColumnTitle() {
  const ReportFontsRecord& f = ReportState.Fonts;
  DrawFormulaLine(ReportState.CursorY,
                  {PieceAt(f.Normal, "w       + ", 7.5),
                   PieceAfter(f.Index, "G,inst", 7.5, kIndexGap, {{f.Normal, "w"}}, kIndexOffset),
                   PieceAfter(f.Symbol, "y    ", 7.5, 0, {{f.Normal, "w       + "}}, 0),
                   PieceAfter(f.Index, "2,i", 7.5, 0.1, {{f.Normal, "w       + y"}}, kIndexOffset),
                   PieceAfter(f.Normal, "·w          [mm]", 7.5, 0, {{f.Normal, "w       + y    "}}, 0),
                   PieceAfter(f.Index, "Q,i,inst", 7.5, kIndexGap, {{f.Normal, "w       + y    ·w"}}, kIndexOffset)});
}

void DrawDinForm() {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const auto& message = TextTables.Message;
  const VibrationResultsRecord& r = VibrationResults;
  const float step = ReportState.LineStep;
  CheckPageBreak(2 * step, 796, 797);
  DrawReportText(fonts.Heading, 2.0, ReportState.CursorY, message[798]);
  ReportState.CursorY += 2 * step;
  DrawReportText(fonts.Normal, 5.0, ReportState.CursorY, message[799]);
  DrawDinColumnTitle();
  DrawReportRule(4.8, ReportState.CursorY + 0.5, 11.5);
  ReportState.CursorY += 2 * step;

  // The result panel's rule: reaching 6 mm fails.
  bool failed = false;
  platform::SetDrawFont(fonts.Normal);
  for (int i = kFirstSpan; i <= kLastSpan; ++i) {
    const bool fails = MidspanDeflectionFails(r.MidspanW[i]);
    failed = failed || fails;
    if (fails) DrawReportText(11.5, ReportState.CursorY, message[799 + i]);
    if (ElementIsListed(i)) {
      DrawReportText(5.5, ReportState.CursorY, std::to_string(i));
      DrawReportText(8.5, ReportState.CursorY,
                     platform::FormatFixed(r.MidspanW[i], 1) + (fails ? "   >   6 mm" : "   <   6 mm"));
      ReportState.CursorY += step;
    }
  }
  ReportState.CursorY += step;

  const std::string w = platform::FormatFixed(r.GoverningMidspanW, 1);
  if (!failed) {
    DrawReportText(5.0, ReportState.CursorY, message[805] + w + message[806]);
    ReportState.CursorY += 2 * step;
  } else {
    DrawReportText(fonts.Bold, 5.0, ReportState.CursorY, message[808] + w + " mm > 6 mm");
    ReportState.CursorY += step;
    DrawReportText(5.0 + ReportTextWidth(fonts.Bold, message[807]), ReportState.CursorY, message[809]);
    ReportState.CursorY += 2 * step;
    CheckPageBreak(2.0f, 810, 811);
  }

  DrawReportText(fonts.Heading, 2.0, ReportState.CursorY, message[812]);
  ReportState.CursorY += 1.4f * step;
  platform::SetDrawFont(fonts.Normal);
  for (int row = 813; row <= 815; ++row) {
    DrawReportText(2.0, ReportState.CursorY, message[row]);
    ReportState.CursorY += step;
  }
}

// (f1·ζ − 1) raised after the "b" that ends the measured text.
void DrawLimitExponent(double x, const std::string& before) {
  const ReportFontsRecord& f = ReportState.Fonts;
  const MeasuredText measured{f.Normal, before};
  DrawFormulaLine(ReportState.CursorY, {PieceAfter(f.Index, "(f  ·", x, 0.0, {measured}, -0.15),
                                        PieceAfter(f.IndexSmall, "1", x, 0.15, {measured}, -0.005),
                                        PieceAfter(f.SymbolIndex, "z", x, 0.36, {measured}, -0.15),
                                        PieceAfter(f.Index, " - 1)", x, 0.46, {measured}, -0.15)});
}

// A subscript 1 after the "f" that ends the measured text.
void DrawFrequencyIndex(double x, const std::string& before) {
  const ReportFontsRecord& f = ReportState.Fonts;
  DrawFormulaLine(ReportState.CursorY, {PieceAfter(f.Index, "1", x, 0, {{f.Normal, before}}, kIndexOffset)});
}

// The heads' right end in cm.
double DrawEcHeads() {
  const ReportFontsRecord& f = ReportState.Fonts;
  const double end = DrawFormulaLine(
      ReportState.CursorY,
      {PieceAt(f.Normal, TextTables.Message[819], 4.5), PieceAt(f.Normal, "w/F [mm/kN]", 6.2),
       PieceAt(f.Normal, "f   [Hz]", 9.4), PieceAfter(f.Index, "1", 9.4, kIndexGap, {{f.Normal, "f"}}, kIndexOffset),
       PieceAt(f.Normal, "v [m/(Ns²)]", 11.7), PieceAt(f.Normal, "b          [m/(Ns²)]", 14.4)});
  DrawLimitExponent(14.4, "b");
  return end;
}

// The longest spans, each equally long one on a line of its own. A span
// without frequency leaves its frequency empty; the verdict names it.
void DrawEcRows() {
  const VibrationResultsRecord& r = VibrationResults;
  platform::SetDrawFont(ReportState.Fonts.Normal);
  for (int i = kFirstSpan; i <= kLastSpan; ++i) {
    if (platform::NearestInt(StaticSystem.Length[i]) != r.LongestSpan) continue;
    const float y = ReportState.CursorY;
    DrawReportText(5.0, y, std::to_string(i));
    DrawReportText(6.6, y, platform::FormatFixed(r.UnitLoadW[i], 3));
    if (std::isfinite(r.Frequency[i])) DrawReportText(9.4, y, platform::FormatFixed(r.Frequency[i], 2));
    if (r.Frequency[i] >= kShownVelocityFrequency) {
      DrawReportText(11.9, y, platform::FormatFixed(r.SpanVelocity[i].Velocity, 5));
      DrawReportText(14.8, y, platform::FormatFixed(r.SpanVelocity[i].Limit, 5));
    }
    ReportState.CursorY += ReportState.LineStep;
  }
}

// The verdict row as the result panel decides it.
void DrawEcVerdict() {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const auto& message = TextTables.Message;
  const VibrationResultsRecord& r = VibrationResults;
  const EnVerdictRow row =
      DecideEnVerdict(r.MinFrequency, r.GoverningVelocity.Velocity, r.GoverningVelocity.Limit, r.UnitLoadCheck);
  const double x = 4.5;
  switch (row) {
    case EnVerdictRow::Met:
      DrawReportText(fonts.Normal, x, ReportState.CursorY, message[824]);
      DrawFrequencyIndex(x, message[820]);
      DrawLimitExponent(x, message[822]);
      break;
    case EnVerdictRow::StiffnessFails:
      DrawReportText(fonts.Normal, x, ReportState.CursorY, message[825]);
      break;
    case EnVerdictRow::VelocityFails:
    case EnVerdictRow::BothFail:
      DrawReportText(fonts.Normal, x, ReportState.CursorY, message[row == EnVerdictRow::BothFail ? 827 : 826]);
      DrawLimitExponent(x, message[821]);
      break;
    case EnVerdictRow::FrequencyTooLow:
      if (r.SpanWithoutFrequency > 0) {
        DrawReportText(fonts.Normal, x, ReportState.CursorY, NoFrequencyText(r.SpanWithoutFrequency));
        break;
      }
      DrawReportText(fonts.Normal, x, ReportState.CursorY,
                     message[828] + platform::FormatFixed(r.MinFrequency, 2) + " Hz < 8 Hz)");
      DrawFrequencyIndex(x, message[823]);
      break;
  }
}

void DrawEcForm() {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const auto& message = TextTables.Message;
  const float step = ReportState.LineStep;
  // The table and its notes move to a new page when fewer than ten line
  // steps remain above the break line.
  CheckPageBreak(-10 * step, 816, 817);
  DrawReportText(fonts.Heading, 2.0, ReportState.CursorY, message[818]);
  ReportState.CursorY += 2 * step;
  DrawHeadRule(12.5, DrawEcHeads());
  ReportState.CursorY += 2 * step;
  DrawEcRows();
  ReportState.CursorY += step;
  DrawEcVerdict();
  ReportState.CursorY += 2 * step;

  DrawReportText(fonts.Heading, 2.0, ReportState.CursorY, message[829]);
  ReportState.CursorY += 1.4f * step;
  platform::SetDrawFont(fonts.Normal);
  const float advances[] = {1.0f, 1.2f, 1.0f, 1.2f, 1.0f, 1.0f, 1.0f};
  for (int row = 830; row <= 836; ++row) {
    DrawReportText(2.0, ReportState.CursorY, message[row]);
    ReportState.CursorY += advances[row - 830] * step;
  }
}

void DrawNoCheckNote() {
  CheckPageBreak(4 * ReportState.LineStep, 837, 838);
  DrawReportText(ReportState.Fonts.Heading, 2.0, ReportState.CursorY, TextTables.Message[839]);
}

}  // namespace

void DrawVibrationSection() {
  if (!ColdDesign()) return;
  const bool din = OptionOn(kNormDinOption);
  const bool ec = OptionOn(kNormEnOption);
  const bool checked = platform::GetState(kMainWindow, kVibrationCombo) == kVibrationChecked;
  if (checked && din)
    DrawDinForm();
  else if (checked && ec)
    DrawEcForm();
  else if (platform::GetState(kMainWindow, kVibrationCombo) == 0 && (din || ec))
    DrawNoCheckNote();
}
