// Where the pages of whole reports end: every design case printed short and
// long onto the recording printer, read back page by page. A heading stands
// on the page of the first row it introduces, a span slot's head on the page
// of its body, and the notes that close a table stand under it. In the long
// part no page begins with a result, and a heading keeps two lines of what
// it heads under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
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
  int x = 0;
  int y = 0;
  bool underline = false;
  int pixelHeight = 0;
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

class PrintedPages : public element_test::ElementTabFixture {
 protected:
  static std::vector<PlacedText> Print(bool longReport) {
    platform::SetState(kMainWindow, kLongReportOption, longReport ? 1 : 0);
    platform::SetState(kMainWindow, kShortReportOption, longReport ? 0 : 1);
    test_support::ScriptedDialogs().Answer(report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
    PrintReport();
    std::vector<PlacedText> texts;
    const auto& pages = platform::LastRecording().pages;
    for (size_t page = 0; page < pages.size(); ++page)
      for (const platform::RecordedText& shown : pages[page].texts)
        texts.push_back({shown.text, int(page) + 1, shown.x, shown.y, shown.underline, shown.pixelHeight});
    return texts;
  }
};

class ReportPageEnds : public PrintedPages, public ::testing::WithParamInterface<std::string> {};

bool StartsWithAny(const std::string& text, const std::vector<std::string>& beginnings) {
  for (const std::string& beginning : beginnings)
    if (text.rfind(beginning, 0) == 0) return true;
  return false;
}

// The recording printer at the PDF printer's size: the footer stands at
// 29 cm; the Small font, the smallest of the fonts whole lines are drawn in,
// is kSmallPx high.
const int kFooterY = report_test::PxDown(29.0);
constexpr int kSmallPixels = report_test::kSmallPx;

// The first text from `from` on that starts with `beginning`; texts.size()
// when there is none.
size_t NextStartingWith(const std::vector<PlacedText>& texts, size_t from, const std::string& beginning) {
  while (from < texts.size() && texts[from].text.rfind(beginning, 0) != 0) ++from;
  return from;
}

// A span slot's head (heading, numbering note, the two lengths) ends with a
// page-break check: the first text after the second length that is not the
// footer is its body's first line, and it stands on the heading's page. The
// stiffness derivation's heading stands on the page of its first slot's head.
// Returns the number of heads seen.
int ExpectSlotHeadsWithTheirBodies(const std::vector<PlacedText>& texts) {
  const std::string length = TextTables.Message[1019] + ": ";
  const std::string designLength = TextTables.Message[1020] + ": ";
  int heads = 0;
  for (size_t i = NextStartingWith(texts, 0, length); i < texts.size(); i = NextStartingWith(texts, i + 1, length)) {
    size_t heading = i;
    while (heading > 0 && !(texts[heading].underline && texts[heading].x == report_test::Px(2.0))) --heading;
    size_t body = NextStartingWith(texts, i + 1, designLength) + 1;
    while (body < texts.size() && texts[body].y >= kFooterY) ++body;
    if (body >= texts.size()) {
      ADD_FAILURE() << '"' << texts[heading].text << "\" has no body";
      break;
    }
    ++heads;
    EXPECT_EQ(texts[body].page, texts[heading].page)
        << '"' << texts[heading].text << "\" on page " << texts[heading].page << ", its body begins with \""
        << texts[body].text << '"';
  }
  const size_t derivation = NextStartingWith(texts, 0, TextTables.Message[1089]);
  const size_t firstHead = NextStartingWith(texts, derivation, length);
  if (firstHead < texts.size()) {
    EXPECT_EQ(texts[firstHead].page, texts[derivation].page) << texts[derivation].text;
  }
  return heads;
}

// Between the header and the footer: the body begins at 3 cm.
bool InBody(const PlacedText& t) { return t.y >= report_test::PxDown(3.0) && t.y < kFooterY; }

// The tops of the lines of a page's body, in order: the distinct rows of its
// texts above the footer, an index or exponent (in a smaller font than any
// line's) standing off its line's top.
std::vector<int> LineTops(const std::vector<PlacedText>& texts, int page) {
  std::vector<int> tops;
  for (const PlacedText& t : texts)
    if (t.page == page && InBody(t) && t.pixelHeight >= kSmallPixels) tops.push_back(t.y);
  std::sort(tops.begin(), tops.end());
  tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
  return tops;
}

// A result ("-> V   = 57.33 kN"): a check's, or the governing value's.
bool IsResult(const PlacedText& t) { return t.text.rfind("-> ", 0) == 0; }

bool LineHasResult(const std::vector<PlacedText>& texts, int page, int top) {
  for (const PlacedText& t : texts)
    if (t.page == page && t.y == top && IsResult(t)) return true;
  return false;
}

// Whether the lines a heading (texts[heading]) heads, those indented under
// it down to the next underlined line or line as far left as it, are some
// and all on its page: a heading of one line's content ("Teilquerschnitt 1"
// over "Dieser Teilquerschnitt hat keine Spannungsnulllinie ...") has the
// whole of it under it.
bool HeadsOnlyLinesOfItsPage(const std::vector<PlacedText>& texts, size_t heading) {
  const PlacedText& h = texts[heading];
  bool some = false;
  for (size_t k = heading + 1; k < texts.size(); ++k) {
    const PlacedText& t = texts[k];
    const bool ownLine = t.page == h.page && t.y == h.y;
    if (ownLine || !InBody(t) || t.pixelHeight < kSmallPixels) continue;
    if (t.underline || t.x <= h.x) break;
    if (t.page != h.page) return false;
    some = true;
  }
  return some;
}

// In the long part no page begins with a result: a check's result line
// stays with the stress it checks, a governing value with the last block it
// closes. A heading (underlined, a governing value's line aside) has at
// least two lines under it on its page, or all it heads.
void ExpectNothingStranded(const std::vector<PlacedText>& texts, int firstPage) {
  for (int page = firstPage; page <= texts.back().page; ++page) {
    const std::vector<int> tops = LineTops(texts, page);
    if (tops.empty()) continue;
    EXPECT_FALSE(LineHasResult(texts, page, tops.front())) << "page " << page << " begins with a result";
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    const PlacedText& t = texts[i];
    if (t.page < firstPage || !t.underline || !InBody(t) || LineHasResult(texts, t.page, t.y)) continue;
    const std::vector<int> tops = LineTops(texts, t.page);
    const auto below = tops.end() - std::upper_bound(tops.begin(), tops.end(), t.y);
    if (below >= 2 || HeadsOnlyLinesOfItsPage(texts, i)) continue;
    ADD_FAILURE() << "page " << t.page << ": \"" << t.text << "\" with " << below << " line(s) under it";
  }
}

TEST_P(ReportPageEnds, NoHeadingIsLeftAtTheFootOfAPage) {
  ASSERT_NO_FATAL_FAILURE(test_support::CalculateDesignCaseFile(GetParam()));
  int headingsFound = 0;
  int shortPages = 0;
  int slotHeads = 0;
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
    if (longReport) slotHeads = ExpectSlotHeadsWithTheirBodies(texts);
    if (longReport) ExpectNothingStranded(texts, shortPages + 1);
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
  EXPECT_GE(slotHeads, 1);
}


// The designs whose long reports were seen printed with a shear check's
// result alone at the top of a page and with the heading of the section
// values alone at a page's foot, as they were printed: in French, the three
// spans, and the two-span DIN design in fire class R-60.
struct SeenDesign {
  const char* name;
  const char* file;
  const char* fireClass;
};
const SeenDesign kSeenDesigns[] = {
    {"ThreeSpans", "three_spans.case", nullptr},
    {"TwoSpansDinR60", "din_partitions_snow.case", "R-60"},
};

class SeenInFrench : public PrintedPages, public ::testing::WithParamInterface<SeenDesign> {};

TEST_P(SeenInFrench, LongReportStrandsNothing) {
  std::string error;
  test_support::DesignCase c =
      test_support::ReadDesignCase(std::string(KVT_SOURCE_DIR "/tests/design_cases/") + GetParam().file, error);
  ASSERT_EQ(error, "");
  if (GetParam().fireClass) c.fireClass = GetParam().fireClass;
  test_support::EnterAndCalculate(c);
  SwitchLanguageAsTheUserDoes(2);
  UserClick(kCalculateButton);
  const int shortPages = Print(false).back().page;
  const std::vector<PlacedText> texts = Print(true);
  ASSERT_GT(texts.back().page, shortPages);
  ExpectNothingStranded(texts, shortPages + 1);
}

INSTANTIATE_TEST_SUITE_P(Designs, SeenInFrench, ::testing::ValuesIn(kSeenDesigns),
                         [](const ::testing::TestParamInfo<SeenDesign>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Files, ReportPageEnds, ::testing::ValuesIn(test_support::DesignCaseFiles()), test_support::DesignCaseName);

}  // namespace
