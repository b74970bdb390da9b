// A report section drawn alone on page 1 of the recording printer at the
// PDF printer's size (report_fixture.h), positions read back in cm.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/printing.h"
#include "platform/recording.h"
#include "platform/text.h"
#include "report/report_drawing.h"
#include "report/report_fonts.h"
#include "report/report_print_job.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/started_main_window.h"

namespace report_test {

constexpr int kNormalHeight = kNormalPx;
constexpr int kSmallHeight = kSmallPx;
constexpr int kIndexHeight = kIndexPx;

class ReportSection : public ::testing::Test {
 protected:
  void SetUp() override {
    bool built = false;
    test_support::StartMainWindow(built);
    ASSERT_TRUE(built);
    BeginRecordedReport();
  }
  void TearDown() override { platform::EndPrintJob(); }

  // Ends the job; the pages drawn.
  const std::vector<platform::RecordedPage>& Pages() {
    FinishReportPrintJob();
    return platform::LastRecording().pages;
  }
  const platform::RecordedPage& Page1() { return Pages().at(0); }

  // The load sections' beam: two spans of 4 m on a 62.5 cm strip (the
  // other columns 1 mm, as the calculation leaves them), the cursor at 5 cm
  // and the imposed load's duration class as its combo shows it.
  static void SetUpLoadSection(const std::string& durationClass) {
    ReportState.CursorY = 5.0f;
    CurrentElement.WidthCm = 62.5f;
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e) StaticSystem.Length[e] = 1.0f;
    StaticSystem.Length[1] = StaticSystem.Length[2] = 4000;
    ShowInCombo(kDurationClassCombo, durationClass);
  }

  static void SetOn(int control, bool on) { platform::SetState(kMainWindow, control, on ? 1 : 0); }
  // A combo that shows exactly `text`.
  static void ShowInCombo(int combo, const std::string& text) {
    platform::ClearItems(kMainWindow, combo);
    platform::AddItem(kMainWindow, combo, text);
    platform::SetState(kMainWindow, combo, 0);
  }
};

// The text is drawn with its top-left corner at (x, y) px in the given
// height; `underline` for the Heading font.
inline void ExpectText(const platform::RecordedPage& page, const std::string& text, int x, int y, int height,
                       bool underline = false) {
  // The text on that line when it is drawn more than once ("2", "1" ...).
  const platform::RecordedText* shown = FindText(page, text);
  ASSERT_NE(shown, nullptr) << '"' << text << "\" not drawn";
  for (const platform::RecordedText& drawn : page.texts)
    if (drawn.text == text && drawn.y == y) shown = &drawn;
  EXPECT_EQ(shown->x, x) << text;
  EXPECT_EQ(shown->y, y) << text;
  EXPECT_EQ(shown->pixelHeight, height) << text;
  EXPECT_EQ(shown->underline, underline) << text;
}

// Every text drawn on the line at y px, in drawing order.
inline std::vector<std::string> TextsAt(const platform::RecordedPage& page, int y) {
  std::vector<std::string> texts;
  for (const platform::RecordedText& shown : page.texts)
    if (shown.y == y) texts.push_back(shown.text);
  return texts;
}

// Width of a text in cm as the report measures it.
inline double Width(platform::FontHandle font, const std::string& text) { return ReportTextWidth(font, text); }

}  // namespace report_test
