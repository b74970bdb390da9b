#include "report/report_opening.h"

#include <string>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "report/page_frame.h"
#include "report/page_room.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "section/picture/cross_section_drawing.h"

namespace {

constexpr int kElementRow = 663;
constexpr int kServiceClassRow = 954;  // ten blanks in front, one after
constexpr int kFireDesignOnlyRow = 1110;
constexpr int kDinNormRow = 667;
constexpr int kEnNormRow = 668;
constexpr int kFooterPrintRow = 664;
constexpr int kFooterPreviewRow = 665;

constexpr double kElementX = 4.0;
constexpr double kFireNoteGap = 2.0;

// The section picture keeps the proportions of its 976 x 336 px drawing.
constexpr double kPictureWidth = 17.0;
constexpr double kPictureHeight = 5.852;
constexpr float kPictureAdvance = 5.9f;

std::string MainText(int control) { return platform::GetText(kMainWindow, control); }
bool IsOn(int control) { return platform::GetState(kMainWindow, control) == 1; }

// Model and its parts, then the height after a dash.
std::string ElementText() {
  return MainText(kElementModelCombo) + ElementSelection.LayerPart + ElementSelection.ProfilePart +
         ElementSelection.SurfacePart + " - " + MainText(kElementHeightCombo);
}

std::string ServiceClassText() { return TextTables.Message[kServiceClassRow] + MainText(kServiceClassCombo); }

// No service class in fire design: the element, and 2 cm after it the note
// that the design holds for the fire class only. A note that would run past
// the header rule comes nearer the element, as far as two blanks of its face
// from it; where even that does not fit, it goes on the next line, ending at
// the rule, and the lines after it move down by one.
void DrawFireDesignLine(double y) {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const std::string element = ElementText();
  const std::string note = TextTables.Message[kFireDesignOnlyRow] + " " + MainText(kFireClassCombo);
  DrawReportText(fonts.Normal, kElementX, y, element);
  const double elementEnd = kElementX + ReportTextWidth(fonts.Normal, element);
  const double noteX = WithinFrame(elementEnd + kFireNoteGap, ReportTextWidth(fonts.Heading, note));
  if (noteX >= elementEnd + ReportTextWidth(fonts.Heading, "  ")) {
    DrawReportText(fonts.Heading, noteX, y, note);
    return;
  }
  AdvanceLines(1);
  DrawReportText(fonts.Heading, noteX, ReportState.CursorY, note);
}

void DrawElementLine() {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const double y = ReportState.CursorY;
  if (IsOn(kOwnSectionCheck)) {
    // On the heading's line, which it takes the place of.
    DrawReportText(fonts.Normal, 2.0, y, ServiceClassText());
  } else if (ReportState.FireClassIndex == 0) {
    DrawReportText(fonts.Normal, kElementX, y, ElementText() + "   " + ServiceClassText());
  } else if (ReportState.FireClassIndex > 0) {
    DrawFireDesignLine(y);
  } else {
    return;
  }
  AdvanceLines(1);
}

void DrawNormLine() {
  platform::SetDrawFont(ReportState.Fonts.Heading);
  int row = 0;
  if (IsOn(kNormDinOption))
    row = kDinNormRow;
  else if (IsOn(kNormEnOption))
    row = kEnNormRow;
  else
    return;
  DrawReportText(2.0, ReportState.CursorY, TextTables.Message[row] + " " + MainText(kFireClassCombo));
  AdvanceLines(2);
}

}  // namespace

void DrawReportOpening() {
  // A section of one's own has no element to name: its service class stands
  // alone on the heading's line. The heading is left out rather than covered
  // by white cells, which neither reach its accents nor hide it from the
  // page's text.
  if (!IsOn(kOwnSectionCheck))
    DrawReportText(ReportState.Fonts.Heading, 2.0, ReportState.CursorY, TextTables.Message[kElementRow]);
  DrawElementLine();
  AdvanceLines(1);
  DrawReportPicture(CrossSectionDrawing.SectionImageHandle, 2.0, ReportState.CursorY, kPictureWidth,
                    kPictureHeight);
  ReportState.CursorY += kPictureAdvance;
  CheckPageBreak(0, kFooterPrintRow, kFooterPreviewRow);
  DrawNormLine();
}
