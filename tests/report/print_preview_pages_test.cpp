// The preview's pages against the whole sheet: every page of every design
// case, at every zoom, shows exactly the pixels of its band of a sheet on
// which the report was drawn whole, all pages one below the other, as the
// preview drew it before it drew the shown page only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/preview_window_controls.h"
#include "input/element_tab_fixture.h"
#include "platform/drawing.h"
#include "platform/images.h"
#include "report/preview_state.h"
#include "report/print_preview.h"
#include "report/report_drawing.h"
#include "report/report_body.h"
#include "report/report_state.h"
#include "support/design_case.h"

namespace {

constexpr int kWholeSheet = 960;

// Pixels at zoom z of a length of `pixels` at zoom 1, halves to even.
int AtZoom(double pixels, double zoom) { return int(std::nearbyint(pixels * zoom)); }

class PreviewPages : public element_test::ElementTabFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  void TearDown() override {
    platform::FreeImage(kWholeSheet);
    ElementTabFixture::TearDown();
  }
  // The report drawn whole at the units and fonts of the last render, on a
  // sheet of five pages or as many as the report has.
  static void DrawWholeSheet(int pages, double zoom) {
    const int height = AtZoom(std::max(pages, 5) * 1754.0, zoom);
    ASSERT_TRUE(platform::CreateImage(kWholeSheet, AtZoom(1240, zoom), height));
    ASSERT_TRUE(platform::StartDrawingImage(kWholeSheet));
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, AtZoom(1240, zoom), height);
    platform::SetDrawColor(0, 0, 0);
    ReportState.PreviewTop = 0;
    ReportState.PreviewBottom = height;
    DrawReportBody();
    platform::StopDrawing();
  }
};

TEST_P(PreviewPages, EveryPageIsItsBandOfTheWholeSheet) {
  ASSERT_NO_FATAL_FAILURE(test_support::CalculateDesignCaseFile(GetParam()));
  for (int eighths = 2; eighths <= 8; ++eighths) {
    const double zoom = eighths / 8.0;
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    PreviewState.Zoom = float(zoom);
    PreviewState.CurrentPageImage = kFirstPreviewPage;
    RenderPrintPreview();
    const int pages = PreviewState.LastPageImage - kPreviewPageImageBase;
    ASSERT_GE(pages, 2);
    DrawWholeSheet(pages, zoom);
    const int width = AtZoom(1240, zoom);
    const int height = AtZoom(1754, zoom);
    for (int page = 1; page <= pages; ++page) {
      const int image = kPreviewPageImageBase + page;
      PreviewState.CurrentPageImage = image;
      RenderPrintPreview();
      ASSERT_EQ(platform::ImageWidth(image), width);
      ASSERT_EQ(platform::ImageHeight(image), height);
      const int top = AtZoom((page - 1) * 1754.0, zoom);
      int differing = 0;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          differing += platform::ImagePixel(image, x, y) != platform::ImagePixel(kWholeSheet, x, top + y);
      EXPECT_EQ(differing, 0) << "page " << page;
    }
  }
}

// A row of the report at an exact half lands, in the band of a page, where
// the whole sheet puts it: rounded on the sheet, halves to even, then counted
// from the band's top. With an odd band top, rounding the row counted from
// the top instead, or rounding halves up, puts it one row off.
class PreviewBand : public element_test::ElementTabFixture {
 protected:
  void TearDown() override {
    platform::FreeImage(kWholeSheet);
    ElementTabFixture::TearDown();
  }
};

TEST_F(PreviewBand, ARowAtAHalfLandsWhereTheWholeSheetPutsIt) {
  struct Case {
    int top;
    double row;   // of the sheet, at one pixel per cm
    int bandRow;  // worked out: 2.5 -> 2, 3.5 -> 4, 4.5 -> 4, 5.5 -> 6 on the sheet, less the top
  };
  const Case cases[] = {{0, 2.5, 2}, {1, 2.5, 1}, {1, 3.5, 3}, {3, 4.5, 1}, {3, 5.5, 3}};
  constexpr int kSize = 8;
  ReportState.OutputMode = kPreviewMode;
  ReportState.UnitX = 1;
  ReportState.UnitY = 1;
  for (const Case& c : cases) {
    ReportState.PreviewTop = c.top;
    ReportState.PreviewBottom = c.top + kSize;
    ASSERT_TRUE(platform::CreateImage(kWholeSheet, kSize, kSize));
    ASSERT_TRUE(platform::StartDrawingImage(kWholeSheet));
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, kSize, kSize);
    platform::SetDrawColor(0, 0, 0);
    DrawReportRule(0, c.row, kSize);
    platform::StopDrawing();
    std::vector<int> ruled;
    for (int y = 0; y < kSize; ++y) {
      if (platform::ImagePixel(kWholeSheet, 1, y) == 0) ruled.push_back(y);
    }
    EXPECT_EQ(ruled, std::vector<int>{c.bandRow}) << "top " << c.top << ", row " << c.row;
  }
}


INSTANTIATE_TEST_SUITE_P(Files, PreviewPages, ::testing::ValuesIn(test_support::DesignCaseFiles()), test_support::DesignCaseName);

}  // namespace
