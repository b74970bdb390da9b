// Page header, footer and page breaks on the recording printer at the PDF
// printer's size (positions from cm through Px, PxDown) and on a recorded
// preview sheet at 100 px per cm, where a position in cm reads as px / 100.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/printing.h"
#include "platform/recording.h"
#include "platform/system.h"
#include "report/page_frame.h"
#include "report/report_body.h"
#include "report/report_fonts.h"
#include "report/report_print_job.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/started_main_window.h"

namespace {

using platform::LastRecording;
using platform::RecordedPage;
using platform::RecordedText;
using report_test::FindText;
using report_test::kNormalPx;
using report_test::kSmallPx;
using report_test::Px;
using report_test::PxDown;

// A preview sheet of five pages, recorded, at 100 px per cm unless said.
void BeginPreviewReport(float unitX = 100, float unitY = 100) {
  ReportState.OutputMode = kPreviewMode;
  ReportState.UnitX = unitX;
  ReportState.UnitY = unitY;
  MakeReportFonts();
  ASSERT_TRUE(platform::StartDrawingRecording(2100, 5 * 2970));
  platform::SetTextBackground(true);
  ReportState.Page = 1;
  ReportState.LineStep = 0.4f;
  ReportState.BreakY = 22;
}

void ExpectTextAt(const RecordedPage& page, const std::string& text, int x, int y, int pixelHeight) {
  const RecordedText* shown = FindText(page, text);
  ASSERT_NE(shown, nullptr) << '"' << text << "\" not drawn";
  EXPECT_EQ(shown->x, x) << text;
  EXPECT_EQ(shown->y, y) << text;
  EXPECT_EQ(shown->pixelHeight, pixelHeight) << text;
  EXPECT_EQ(shown->face, "Tahoma") << text;
  EXPECT_TRUE(shown->opaque) << text;
}

// The preview's font heights at 100 px per cm.
constexpr int kSmall = 27;   // 20 points
constexpr int kNormal = 33;  // 25 points

class PageFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    bool built = false;
    test_support::StartMainWindow(built);
    ASSERT_TRUE(built);
    platform::SetText(kMainWindow, kProjectNameField, "Haus Berger");
    platform::SetText(kMainWindow, kPositionField, "Pos. 4");
    platform::FixLocalDate(2026, 3, 7);
  }
  void TearDown() override {
    platform::StopDrawing();
    platform::EndPrintJob();
  }
};

TEST_F(PageFrame, HeaderAndFooterStandAtTheirPlacesInTheirFonts) {
  report_test::BeginRecordedReport();
  DrawPageHeader();
  DrawPageFooter(794, 795);
  FinishReportPrintJob();

  ASSERT_EQ(LastRecording().pages.size(), 1u);
  const RecordedPage& page = LastRecording().pages[0];
  ExpectTextAt(page, "Projekt:", Px(2.0), PxDown(1.0), kSmallPx);
  ExpectTextAt(page, "Haus Berger", Px(3.5), PxDown(0.95), kNormalPx);
  ExpectTextAt(page, "Datum:", Px(2.0), PxDown(2.0), kSmallPx);
  ExpectTextAt(page, "07.03.2026", Px(3.5), PxDown(1.95), kNormalPx);
  ExpectTextAt(page, "VENDRALITH - Bemessungsprogramm KVT v2.01", Px(6.0), PxDown(1.95), kNormalPx);
  ExpectTextAt(page, "Position:", Px(14.0), PxDown(2.0), kSmallPx);
  ExpectTextAt(page, "Pos. 4", Px(15.5), PxDown(1.95), kNormalPx);
  ExpectTextAt(page, "Seite:", Px(17.8), PxDown(2.0), kSmallPx);
  ExpectTextAt(page, "1", Px(19.0), PxDown(1.95), kNormalPx);
  ExpectTextAt(page, "Datei: neu", Px(2.0), PxDown(29.0), kSmallPx);

  ASSERT_EQ(page.lines.size(), 1u);  // the rule, 17.5 cm from x 1.8 cm at y 1.7 cm
  EXPECT_EQ(page.lines[0].x1, Px(1.8));
  EXPECT_EQ(page.lines[0].x2, Px(1.8) + Px(17.5));  // its start and length each in whole px
  EXPECT_EQ(page.lines[0].y1, PxDown(1.7));
  EXPECT_EQ(page.lines[0].y2, PxDown(1.7));
  EXPECT_FALSE(page.lines[0].lastPixelIn);

  ASSERT_EQ(page.pictures.size(), 1u);  // logo at (14.8967, 0.5) cm, 4.4033 x 0.88 cm
  EXPECT_EQ(page.pictures[0].image, platform::GetImageHandle(kReportLogo[0]));
  EXPECT_EQ(page.pictures[0].x, Px(14.8967));
  EXPECT_EQ(page.pictures[0].y, PxDown(0.5));
  EXPECT_EQ(page.pictures[0].width, Px(4.4033));
  EXPECT_EQ(page.pictures[0].height, PxDown(0.88));
}

