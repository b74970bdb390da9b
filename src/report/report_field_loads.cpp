#include "report/report_field_loads.h"

#include <cstddef>
#include <string>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "report/formula_line.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_load_values.h"
#include "report/report_state.h"
#include "report/result_rows.h"
#include "results/result_number_text.h"

namespace {

constexpr int kSpanRow = 694;
constexpr int kImposedDurationRow = 695;
constexpr int kSnowDurationRow = 696;
constexpr int kShortRow = 697;
constexpr int kMediumRow = 698;
constexpr int kLeftCantileverRow = 699;
constexpr int kRightCantileverRow = 700;
constexpr int kFooterPrintRow = 709;
constexpr int kFooterPreviewRow = 710;

// The note's text before and after the surcharge.
struct PartitionNote {
  int option;
  int before, after;
};
constexpr PartitionNote kPartitionNotes[] = {{kPartitionLightOption, 701, 702}, {kPartitionHeavyOption, 704, 705}};

// Up to this altitude (m) the snow acts for a short time under DIN.
constexpr long kSnowAltitudeLimit = 1000;
// The snow's duration column, a step left of 17.5 cm so that the longest
// word ("medium-term") ends within the header rule.
constexpr double kSnowDurationHeadX = 17.2;
constexpr double kSnowDurationX = 17.3;
constexpr int kLowAltitudeRow = 707;
constexpr int kHighAltitudeRow = 708;

bool IsOn(int control) { return platform::GetState(kMainWindow, control) == 1; }

// "s  [kN/m  ]" with "k" after the letter and the exponent of m².
void DrawLoadHead(double x, const std::string& letter) {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const std::string text = letter + "  [kN/m  ]";
  DrawIndexedText(fonts.Normal, x, ReportState.CursorY, text,
                  {{fonts.Index, "k", letter.size()}, Exponent("2", (letter + "  [kN/m").size())});
}

void DrawHeads() {
  const double y = ReportState.CursorY;
  DrawReportText(ReportState.Fonts.Normal, 4.5, y, TextTables.Message[kSpanRow]);
  DrawLoadHead(7.0, "g");
  DrawLoadHead(9.5, "q");
  DrawReportText(ReportState.Fonts.Normal, 12.4, y, TextTables.Message[kImposedDurationRow]);
  DrawLoadHead(14.5, "s");
  DrawReportText(ReportState.Fonts.Normal, kSnowDurationHeadX, y, TextTables.Message[kSnowDurationRow]);
}

// The imposed load's word only where some imposed load is its own: the
// partition surcharge alone has none. The snow's word is its class's in the
// report's language, kept with the report: the input's own text may still
// be in the language it was entered in.
void SetDurationWords() {
  bool typedOrCategory = LoadInput.CategoryLoad != 0;
  for (float load : LoadInput.ImposedLoad)
    if (load != 0) typedOrCategory = true;
  ReportState.ImposedDurationWord = typedOrCategory ? platform::GetText(kMainWindow, kDurationClassCombo) : "";
  ReportState.SnowDurationWord.clear();
  if (LoadInput.SnowDurationClass == 2) ReportState.SnowDurationWord = TextTables.Message[kShortRow];
  if (LoadInput.SnowDurationClass == 3) ReportState.SnowDurationWord = TextTables.Message[kMediumRow];
}

void DrawElementLine(int e) {
  const double y = ReportState.CursorY;
  DrawElementLabel(e, kLeftCantileverRow, kRightCantileverRow);
  if (LoadInput.DeadLoad[e] != 0) DrawReportText(7.5, y, ShownNumber(AreaLoadOfLine(LoadInput.DeadLoad[e]), 2));
  const float imposed = ImposedLoadOf(e);
  if (imposed != 0) {
    DrawReportText(10.0, y, ShownNumber(AreaLoadOfLine(imposed), 2));
    DrawReportText(12.5, y, ReportState.ImposedDurationWord);
  }
  if (LoadInput.SnowLoad != 0) {
    DrawReportText(15.0, y, ShownNumber(AreaLoadOfLine(LoadInput.SnowLoad), 2));
    DrawReportText(kSnowDurationX, y, ReportState.SnowDurationWord);
  }
}

void DrawPartitionNote(const PartitionNote& note) {
  AdvanceLines(1);
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const std::string load = ShownNumber(AreaLoadOfLine(LoadInput.PartitionLoad), 2);
  const std::string before = TextTables.Message[note.before] + load;
  const std::string text = before + TextTables.Message[note.after];
  // The exponent stands in the blanks after "kN/m", which every language's
  // text after the surcharge begins with.
  const std::size_t beforeExponent = (before + " kN/m").size();
  DrawIndexedText(fonts.Small, 4.5, ReportState.CursorY, text, {Exponent("2", beforeExponent)});
}

// The typed altitude repeated as it stands, with the side of the limit.
void DrawAltitudeNote() {
  AdvanceLines(1);
  const std::string typed = platform::GetText(kMainWindow, kAltitudeField);
  const bool high = platform::WholeValue(typed) > kSnowAltitudeLimit;
  const std::string text = high ? TextTables.Message[kHighAltitudeRow] + typed + " m  (> 1000 m)"
                                : TextTables.Message[kLowAltitudeRow] + typed + " m  (=< 1000 m)";
  DrawReportText(ReportState.Fonts.Small, 4.5, ReportState.CursorY, text);
}

}  // namespace

void DrawFieldLoads() {
  if (!HasFieldLoads()) return;
  DrawHeads();
  DrawReportRule(4.4, ReportState.CursorY + 0.5, 15.1);
  AdvanceLines(2);
  SetDurationWords();
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    if (!ElementIsListed(e)) continue;
    DrawElementLine(e);
    AdvanceLines(1);
  }
  for (const PartitionNote& note : kPartitionNotes)
    if (IsOn(note.option)) DrawPartitionNote(note);
  // Only under DIN does the altitude decide the snow's class; under EN the
  // class is chosen in a list and stands in the table.
  if (IsOn(kSnowCheck) && IsOn(kNormDinOption)) DrawAltitudeNote();
  AdvanceLines(2);
  CheckPageBreak(0, kFooterPrintRow, kFooterPreviewRow);
}
