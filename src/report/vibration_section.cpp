#include "report/vibration_section.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/text.h"
#include "report/formula_line.h"
#include "report/page_frame.h"
#include "report/page_room.h"
#include "report/report_drawing.h"
#include "report/report_section_steps.h"
#include "report/report_state.h"
#include "report/result_rows.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/vibration_verdict.h"

namespace {

constexpr float kShownVelocityFrequency = 8.0f;  // Hz; below it the table leaves v and b empty
constexpr int kVibrationChecked = 1;             // item "ja" of the vibration choice
// The DIN table's rows: span number, its midspan deflection, its verdict.
constexpr double kSpanNumberX = 5.5;
constexpr double kSpanDeflectionX = 8.5;
constexpr double kSpanVerdictX = 11.5;

bool OptionOn(int control) { return platform::GetState(kMainWindow, control) == 1; }

// w_G,inst + ψ_2,i · w_Q,i,inst [mm]
void DrawDinColumnTitle() {
  const ReportFontsRecord& f = ReportState.Fonts;
  const std::string w = "·w";
  DrawFormulaTexts(ReportState.CursorY,
                   {{f.Normal, 7.5, "w       + ", {{f.Index, "G,inst", 1}}},
                    TextAfterLine(f.Symbol, 0, "y    ", {{f.Index, "2,i", 1}}),
                    TextAfterLine(f.Normal, 0, w + "          [mm]", {{f.Index, "Q,i,inst", w.size()}})});
}

// The span's midspan deflection against 6 mm from 8.5 cm. A number too
// wide for the room before the span's verdict (or the frame) moves left, no
// nearer the span's number than kPlacingGap, and is then written shorter.
void DrawSpanDeflection(int span, bool fails) {
  const platform::FontHandle font = ReportState.Fonts.Normal;
  const float w = VibrationResults.MidspanW[span];
  const std::string comparison = fails ? "   >   6 mm" : "   <   6 mm";
  const double spanNumberEnd = kSpanNumberX + ReportTextWidth(font, std::to_string(span));
  const double end = fails ? EndBefore(kSpanVerdictX) : kFrameRight;
  const PlacedLine line =
      PlaceLine(kSpanDeflectionX, spanNumberEnd, end, platform::FormatFixed(w, 1), {w, 1, ""},
                [&](const std::string& number) { return ReportTextWidth(font, number + comparison); });
  DrawReportText(line.x, ReportState.CursorY, line.number + comparison);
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
    if (fails) DrawReportText(kSpanVerdictX, ReportState.CursorY, message[799 + i]);
    if (ElementIsListed(i)) {
      DrawReportText(kSpanNumberX, ReportState.CursorY, std::to_string(i));
      DrawSpanDeflection(i, fails);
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
    // Indented past "ACHTUNG: "; the words that would pass the header rule
    // go on below at the same indent, and what follows moves down with them.
    const double x = 5.0 + ReportTextWidth(fonts.Bold, message[807]);
    for (const std::string& line : LinesWithinFrame(fonts.Bold, x, message[809])) {
      ReportState.CursorY += step;
      DrawReportText(x, ReportState.CursorY, line);
    }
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

// (f1·ζ − 1) raised after the letter that ends the text's first `after`
// characters: an exponent in pieces, a smaller index and a Greek letter
// inside it.
TextIndex LimitExponent(std::size_t after) {
  const ReportFontsRecord& f = ReportState.Fonts;
  constexpr double kRaised = -0.15;   // cm from the line
  constexpr double kLowered = 0.145;  // the 1 of f1, cm below the exponent's line
  return IndexInPieces({{f.Index, 0, "(f  ·", {{f.IndexSmall, "1", 2, kLowered}}},
                        TextAfterLine(f.SymbolIndex, kIndexClearance, "z"),
                        TextAfterLine(f.Index, 0, " - 1)")},
                       after, kRaised);
}

// A subscript 1 after the "f" that ends the text's first `after` characters.
TextIndex FrequencyIndex(std::size_t after) { return {ReportState.Fonts.Index, "1", after}; }

// The heads' right end in cm.
double DrawEcHeads() {
  const ReportFontsRecord& f = ReportState.Fonts;
  return DrawFormulaTexts(ReportState.CursorY, {{f.Normal, 4.5, TextTables.Message[819], {}},
                                                {f.Normal, 6.2, "w/F [mm/kN]", {}},
                                                {f.Normal, 9.4, "f   [Hz]", {FrequencyIndex(1)}},
                                                {f.Normal, 11.7, "v [m/(Ns²)]", {}},
                                                {f.Normal, 14.4, "b          [m/(Ns²)]", {LimitExponent(1)}}});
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
      DrawIndexedText(fonts.Normal, x, ReportState.CursorY, message[824],
                      {FrequencyIndex(message[820].size()), LimitExponent(message[822].size())});
      break;
    case EnVerdictRow::StiffnessFails:
      DrawReportText(fonts.Normal, x, ReportState.CursorY, message[825]);
      break;
    case EnVerdictRow::VelocityFails:
    case EnVerdictRow::BothFail:
      DrawIndexedText(fonts.Normal, x, ReportState.CursorY, message[row == EnVerdictRow::BothFail ? 827 : 826],
                      {LimitExponent(message[821].size())});
      break;
    case EnVerdictRow::FrequencyTooLow:
      if (r.FirstSpanWithoutMass > 0) {
        DrawReportText(fonts.Normal, x, ReportState.CursorY, NoFrequencyText(r.FirstSpanWithoutMass));
        break;
      }
      DrawIndexedText(fonts.Normal, x, ReportState.CursorY,
                      message[828] + platform::FormatFixed(r.MinFrequency, 2) + " Hz < 8 Hz)",
                      {FrequencyIndex(message[823].size())});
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
