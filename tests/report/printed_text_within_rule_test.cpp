// No printed text runs past the right end of the page header's rule, at the
// extremes of what a user can enter: the widest element names the catalogue
// offers in each fire class, whose fire note stands after the name, and the
// largest values the fields take, whose deflections fill the table's cells.
// Printed on the recording printer at the PDF printer's 600 dpi, so that the
// texts have the PDF page's widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/design_results.h"
#include "app/whole_design_fixture.h"
#include "catalogue/catalogue_block.h"
#include "catalogue/catalogue_vocabulary.h"
#include "catalogue/element_catalogue.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "support/page_audit.h"
#include "platform/controls.h"
#include "platform/recording.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/design_case.h"
#include "support/own_section_entry.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kFireDesignOnlyRow = 1110;
const char* const kLanguageNames[] = {"German", "French", "Italian", "English"};

void PrintOnTheRecordingPrinter(int reportOption) {
  report_test::PrintReportOn(reportOption, report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
}

// The element's name as the element tab composes it for the report: the
// model, the layer variant (an acoustic one by its code), the profile, the
// NSI soffit, and the height after a dash. The test reads it back from the
// printed page, so a name composed otherwise fails there.
std::string ElementName(const CatalogueKey& key) {
  const auto& message = TextTables.Message;
  std::string layer = message[key.LayerVariant];
  if (key.LayerVariant == kAcousticPlainRow) layer = "";
  if (key.LayerVariant == kAcousticInsulatedRow) layer = "_z0_ql-d";
  if (key.LayerVariant == kAcousticInsulatedTopRow) layer = "_z26_ql-d";
  std::string profile = message[key.Profile];
  if (key.Profile == kAcousticProfileRow) profile = "_a50g_" + message[kAcousticProfileRow];
  if (key.Profile == kLowAbsorptionProfileRow) profile = "_a0_" + message[kAcousticProfileRow];
  if (key.Profile == kClosedProfileRow) profile = "_a0";
  const std::string surface = key.Surface == kNsiSurfaceRow ? "_NSI" : "";
  return TextTables.Label[key.Model] + layer + profile + surface + " - " + message[key.Height];
}

// The widest or the narrowest name of a fire class's elements in the
// report's running font on the recording printer, the language's texts in
// place.
enum class NameWidth { Widest, Narrowest };
void PrintTo(NameWidth width, std::ostream* out) { *out << (width == NameWidth::Widest ? "widest" : "narrowest"); }

CatalogueKey ElementOfWidth(int fireClass, NameWidth wanted) {
  report_test::BeginRecordedReport();
  const CatalogueKey* chosen = nullptr;
  double chosenWidth = 0;
  for (const CatalogueRow& row : ElementCatalogue.Tables[std::size_t(fireClass)]) {
    const double width = ReportTextWidth(ReportState.Fonts.Normal, ElementName(row.Key));
    if (!chosen || (wanted == NameWidth::Widest ? width > chosenWidth : width < chosenWidth)) {
      chosen = &row.Key;
      chosenWidth = width;
    }
  }
  platform::EndPrintJob();
  return chosen ? *chosen : CatalogueKey{};
}

// Texts that share a pixel of their cells.
bool Overlap(const platform::RecordedText& a, const platform::RecordedText& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// (language 1..4, fire class 1..3, name width)
using FireNoteCase = std::tuple<int, int, NameWidth>;

class CatalogueFireNote : public whole_design_test::WholeDesignFixture,
                          public ::testing::WithParamInterface<FireNoteCase> {};

// The element chosen as a user chooses it in that language, on one span of
// 4 m; page 1 of its short report names it and sets the fire note after it:
// 2 cm after a name that leaves room for that, nearer or on the next line
// after one that does not, but always within the rule and clear of every
// other text.
TEST_P(CatalogueFireNote, TheNoteStandsAfterTheNameWithinTheRule) {
  const auto [language, fireClass, wanted] = GetParam();
  ASSERT_TRUE(LoadBuiltInCatalogue());
  UseLanguage(language);
  const CatalogueKey key = ElementOfWidth(fireClass, wanted);
  ASSERT_NE(key.Model, 0);
  const std::string name = ElementName(key);
  SCOPED_TRACE(name);
  test_support::DesignCase c;
  c.model = TextTables.Label[key.Model];
  c.surface = IsAcousticModel(key.Model) ? "" : TextTables.Label[key.Surface];
  c.variant = TextTables.Message[key.LayerVariant];
  c.profile = TextTables.Message[key.Profile];
  c.height = TextTables.Message[key.Height];
  c.fireClass = TextTables.Label[kFireClassRows[std::size_t(fireClass)]];
  c.spanCount = "1";
  c.lengths[1] = "4000";
  test_support::EnterAndCalculate(c);
  ASSERT_EQ(CalculationState.AnalysisDone, 1);

  PrintOnTheRecordingPrinter(kShortReportOption);
  const platform::Recording& drawn = platform::LastRecording();
  for (const std::string& fault : test_support::TextsPastHeaderRule(drawn)) ADD_FAILURE() << fault;
  const platform::RecordedPage& page = drawn.pages.at(0);
  const platform::RecordedText* element = report_test::FindText(page, name);
  const platform::RecordedText* note =
      report_test::FindText(page, TextTables.Message[kFireDesignOnlyRow] + " " + c.fireClass);
  ASSERT_NE(element, nullptr) << "the element's name is not printed as composed";
  ASSERT_NE(note, nullptr);
  for (const platform::RecordedText& other : page.texts)
    EXPECT_TRUE(&other == note || !Overlap(other, *note)) << "\"" << other.text << "\" meets the note";
  const int elementEnd = element->x + element->width;
  const double unit = ReportState.UnitX;  // px per cm
  const double twoBlanks = ReportTextWidth(ReportState.Fonts.Heading, "  ") * unit;
  if (wanted == NameWidth::Narrowest) {
    EXPECT_EQ(note->y, element->y);
    EXPECT_NEAR(note->x, elementEnd + 2.0 * unit, 1.0) << "the note leaves its place 2 cm after the name";
  } else if (note->y == element->y) {
    EXPECT_GE(note->x - elementEnd, twoBlanks - 1.0) << "less than two blanks between the name and the note";
  } else {
    EXPECT_GE(note->y, element->y + element->height);
    const platform::RecordedLine* rule = test_support::HeaderRule(page);
    ASSERT_NE(rule, nullptr);
    EXPECT_GT(elementEnd + twoBlanks + note->width, std::max(rule->x1, rule->x2) + 1.0)
        << "the note leaves the name's line, where it had room";
  }
}

std::string FireNoteCaseName(const ::testing::TestParamInfo<FireNoteCase>& info) {
  const auto [language, fireClass, wanted] = info.param;
  return std::string(kLanguageNames[language - 1]) + "_R" + std::to_string(30 * fireClass) +
         (wanted == NameWidth::Widest ? "_WidestName" : "_NarrowestName");
}

INSTANTIATE_TEST_SUITE_P(FireClasses, CatalogueFireNote,
                         ::testing::Combine(::testing::Range(1, kLanguageCount + 1), ::testing::Range(1, kFireClassCount),
                                            ::testing::Values(NameWidth::Widest, NameWidth::Narrowest)),
                         FireNoteCaseName);

// (DIN, language 1..4)
using LargestInputCase = std::tuple<bool, int>;

class LargestInputs : public whole_design_test::WholeDesignFixture,
                      public ::testing::WithParamInterface<LargestInputCase> {
 protected:
  void TearDown() override {
    UseLanguage(1);
    WholeDesignFixture::TearDown();
  }
};

// The thinnest section of one's own, three layers of 6 mm, on the longest
// span of 18 m under the largest loads the fields take, 1000 kN/m² dead and
// 1000 kN/m² imposed: deflections of kilometres, every table's numbers at
// their widest. The section's editor chooses the norm.
TEST_P(LargestInputs, EveryTextOfBothReportsEndsWithinTheRule) {
  const auto [din, language] = GetParam();
  ASSERT_NO_FATAL_FAILURE(test_support::EnterOwnSection({{"6"}, {"6"}, {"6"}}, din));
  CalculateOneSpan("18000", "1000", "1000");
  ASSERT_EQ(CalculationState.AnalysisDone, 1);
  ASSERT_EQ(platform::GetState(W, kNormDinOption), din ? 1 : 0);
  if (language != 1) {
    ASSERT_NO_FATAL_FAILURE(SwitchLanguageAndCalculate(language));
  }
  for (int option : {kShortReportOption, kLongReportOption}) {
    PrintOnTheRecordingPrinter(option);
    const char* report = option == kLongReportOption ? "long report " : "short report ";
    for (const std::string& fault : test_support::TextsPastHeaderRule(platform::LastRecording()))
      ADD_FAILURE() << report << fault;
  }
}

std::string LargestInputCaseName(const ::testing::TestParamInfo<LargestInputCase>& info) {
  const auto [din, language] = info.param;
  return std::string(din ? "DIN_" : "EC_") + kLanguageNames[language - 1];
}

INSTANTIATE_TEST_SUITE_P(Norms, LargestInputs,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(1, kLanguageCount + 1)),
                         LargestInputCaseName);

}  // namespace
