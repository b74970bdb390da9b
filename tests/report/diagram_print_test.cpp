// The diagram print on the recording printer at the PDF printer's size,
// positions taken from cm through Px (across) and PxDown (down).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/recording.h"
#include "platform/system.h"
#include "report/diagram_print.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/drawing_clearance.h"
#include "support/main_window_test.h"

namespace {

using platform::LastRecording;
using report_test::FindText;
using report_test::kNormalPx;
using report_test::kSmallPx;
using report_test::Px;
using report_test::PxDown;

class DiagramPrint : public test_support::MainWindowTest {};

TEST_F(DiagramPrint, OnePageWithHeaderFileElementAndTheCanvas) {
  ProjectState.FileTitle = "Decke.kvt";
  ElementSelection.LayerPart = "K5";
  ElementSelection.ProfilePart = " p0";
  ElementSelection.SurfacePart = " a50g";
  platform::FixLocalDate(2026, 12, 24);
  const std::string element = platform::GetText(kMainWindow, kElementModelCombo) + "K5 p0 a50g " +
                              platform::GetText(kMainWindow, kElementHeightCombo);
  dialogs_->Answer(report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
  PrintDiagram();

  EXPECT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().preset, "Decke.kvt");
  EXPECT_EQ(ReportState.Page, 1);
  EXPECT_EQ(ReportState.OutputMode, kPrintMode);
  ASSERT_EQ(LastRecording().pages.size(), 1u);
  const platform::RecordedPage& page = LastRecording().pages[0];

  struct Expected {
    std::string text;
    int x, y, pixelHeight;
  };
  const Expected expected[] = {
      {"Projekt:", Px(2.0), PxDown(1.0), kSmallPx},
      {"24.12.2026", Px(3.5), PxDown(1.95), kNormalPx},
      {"Seite:", Px(17.8), PxDown(2.0), kSmallPx},
      {"1", Px(19.0), PxDown(1.95), kNormalPx},
      {"Datei:", Px(1.8), PxDown(3.0), kNormalPx},
      {"Decke.kvt", Px(4.8), PxDown(3.0), kNormalPx},
      {"Element:", Px(1.8), PxDown(3.6), kNormalPx},
      {element, Px(4.8), PxDown(3.6), kNormalPx},
  };
  for (const Expected& e : expected) {
    const platform::RecordedText* shown = FindText(page, e.text);
    ASSERT_NE(shown, nullptr) << e.text;
    EXPECT_EQ(shown->x, e.x) << e.text;
    EXPECT_EQ(shown->y, e.y) << e.text;
    EXPECT_EQ(shown->pixelHeight, e.pixelHeight) << e.text;
  }
  for (const platform::RecordedText& shown : page.texts) EXPECT_LT(shown.y, PxDown(20.0)) << shown.text;  // no footer

  ASSERT_EQ(page.pictures.size(), 2u);  // logo, then the canvas at (1.8, 4.5) cm, 17.5 x 7.143 cm
  EXPECT_EQ(page.pictures[1].image, platform::GetImageHandle(kDiagramCanvas));
  EXPECT_EQ(page.pictures[1].x, Px(1.8));
  EXPECT_EQ(page.pictures[1].y, PxDown(4.5));
  EXPECT_EQ(page.pictures[1].width, Px(17.5));
  EXPECT_EQ(page.pictures[1].height, PxDown(7.143));
}

// The header, file and element lines stand clear of each other, of the
// header's rules, of the page's edge and of the printed canvas.
TEST_F(DiagramPrint, TextsStandClearOfEachOtherTheRulesAndTheCanvas) {
  ProjectState.FileTitle = "Zweifeldträger mit langem Kragarm.kvt";
  ElementSelection.LayerPart = "K5";
  ElementSelection.ProfilePart = " p0";
  ElementSelection.SurfacePart = " a50g";
  dialogs_->Answer(report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
  PrintDiagram();
  ASSERT_EQ(LastRecording().pages.size(), 1u);
  const platform::RecordedPage& page = LastRecording().pages[0];
  for (const std::string& clash : test_support::TextClashes(page, report_test::kPdfWidth, report_test::kPdfHeight)) ADD_FAILURE() << clash;
  ASSERT_EQ(page.pictures.size(), 2u);
  const platform::RecordedPicture& canvas = page.pictures[1];
  const test_support::PixelBox canvasBox{canvas.x, canvas.y, canvas.x + canvas.width, canvas.y + canvas.height};
  for (const platform::RecordedText& text : page.texts)
    EXPECT_FALSE(test_support::BoxesMeet(test_support::BoxOf(text), canvasBox)) << text.text;
}

// A file name too long for the line keeps its start and its end, "…" for
// the characters between them, and ends within the header rule (19.3 cm).
TEST_F(DiagramPrint, ALongFileNameIsShortenedInItsMiddle) {
  std::string name;
  for (int i = 0; i < 8; ++i) name += "Deckenelement_Position_";
  name += "final_Revision12.kvt";
  ProjectState.FileTitle = name;
  dialogs_->Answer(report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
  PrintDiagram();
  ASSERT_EQ(LastRecording().pages.size(), 1u);
  const platform::RecordedPage& page = LastRecording().pages[0];
  const platform::RecordedText* shown = nullptr;
  for (const platform::RecordedText& text : page.texts)
    if (text.y == PxDown(3.0) && text.x == Px(4.8)) shown = &text;
  ASSERT_NE(shown, nullptr);
  EXPECT_LE(shown->x + shown->width, Px(19.3)) << shown->text;
  const std::size_t cut = shown->text.find("\u2026");
  ASSERT_NE(cut, std::string::npos) << shown->text;
  EXPECT_EQ(name.rfind(shown->text.substr(0, cut), 0), 0u) << shown->text;
  const std::string end = shown->text.substr(cut + std::string("\u2026").size());
  EXPECT_GE(end.size(), std::string("Revision12.kvt").size()) << shown->text;
  EXPECT_EQ(name.compare(name.size() - end.size(), end.size(), end), 0) << shown->text;
  for (const std::string& clash : test_support::TextClashes(page, report_test::kPdfWidth, report_test::kPdfHeight)) ADD_FAILURE() << clash;
}

TEST_F(DiagramPrint, CancelledDialogLeavesTheReportStateAlone) {
  ReportState.OutputMode = kPreviewMode;
  ReportState.UnitX = 12.5f;
  ReportState.UnitY = 13.5f;
  ReportState.Page = 4;
  ReportState.CursorY = 17.2f;
  ReportState.DateText = "01.01.2026";
  ReportState.Fonts.Normal = platform::LoadFont(50, "Tahoma", 3);
  PrintDiagram();
  EXPECT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(ReportState.OutputMode, kPreviewMode);
  EXPECT_EQ(ReportState.UnitX, 12.5f);
  EXPECT_EQ(ReportState.UnitY, 13.5f);
  EXPECT_EQ(ReportState.Page, 4);
  EXPECT_EQ(ReportState.CursorY, 17.2f);
  EXPECT_EQ(ReportState.DateText, "01.01.2026");
  EXPECT_TRUE(platform::FontHandleValid(ReportState.Fonts.Normal));
}

}  // namespace
