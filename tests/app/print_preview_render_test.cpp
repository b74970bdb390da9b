// What a render of the preview draws and shows: page and sheet sizes at
// every zoom, the pixels of a page against the drawing rules, the same
// report as printed, and the paths without memory for the sheet, which
// holds the shown page.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "common/text_tables.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/recording.h"
#include "preview_fixture.h"
#include "report/preview_state.h"
#include "report/print_preview.h"
#include "report/report_fixture.h"
#include "report/report_output.h"
#include "report/report_state.h"
#include "support/pdf_tools.h"
#include "support/shown_pictures.h"
#include "support/temporary_folder.h"

namespace {

using preview_test::PageHeight;
using preview_test::PageWidth;
constexpr int W = kPrintPreviewWindow;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;

// Bytes of a 32-bit sheet at zoom z.
long long SheetBytes(double zoom) { return 4LL * PageWidth(zoom) * PageHeight(zoom); }

class PreviewRender : public preview_test::PreviewTest {
 protected:
  static void RenderAt(float zoom) {
    PreviewState.Zoom = zoom;
    RenderPrintPreview();
  }
};

TEST_F(PreviewRender, PageAndSheetSizesAtEveryZoom) {
  OpenPreview();
  for (int eighths = 2; eighths <= 8; ++eighths) {
    const double zoom = eighths / 8.0;
    SCOPED_TRACE(zoom);
    RenderAt(float(zoom));
    EXPECT_EQ(platform::ImageWidth(kPreviewSheet), PageWidth(zoom));
    EXPECT_EQ(platform::ImageHeight(kPreviewSheet), PageHeight(zoom));
    EXPECT_EQ(platform::ImageWidth(901), PageWidth(zoom));
    EXPECT_EQ(platform::ImageHeight(901), PageHeight(zoom));
    EXPECT_EQ(PageControl().width, PageWidth(zoom));
    EXPECT_EQ(PageControl().height, PageHeight(zoom));
    EXPECT_EQ(ScrollInner().width, PageWidth(zoom));
    EXPECT_EQ(ScrollInner().height, PageHeight(zoom));
    EXPECT_EQ(ReportState.UnitX, float(zoom) * float(1240.0 / 21));
    EXPECT_EQ(ReportState.UnitY, float(zoom) * float(1754.0 / 29.7));
    EXPECT_EQ(ReportState.OutputMode, kPreviewMode);
  }
}

TEST_F(PreviewRender, PageOneAtFullSizeFollowsTheDrawingRules) {
  OpenPreview();
  RenderAt(1.0f);
  const double unitX = double(float(1240.0 / 21));
  const double unitY = double(float(1754.0 / 29.7));
  // The header rule: 17.5 cm from x 1.8 cm at y 1.7 cm, its last pixel out.
  const int ruleY = int(std::nearbyint(1.7 * unitY));
  const int ruleX = int(std::nearbyint(1.8 * unitX));
  const int ruleLength = int(std::nearbyint(17.5 * unitX));
  ASSERT_EQ(ruleY, 100);
  ASSERT_EQ(ruleX, 106);
  ASSERT_EQ(ruleX + ruleLength - 1, 1138);
  for (int x = ruleX; x < ruleX + ruleLength; ++x) ASSERT_EQ(platform::ImagePixel(901, x, ruleY), kBlack) << x;
  EXPECT_EQ(platform::ImagePixel(901, ruleX - 1, ruleY), kWhite);
  EXPECT_EQ(platform::ImagePixel(901, ruleX + ruleLength, ruleY), kWhite);
  EXPECT_EQ(platform::ImagePixel(901, 5, 5), kWhite);
  EXPECT_EQ(platform::ImagePixel(901, 1235, 1750), kWhite);

  // The page is the sheet's copy.
  for (int y = 0; y < 1754; y += 3) {
    for (int x = 0; x < 1240; ++x) {
      ASSERT_EQ(platform::ImagePixel(901, x, y), platform::ImagePixel(kPreviewSheet, x, y)) << x << ", " << y;
    }
  }
}

TEST_F(PreviewRender, ThePreviewDrawsWhatThePrinterGets) {
  OpenPreview();
  RenderAt(1.0f);
  const int previewPages = PreviewState.LastPageImage - kPreviewPageImageBase;

  // The recording printer at 100 px per cm.
  dialogs_->Answer(report_test::RecordingPrinter(2100, 2970));
  PrintReport();
  const platform::Recording& recording = platform::LastRecording();
  ASSERT_EQ(recording.pages.size(), size_t(previewPages));

  const std::filesystem::path folder = test_support::MakeTemporaryFolder("kvt-preview");
  const std::string pdf = (folder / "report.pdf").string();
  dialogs_->Answer(report_test::PdfPrinter(pdf));
  PrintReport();
  EXPECT_EQ(test_support::PdfInfo(pdf, "Pages"), std::to_string(previewPages));
  std::filesystem::remove_all(folder);

  // Every text of every page shows dark pixels in the preview's image of
  // that page where the recording put it, scaled by the ratio of the units.
  const double scaleX = double(float(1240.0 / 21)) / 100.0;
  const double scaleY = double(float(1754.0 / 29.7)) / 100.0;
  for (int page = 1; page <= previewPages; ++page) {
    const int image = kPreviewPageImageBase + page;
    PreviewState.CurrentPageImage = image;
    RenderPrintPreview();
    const platform::RecordedPage& recorded = recording.pages[size_t(page - 1)];
    ASSERT_FALSE(recorded.texts.empty());
    for (const platform::RecordedText& text : recorded.texts) {
      if (text.text.empty()) continue;
      SCOPED_TRACE(text.text);
      const int left = int(std::nearbyint(text.x * scaleX));
      const int top = int(std::nearbyint(text.y * scaleY));
      const int height = int(std::nearbyint(text.pixelHeight * scaleY));
      bool dark = false;
      for (int y = top; y < top + height && !dark; ++y) {
        for (int x = left; x < left + 3 * height && !dark; ++x) dark = platform::ImagePixel(image, x, y) == kBlack;
      }
      EXPECT_TRUE(dark) << "page " << page << " at " << left << ", " << top;
    }
  }
}

TEST_F(PreviewRender, NoSheetAtTheSmallestZoomClosesThePreview) {
  OpenPreview();
  platform::SetImageSizeLimit(SheetBytes(0.25) - 1);
  RenderAt(0.25f);

  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, "VENDRALITH KVT-9");
  EXPECT_EQ(dialogs_->Last().text, TextTables.Message[661]);
  EXPECT_EQ(dialogs_->Last().buttons, platform::Buttons::Ok);
  EXPECT_FALSE(platform::WindowExists(W));
  EXPECT_TRUE(platform::WindowEnabled(kMainWindow));
  EXPECT_FALSE(platform::ImageExists(kPreviewSheet));
}