// Pages 1 to 9 keep their number at 19 cm; a longer number ends where the
// rule ends, 19.3 cm, instead of running past it.
TEST_F(PageFrame, APageNumberEndsWithinTheRule) {
  for (const int number : {9, 10, 12, 123}) {
    report_test::BeginRecordedReport();
    ReportState.Page = number;
    DrawPageHeader();
    FinishReportPrintJob();
    const RecordedText* shown = FindText(LastRecording().pages.at(0), std::to_string(number));
    ASSERT_NE(shown, nullptr) << number;
    const int ruleEnd = LastRecording().pages[0].lines.at(0).x2;
    if (number < 10) {
      EXPECT_EQ(shown->x, Px(19.0));
    } else {
      EXPECT_LT(shown->x, Px(19.0)) << number;
      EXPECT_LE(shown->x + shown->width, ruleEnd) << number;
      EXPECT_GE(shown->x + shown->width, ruleEnd - 1) << number;
    }
  }
}

TEST_F(PageFrame, ItalianPrintSaysProgettoAndThePreviewProgettoWithColon) {
  TextTables.Language = 3;
  CopyLanguageColumn(3);
  report_test::BeginRecordedReport();
  DrawPageHeader();
  FinishReportPrintJob();
  EXPECT_NE(FindText(LastRecording().pages.at(0), "progetto"), nullptr);
  EXPECT_EQ(LastRecording().pages.at(0).pictures.at(0).image, platform::GetImageHandle(kReportLogo[2]));

  BeginPreviewReport();
  DrawPageHeader();
  platform::StopDrawing();
  EXPECT_NE(FindText(LastRecording().pages.at(0), "progetto:"), nullptr);
}

TEST_F(PageFrame, EnglishHeaderShowsTheLanguageNeutralLogo) {
  TextTables.Language = 4;
  CopyLanguageColumn(4);
  report_test::BeginRecordedReport();
  DrawPageHeader();
  FinishReportPrintJob();
  const RecordedPage& page = LastRecording().pages.at(0);
  ASSERT_EQ(page.pictures.size(), 1u);
  EXPECT_EQ(page.pictures[0].image, platform::GetImageHandle(kReportLogo[3]));
  EXPECT_NE(page.pictures[0].image, 0);
}

// Where the header is drawn: the recording printer at the PDF printer's
// size, and
// the preview sheet at zoom 1 and 0.5, whose small screen fonts run wider.
struct HeaderTarget {
  const char* name;
  int mode;
  float unitX;
  float unitY;
};
const HeaderTarget kHeaderTargets[] = {
    {"print", kPrintMode, float(report_test::kPdfPxPerCmX), float(report_test::kPdfPxPerCmY)},
    {"preview", kPreviewMode, 59.0476189f, 59.0572395f},
    {"preview at half zoom", kPreviewMode, 0.5f * 59.0476189f, 0.5f * 59.0572395f},
};

// Each text's cell (its white background) on its own: no two cells of the
// header meet, none reaches under the logo, and all lie within the header
// rule, from 1.8 to 19.3 cm (a pixel's rounding aside).
void ExpectHeaderTextsApart(const RecordedPage& page, double unitX) {
  ASSERT_EQ(page.lines.size(), 1u);
  const int ruleLeft = page.lines[0].x1;
  const int ruleRight = page.lines[0].x2;
  // The logo, from 14.8967 cm, stands over the rule beside the first line.
  const int logoLeft = int(std::lround(14.8967 * unitX));
  for (const RecordedText& a : page.texts) {
    EXPECT_GE(a.x, ruleLeft) << a.text;
    EXPECT_LE(a.x + a.width, ruleRight + 1) << a.text;
    if (a.y < page.lines[0].y1) {
      EXPECT_LE(a.x + a.width, logoLeft) << a.text << " runs under the logo";
    }
    for (const RecordedText& b : page.texts) {
      if (&a == &b) continue;
      const bool sameRows = a.y < b.y + b.height && b.y < a.y + a.height;
      const bool sameColumns = a.x < b.x + b.width && b.x < a.x + a.width;
      EXPECT_FALSE(sameRows && sameColumns) << '"' << a.text << "\" meets \"" << b.text << '"';
    }
  }
}

