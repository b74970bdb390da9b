// Where the pages of whole reports end: every design case printed short and
// long onto the recording printer, read back page by page. A heading stands
// on the page of the first row it introduces, and the notes that close a
// table stand under it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/design_results.h"
#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/recording.h"
#include "report/report_output.h"
#include "report_fixture.h"
#include "support/design_case.h"

namespace {

// A text of the report and the page it stands on, in drawing order.
struct PlacedText {
  std::string text;
  int page = 0;
  int y = 0;
  bool underline = false;
};

// A heading (or the text that opens a block) and the beginnings of the texts
// of which the first after it must stand on its page.
struct KeptTogether {
  std::string heading;
  std::vector<std::string> firstRows;
};

const KeptTogether kKeptTogether[] = {
    // The area loads head the table of loads per field too; its "g" column head.
    {"Flächenlasten:", {"g  [kN/m  ]"}},
    {"Einzellasten:", {"Feld Nr."}},
    {"Maßgebende Schnittgrößen (Bemessungswerte):", {"Feld Nr."}},
    // The notes that close the design forces, under the shear table.
    {"Querkräfte", {"ANMERKUNG: Alle Schnittgrößen"}},
    {"Nachweis der Tragfähigkeit:", {"Feld Nr."}},
    // The shear resistances of the parts, or of the whole section.
    {"Ermittlung des charakteristischen Wertes der aufnehmbaren Querkräfte", {"Teilquerschnitt", "Statisches Moment"}},
    {"Ermittlung des charakteristischen Wertes des aufnehmbaren positiven Biegemomentes", {"Teilquerschnitt", "Am "}},
    {"Ermittlung des charakteristischen Wertes des aufnehmbaren negativen Biegemomentes", {"Teilquerschnitt", "Am "}},
};

class ReportPageEnds : public element_test::ElementTabFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  static void CalculateCase(const std::string& file) {
    std::string error;
    const test_support::DesignCase c = test_support::ReadDesignCase(file, error);
    ASSERT_EQ(error, "");
    test_support::EnterAndCalculate(c);
    ASSERT_EQ(CalculationState.AnalysisDone, 1);
  }
  static std::vector<PlacedText> Print(bool longReport) {
    platform::SetState(kMainWindow, kLongReportOption, longReport ? 1 : 0);
    platform::SetState(kMainWindow, kShortReportOption, longReport ? 0 : 1);
    test_support::ScriptedDialogs().Answer(report_test::RecordingPrinter(2100, 2970));
    PrintReport();
    std::vector<PlacedText> texts;
    const auto& pages = platform::LastRecording().pages;
    for (size_t page = 0; page < pages.size(); ++page)
      for (const platform::RecordedText& shown : pages[page].texts)
        texts.push_back({shown.text, int(page) + 1, shown.y, shown.underline});
    return texts;
  }
};

bool StartsWithAny(const std::string& text, const std::vector<std::string>& beginnings) {
  for (const std::string& beginning : beginnings)
    if (text.rfind(beginning, 0) == 0) return true;
  return false;
}

// The recording printer has 100 px per cm: the footer stands at 29 cm.
constexpr int kFooterY = 2900;

TEST_P(ReportPageEnds, NoHeadingIsLeftAtTheFootOfAPage) {
  CalculateCase(GetParam());
  int headingsFound = 0;
  int shortPages = 0;
  for (bool longReport : {false, true}) {
    SCOPED_TRACE(longReport ? "long report" : "short report");
    const std::vector<PlacedText> texts = Print(longReport);
    for (size_t i = 0; i < texts.size(); ++i) {
      for (const KeptTogether& kept : kKeptTogether) {
        if (texts[i].text != kept.heading) continue;
        ++headingsFound;
        size_t row = i + 1;
        while (row < texts.size() && !StartsWithAny(texts[row].text, kept.firstRows)) ++row;
        ASSERT_LT(row, texts.size()) << kept.heading;
        EXPECT_EQ(texts[row].page, texts[i].page) << '"' << kept.heading << "\" on page " << texts[i].page;
      }
    }
    // Nor does any page end with a heading of its own: the lowest line
    // above the footer is not underlined, a governing value aside. The
    // short report may end with a note in the heading font, and the long
    // part starts on a page of its own.
    if (!longReport) shortPages = texts.back().page;
    for (int page = 1; page < texts.back().page; ++page) {
      if (page == shortPages) continue;
      const PlacedText* lowest = nullptr;
      for (const PlacedText& t : texts)
        if (t.page == page && t.y < kFooterY && (!lowest || t.y > lowest->y)) lowest = &t;
      if (!lowest || !lowest->underline) continue;
      const bool governing = lowest->text == "maßgebender Wert" || lowest->text.rfind("-> ", 0) == 0;
      EXPECT_TRUE(governing) << "page " << page << " ends with \"" << lowest->text << '"';
    }
  }
  // Area loads, design forces, verification; the long part's resistances.
  EXPECT_GE(headingsFound, 10);
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
  return std::filesystem::path(info.param).stem().string();
}

INSTANTIATE_TEST_SUITE_P(Files, ReportPageEnds, ::testing::ValuesIn(test_support::DesignCaseFiles()), CaseName);

}  // namespace