TEST_F(PreviewRender, NoSheetAfterAZoomInStepsBackAndKeepsThePage) {
  OpenPreview();
  // Room for the sheet at 0.625, not at 0.75.
  platform::SetImageSizeLimit(SheetBytes(0.75) - 1);
  ASSERT_GT(SheetBytes(0.75) - 1, SheetBytes(0.625));
  Press(kZoomInButton);
  ASSERT_EQ(PreviewState.Zoom, 0.625f);
  const platform::ImageHandle page = platform::GetImageHandle(901);

  Press(kZoomInButton);

  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, "VENDRALITH KVT-9");
  EXPECT_EQ(dialogs_->Last().text, TextTables.Message[662]);
  EXPECT_EQ(PreviewState.Zoom, 0.625f);
  EXPECT_FALSE(ButtonEnabled(kZoomInButton));
  EXPECT_TRUE(ButtonEnabled(kZoomOutButton));
  EXPECT_FALSE(platform::ImageExists(kPreviewSheet));
  EXPECT_EQ(platform::GetImageHandle(901), page);
  EXPECT_TRUE(test_support::ShowsPicture(W, kPreviewPageImage, page));
  EXPECT_EQ(PageControl().width, 775);
  EXPECT_EQ(PageControl().height, 1096);
  // The scroll area keeps the size set for the zoom that failed.
  EXPECT_EQ(ScrollInner().width, 930);
  EXPECT_EQ(ScrollInner().height, 1316);
  EXPECT_TRUE(platform::WindowExists(W));
  EXPECT_FALSE(platform::WindowEnabled(kMainWindow));
}

TEST_F(PreviewRender, NoSheetAtThreeEighthsEndsAtAQuarterWithZoomOutOff) {
  OpenPreview();
  platform::SetImageSizeLimit(SheetBytes(0.375) - 1);
  Press(kZoomOutButton);

  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().text, TextTables.Message[662]);
  EXPECT_EQ(PreviewState.Zoom, 0.25f);
  EXPECT_FALSE(ButtonEnabled(kZoomOutButton));
  EXPECT_FALSE(ButtonEnabled(kZoomInButton));
  EXPECT_EQ(PageControl().width, 310);
  EXPECT_EQ(PageControl().height, 438);
}

TEST_F(PreviewRender, ASheetThatCannotBeDrawnOnIsCutAsItIs) {
  OpenPreview();
  const int pagesBefore = PreviewState.LastPageImage;
  PreviewState.LastPageImage = 977;
  // Another drawing running makes the start on the sheet fail.
  ASSERT_TRUE(platform::CreateImage(960, 4, 4));
  ASSERT_TRUE(platform::StartDrawingImage(960));

  RenderAt(0.5f);

  EXPECT_EQ(PreviewState.LastPageImage, 977);
  EXPECT_EQ(platform::ImagePixel(901, 5, 5), kBlack);  // a new image is black
  EXPECT_EQ(platform::ImagePixel(901, 300, 100), kBlack);
  EXPECT_EQ(platform::ImageWidth(901), 620);
  EXPECT_TRUE(dialogs_->Shown().empty());
  platform::StopDrawing();
  platform::FreeImage(960);

  RenderAt(0.5f);
  EXPECT_EQ(PreviewState.LastPageImage, pagesBefore);
  EXPECT_EQ(platform::ImagePixel(901, 5, 5), kWhite);
}

TEST_F(PreviewRender, EveryPageOfAReportOfMoreThanFivePagesIsDrawn) {
  // The long part follows the short report when its option is on.
  platform::SetState(kMainWindow, kLongReportOption, 1);
  platform::SetState(kMainWindow, kShortReportOption, 0);
  OpenPreview();
  const int pages = PreviewState.LastPageImage - kPreviewPageImageBase;
  ASSERT_GT(pages, 5);

  EXPECT_EQ(platform::ImageHeight(kPreviewSheet), PageHeight(0.5));
  EXPECT_EQ(PreviewState.PageCapacity, 5);
  while (PreviewState.CurrentPageImage < 906) Press(kNextPageButton);
  // The sixth page has its header: the rule at y 1.7 cm of the page.
  const int ruleY = int(std::nearbyint(1.7 * 0.5 * double(float(1754.0 / 29.7))));
  EXPECT_EQ(platform::ImagePixel(906, 300, ruleY), kBlack);
  EXPECT_EQ(platform::ImageHeight(906), PageHeight(0.5));
}

}  // namespace