// The longest texts the fields take, in wide letters: 15 characters of
// position, 40 of project.
TEST_F(PageFrame, LongestPositionAndProjectStayWholeAndVisible) {
  const std::string project(40, 'W');
  platform::SetText(kMainWindow, kProjectNameField, project);
  for (int language = 1; language <= 4; ++language) {
    TextTables.Language = language;
    CopyLanguageColumn(language);
    for (const std::string position : {"WWWWWWWWWWWWWWW", "DALLE BUREAU 2B", "MMMMMMMMMMMMMMM"}) {
      platform::SetText(kMainWindow, kPositionField, position);
      for (const HeaderTarget& target : kHeaderTargets) {
        for (const int number : {1, 123}) {
          SCOPED_TRACE(testing::Message() << "language " << language << ", " << position << ", " << target.name
                                          << ", page " << number);
          if (target.mode == kPrintMode)
            report_test::BeginRecordedReport();
          else
            BeginPreviewReport(target.unitX, target.unitY);
          ReportState.Page = number;
          DrawPageHeader();
          if (target.mode == kPrintMode)
            FinishReportPrintJob();
          else
            platform::StopDrawing();
          const RecordedPage& page = LastRecording().pages.at(0);
          EXPECT_NE(FindText(page, position), nullptr);
          EXPECT_NE(FindText(page, project), nullptr);
          ExpectHeaderTextsApart(page, target.unitX);
        }
      }
    }
  }
}

struct BreakCase {
  const char* name;
  int mode;
  int page;
  float cursor;
  float offset;
  bool breaks;
};

constexpr float kBelow22 = 21.999998f;  // the float just below 22
const BreakCase kBreakCases[] = {
    {"CursorOnTheLineBreaks", kPrintMode, 1, 22.0f, 0, true},
    {"CursorJustAboveTheLineStays", kPrintMode, 1, kBelow22, 0, false},
    {"ReactionSiteStaysAt25_9", kPrintMode, 1, 25.9f, 4, false},
    {"ReactionSiteBreaksFrom26", kPrintMode, 1, 26.0f, 4, true},
    {"VibrationSiteStaysAt17_9", kPrintMode, 2, 17.9f, -10 * 0.4f, false},
    {"VibrationSiteBreaksFrom18", kPrintMode, 2, 18.0f, -10 * 0.4f, true},
    // Preview page 3: its checkpoint line lies at 22 + 2 x 29.7 = 81.4 cm.
    {"PreviewPage3BreaksAt81_4", kPreviewMode, 3, 81.4f, 0, true},
    {"PreviewPage3StaysBelow81_4", kPreviewMode, 3, 81.39999f, 0, false},
    {"PreviewPage1StaysJustAboveItsLine", kPreviewMode, 1, 21.9f, 0, false},
};

class PageBreaks : public PageFrame, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(PageBreaks, BreakOnceTheCursorReachesTheLinePlusTheOffset) {
  const BreakCase& c = GetParam();
  if (c.mode == kPrintMode)
    report_test::BeginRecordedReport();
  else
    BeginPreviewReport();
  ReportState.Page = c.page;
  ReportState.CursorY = c.cursor;
  const size_t pagesBefore = LastRecording().pages.size();
  platform::SetDrawFont(ReportState.Fonts.Index);
  CheckPageBreak(c.offset, 794, 795);
  platform::DrawText(0, 0, "probe");  // in the font left selected

