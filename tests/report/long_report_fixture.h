// The long report on the 2100 x 2970 px recording printer (100 px per cm, so
// a position in cm reads as pixels / 100): the short report's last footer on
// page 1, then the long part; and reading back what the pages hold. Not yet
// moved to the PDF printer's size: its tests' positions are still written in
// px of that grid.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/beam_model.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/recording.h"
#include "report/long_report_resistances.h"
#include "report/long_report_slots.h"
#include "report/page_frame.h"
#include "report/report_body.h"
#include "report/report_fonts.h"
#include "report/report_print_job.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"
#include "support/started_main_window.h"

namespace long_report_test {

using platform::RecordedPage;
using platform::RecordedText;

// A text found on the recording, with its page (0 = the short report's).
struct Found {
  const RecordedText* text = nullptr;
  int page = -1;
};

class LongReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bool built = false;
    test_support::StartMainWindow(built);
    ASSERT_TRUE(built);
    platform::SetState(kMainWindow, kLongReportOption, 1);
    CrossSectionModel.UnitMoment = 100.0f;
    CrossSectionModel.UnitShear = 100.0f;
    MaterialTable.Text[1][kGradeName] = "C24";
    MaterialTable.Text[2][kGradeName] = "C30";
    MaterialTable.Text[4][kGradeName] = "Akustik-WT ";
    StaticSystem.SpanCount = 1.0f;
    platform::SetState(kMainWindow, kSpanCountCombo, 0);  // one span
  }
  void TearDown() override {
    platform::StopDrawing();
    platform::EndPrintJob();
  }

  // The short report's end and the long part, as the report body runs them.
  static void PrintLongReport() {
    report_test::BeginRecordedReport(3.0f, 2100, 2970);
    DrawPageHeader();
    ASSERT_TRUE(EndShortReport());
    FormReportResistances();  // as the calculation forms them
    DrawLongReport();
    FinishReportPrintJob();
  }

  static const std::vector<RecordedPage>& Pages() { return platform::LastRecording().pages; }

  // The first text that reads `text`, from page `fromPage` on.
  static Found Find(const std::string& text, int fromPage = 0) {
    const std::vector<RecordedPage>& pages = Pages();
    for (int page = fromPage; page < int(pages.size()); ++page)
      for (const RecordedText& shown : pages[page].texts)
        if (shown.text == text) return {&shown, page};
    return {};
  }
  static int Count(const std::string& text) {
    int count = 0;
    for (const RecordedPage& page : Pages())
      for (const RecordedText& shown : page.texts) count += shown.text == text;
    return count;
  }
  // Every text of the report in drawing order, pages one after the other.
  static std::vector<std::string> AllTexts() {
    std::vector<std::string> texts;
    for (const RecordedPage& page : Pages())
      for (const RecordedText& shown : page.texts) texts.push_back(shown.text);
    return texts;
  }
  // Position of `text` in AllTexts(), -1 when absent.
  static int OrderOf(const std::string& text, int after = -1) {
    const std::vector<std::string> texts = AllTexts();
    for (int i = after + 1; i < int(texts.size()); ++i)
      if (texts[i] == text) return i;
    return -1;
  }
  static int FooterCount(const RecordedPage& page) {
    int count = 0;
    for (const RecordedText& shown : page.texts) count += shown.text.rfind("Datei: ", 0) == 0;
    return count;
  }
  // `text` drawn at (x, y) px on a page from `fromPage` on.
  static void ExpectAt(const std::string& text, int x, int y, int fromPage = 0) {
    std::string seen;
    const std::vector<RecordedPage>& pages = Pages();
    for (int page = fromPage; page < int(pages.size()); ++page)
      for (const RecordedText& shown : pages[page].texts) {
        if (shown.text != text) continue;
        if (shown.x == x && shown.y == y) return;
        seen += " page " + std::to_string(page) + " (" + std::to_string(shown.x) + ", " + std::to_string(shown.y) + ")";
      }
    ADD_FAILURE() << '"' << text << "\" not at (" << x << ", " << y << "); drawn at:" << seen;
  }
  // Pixel x of an index or exponent after the first `letters` characters of
  // the formula text `text` (found where it begins), as the rule places it:
  // the usual gap after its letter, measured (in `font`) where the letter is
  // drawn, in the piece of the text that holds it. -1 when the text is not
  // found or is shorter.
  static int IndexAfterLetter(const Found& text, std::size_t letters, platform::FontHandle font) {
    if (text.text == nullptr) return -1;
    const std::vector<RecordedText>& texts = Pages()[std::size_t(text.page)].texts;
    std::size_t before = 0;
    for (std::size_t i = std::size_t(text.text - texts.data());
         i < texts.size() && texts[i].y == text.text->y && texts[i].pixelHeight == text.text->pixelHeight; ++i) {
      const RecordedText& piece = texts[i];
      if (letters <= before + piece.text.size())
        return int(std::nearbyint(piece.x + 0.05 * 100 +
                                  platform::TextWidthIn(font, piece.text.substr(0, letters - before))));
      before += piece.text.size();
    }
    return -1;
  }
  // The text at `order` in AllTexts() joined with the texts drawn after it
  // on its line in its font: the pieces of a formula text that an index too
  // wide for its blanks breaks.
  static std::string LineFrom(int order) {
    std::vector<const RecordedText*> all;
    for (const RecordedPage& page : Pages())
      for (const RecordedText& shown : page.texts) all.push_back(&shown);
    if (order < 0 || order >= int(all.size())) return {};
    const RecordedText& first = *all[std::size_t(order)];
    std::string line;
    for (std::size_t i = std::size_t(order);
         i < all.size() && all[i]->y == first.y && all[i]->pixelHeight == first.pixelHeight; ++i)
      line += all[i]->text;
    return line;
  }
  // The number of lines along which `text` is drawn, whole or in the pieces
  // that an index too wide for its blanks breaks it into.
  static int LinesWith(const std::string& text) {
    int lines = 0;
    for (const RecordedPage& page : Pages()) {
      std::vector<std::pair<int, int>> seen;  // y and font height of each line
      for (const RecordedText& first : page.texts) {
        const std::pair<int, int> key{first.y, first.pixelHeight};
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        std::string line;
        for (const RecordedText& shown : page.texts)
          if (shown.y == first.y && shown.pixelHeight == first.pixelHeight) line += shown.text;
        lines += line.find(text) != std::string::npos;
      }
    }
    return lines;
  }
  static bool DrawnAlongALine(const std::string& text) { return LinesWith(text) > 0; }
  // The text at `order` in AllTexts() with its page.
  static Found AtOrder(int order) {
    const std::vector<RecordedPage>& pages = Pages();
    for (int page = 0; page < int(pages.size()); ++page)
      for (const RecordedText& shown : pages[page].texts)
        if (order-- == 0) return {&shown, page};
    return {};
  }
  // The index `text` drawn as a subscript on the line of `anchor`.
  static Found SubscriptOf(const Found& anchor, const std::string& text) {
    for (const RecordedText& shown : Pages()[anchor.page].texts)
      if (shown.text == text && shown.y == anchor.text->y + 20) return {&shown, anchor.page};
    return {};
  }
  // The texts drawn on the same line as `anchor` (same y, same page).
  static std::vector<std::string> LineOf(const Found& anchor) {
    std::vector<std::string> line;
    for (const RecordedText& shown : Pages()[anchor.page].texts)
      if (shown.y == anchor.text->y) line.push_back(shown.text);
    return line;
  }
};

}  // namespace long_report_test