  const RecordedPage& last = LastRecording().pages.back();
  const RecordedText* probe = FindText(last, "probe");
  ASSERT_NE(probe, nullptr);
  if (!c.breaks) {
    EXPECT_EQ(ReportState.Page, c.page);
    EXPECT_EQ(ReportState.CursorY, c.cursor);
    EXPECT_EQ(LastRecording().pages.size(), pagesBefore);
    EXPECT_EQ(FindText(last, "Datei: neu"), nullptr);
    // Index stays selected
    EXPECT_EQ(probe->pixelHeight, c.mode == kPrintMode ? report_test::kIndexPx : platform::FontPixelHeight(16));
    return;
  }
  EXPECT_EQ(ReportState.Page, c.page + 1);
  EXPECT_EQ(probe->pixelHeight, c.mode == kPrintMode ? kNormalPx : kNormal);  // the header leaves Normal selected
  EXPECT_FALSE(probe->bold);
  EXPECT_FALSE(probe->underline);
  const std::string newPage = std::to_string(c.page + 1);
  if (c.mode == kPrintMode) {
    ASSERT_EQ(LastRecording().pages.size(), pagesBefore + 1);
    EXPECT_EQ(ReportState.CursorY, 3.0f);
    ExpectTextAt(LastRecording().pages[pagesBefore - 1], "Datei: neu", Px(2.0), PxDown(29.0), kSmallPx);
    ExpectTextAt(last, newPage, Px(19.0), PxDown(1.95), kNormalPx);
    EXPECT_EQ(FindText(last, "Datei: neu"), nullptr);
  } else {
    // Page 4 of the sheet begins at 3 x 29.7 = 89.1 cm; page 3's footer
    // lies at 59.4 + 29 = 88.4 cm.
    EXPECT_EQ(LastRecording().pages.size(), 1u);
    EXPECT_FLOAT_EQ(ReportState.CursorY, 92.1f);
    ExpectTextAt(last, "Datei: neu", 200, 8840, kSmall);
    ExpectTextAt(last, newPage, 1900, 8910 + 195, kNormal);
  }
}

INSTANTIATE_TEST_SUITE_P(Sites, PageBreaks, ::testing::ValuesIn(kBreakCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageFrame, PreviewPage3BeginsAt62_4WithItsHeaderOnTheSheet) {
  BeginPreviewReport();
  ReportState.Page = 2;
  ReportState.CursorY = 51.7f;  // 22 + 29.7: page 2's checkpoint line
  CheckPageBreak(0, 794, 795);
  platform::StopDrawing();
  EXPECT_EQ(ReportState.Page, 3);
  EXPECT_FLOAT_EQ(ReportState.CursorY, 62.4f);
  const RecordedPage& sheet = LastRecording().pages.at(0);
  ExpectTextAt(sheet, "Datei: neu", 200, 2970 + 2900, kSmall);
  ExpectTextAt(sheet, "Projekt:", 200, 5940 + 100, kSmall);
  ExpectTextAt(sheet, "3", 1900, 5940 + 195, kNormal);
  ASSERT_EQ(sheet.lines.size(), 1u);
  EXPECT_EQ(sheet.lines[0].y1, 5940 + 170);
}

TEST_F(PageFrame, StartNewPageDrawsNoFooter) {
  report_test::BeginRecordedReport();
  ReportState.CursorY = 12.0f;
  StartNewPage();
  FinishReportPrintJob();
  ASSERT_EQ(LastRecording().pages.size(), 2u);
  EXPECT_EQ(FindText(LastRecording().pages[0], "Datei: neu"), nullptr);
  EXPECT_NE(FindText(LastRecording().pages[1], "2"), nullptr);
  EXPECT_EQ(ReportState.CursorY, 3.0f);
}

TEST_F(PageFrame, ADateChangeShowsOnThePagesBegunAfterIt) {
  report_test::BeginRecordedReport();
  DrawPageHeader();
  platform::FixLocalDate(2026, 3, 8);
  ReportState.CursorY = 22.0f;
  CheckPageBreak(0, 794, 795);
  FinishReportPrintJob();
  ASSERT_EQ(LastRecording().pages.size(), 2u);
  EXPECT_NE(FindText(LastRecording().pages[0], "07.03.2026"), nullptr);
  EXPECT_NE(FindText(LastRecording().pages[1], "08.03.2026"), nullptr);
  EXPECT_EQ(ReportState.DateText, "08.03.2026");
}

TEST_F(PageFrame, PageNumbersHaveNoLeadingZeros) {
  report_test::BeginRecordedReport();
  ReportState.Page = 11;
  StartNewPage();
  FinishReportPrintJob();
  EXPECT_NE(FindText(LastRecording().pages.back(), "12"), nullptr);
}

}  // namespace
