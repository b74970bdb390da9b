// Own cross-sections, typed into the editor in internal-use mode and
// calculated as a user does, for which a number cannot exist: the result
// panel, the calculate button and both printed reports say so in words and
// give the verdict the mechanics give, and no text of the panel or of
// either report reads "nan", "inf" or a question mark for a number.
//
// - Five layers 40 / 30 / 40 / 30 / 40 mm, the 30 mm layers cross layers:
//   symmetric, so that the neutral axis passes through the centroid of the
//   middle part. That centroid has no stress under any moment and limits
//   none: the long report's check lines say so instead of a resistance.
// - A finger-jointed outer lamella of 5 mm keeps none of its bending
//   strength (f_KZ = 0): the moment that stretches it meets a resistance of
//   0 and cannot be carried, its utilisation has no number and the check
//   fails; the moment of the other sign, where none acts, has nothing to
//   carry and passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/design_results.h"
#include "analysis/utilisation.h"
#include "app/whole_design_fixture.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/recording.h"
#include "platform/windows.h"
#include "report/report_fixture.h"
#include "report/report_output.h"
#include "section/model/editor_form_numbers.h"
#include "support/design_case.h"
#include "support/not_a_number_text.h"
#include "support/pdf_tools.h"
#include "support/shown_pictures.h"
#include "support/temporary_folder.h"
#include "support/user_actions.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kGerman = 1;
const char* const kLanguageNames[] = {"German", "French", "Italian", "English"};

// What each language says, as the user reads it.
struct Words {
  const char* unstressed;    // a check place without stress
  const char* noResistance;  // the unbounded sign's reason
};
const Words kWords[] = {
    {"nicht maßgebend", "∞: kein Widerstand (R = 0), die Einwirkung kann nicht aufgenommen werden"},
    {"non déterminant", "∞ : aucune résistance (R = 0), l'action ne peut pas être reprise"},
    {"non determinante", "∞: nessuna resistenza (R = 0), l'azione non può essere assorbita"},
    {"does not govern", "∞: no resistance (R = 0), the action cannot be carried"},
};

struct Layer {
  const char* thickness;
  bool crossLayer = false;
};

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

class OwnSectionWords : public whole_design_test::WholeDesignFixture {
 protected:
  void SetUp() override {
    WholeDesignFixture::SetUp();
    folder_ = test_support::MakeTemporaryFolder("kvt-own-section-words");
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    platform::CloseWindow(kCrossSectionWindow);
    UseLanguage(kGerman);
    WholeDesignFixture::TearDown();
  }

  // The editor reached through the access box, the layers typed from the
  // bottom up without board detail (625 mm net, 600 mm in contact, both
  // finger joints on as the editor starts), applied; then spans of the given
  // lengths with 1.0 kN/m² dead load on each and category A, calculated.
  void EnterAndCalculate(const std::vector<Layer>& layers, const std::vector<std::string>& spans) {
    dialogs_->Answer(std::string("Q-Morva"));
    UserClick(kOwnSectionCheck);
    UserClick(kOpenEditorButton);
    ASSERT_TRUE(platform::WindowExists(kCrossSectionWindow));
    const int n = int(layers.size());
    test_support::Choose(kCrossSectionWindow, kLayerCountCombo, n - 1);
    Pump();
    test_support::Click(kCrossSectionWindow, kBoardDetailCheck);
    Pump();
    ASSERT_EQ(platform::GetState(kCrossSectionWindow, kFingerJointBottomCheck), 1);
    ASSERT_EQ(platform::GetState(kCrossSectionWindow, kFingerJointTopCheck), 1);
    for (int i = 1; i <= n; ++i) {
      EnterInEditor(kThicknessField + i, layers[std::size_t(i - 1)].thickness, kElementWidthField);
      if (!layers[std::size_t(i - 1)].crossLayer) continue;
      test_support::Click(kCrossSectionWindow, kCrossLayerCheck + i);
      Pump();
    }
    for (int i = 1; i <= n; ++i)
      if (!layers[std::size_t(i - 1)].crossLayer) EnterInEditor(kNetWidthField + i, "625", kElementWidthField);
    for (int i = 2; i <= n; ++i) EnterInEditor(kContactJointField + i, "600", kElementWidthField);
    test_support::Click(kCrossSectionWindow, kApplyButton);
    Pump();
    ASSERT_FALSE(platform::WindowExists(kCrossSectionWindow));

    test_support::DesignCase c;
    c.spanCount = std::to_string(spans.size());
    for (std::size_t k = 0; k < spans.size(); ++k) {
      c.lengths[k + 1] = spans[k];
      c.deadLoads.emplace_back(int(k + 1), "1.0");
    }
    c.useCategory = "A   - Wohnflächen (Decken)                 (2,0 kN/m²)";
    test_support::EnterInputAndCalculate(c);
    ASSERT_EQ(CalculationState.AnalysisDone, 1);
  }

  static void ExpectPanelReadsNumbersOrWords() {
    for (int control = 0; control < 1000; ++control)
      EXPECT_FALSE(test_support::ReadsNotANumber(platform::GetText(W, control))) << control << ": " << platform::GetText(W, control);
  }

  // The report printed to a PDF; every page's text as pdftotext reads it.
  std::string PrintedText(int option, const std::string& name) {
    UserClick(option);
    const std::string pdf = (folder_ / (name + ".pdf")).string();
    dialogs_->Answer(report_test::PdfPrinter(pdf));
    PrintReport();
    const std::string text = test_support::PdfText(pdf);
    EXPECT_FALSE(text.empty()) << name;
    test_support::ExpectNoNotANumber(name, test_support::TextLines(text));
    return text;
  }

  // The same report on the recording printer: the texts that read `words`
  // end within the page header's rule and overlap no other text of their
  // line; how many there are.
  static int ExpectWordsWithinTheirLine(int option, const std::string& words) {
    UserClick(option);
    test_support::ScriptedDialogs().Answer(report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
    PrintReport();
    int found = 0;
    for (const platform::RecordedPage& page : platform::LastRecording().pages) {
      int ruleEnd = 0;
      int ruleY = page.lines.empty() ? 0 : page.lines.front().y1;
      for (const platform::RecordedLine& line : page.lines)
        if (line.y1 == line.y2 && line.y1 <= ruleY) {
          ruleY = line.y1;
          ruleEnd = std::max(line.x1, line.x2);
        }
      for (const platform::RecordedText& text : page.texts) {
        if (text.text.find(words) == std::string::npos) continue;
        ++found;
        EXPECT_LE(text.x + text.width, ruleEnd) << text.text;
        for (const platform::RecordedText& other : page.texts) {
          if (&other == &text || other.y + other.height <= text.y || text.y + text.height <= other.y) continue;
          EXPECT_TRUE(other.x + other.width <= text.x || text.x + text.width <= other.x)
              << "\"" << other.text << "\" over \"" << text.text << "\"";
        }
      }
    }
    return found;
  }

  std::filesystem::path folder_;
};

// The middle part's centroid lies on the zero line: under +M and under -M
// its check line says in words that it does not govern, in every language,
// within the line; the design passes on the resistances of the other
// places.
TEST_F(OwnSectionWords, CentroidOnTheZeroLineSaysItDoesNotGovern) {
  ASSERT_NO_FATAL_FAILURE(
      EnterAndCalculate({{"40"}, {"30", true}, {"40"}, {"30", true}, {"40"}}, {"4000"}));
  const UtilisationSummaryRecord& u = UtilisationSummary;
  for (float utilisation : {u.BendingPositive, u.BendingNegative, u.Shear}) {
    EXPECT_FALSE(IsUnbounded(utilisation));
    EXPECT_LE(utilisation, 1.0f);
  }
  EXPECT_TRUE(platform::IsShown(W, kPositiveMomentPassMark));
  for (int language = 1; language <= 4; ++language) {
    SCOPED_TRACE(kLanguageNames[language - 1]);
    if (language != kGerman) {
      ASSERT_NO_FATAL_FAILURE(SwitchLanguageAndCalculate(language));
    }
    ExpectPanelReadsNumbersOrWords();
    const std::string words = std::string("-> ") + kWords[language - 1].unstressed;
    const std::string text = PrintedText(kLongReportOption, "long" + std::to_string(language));
    EXPECT_EQ(Count(text, words), 2u);
    EXPECT_EQ(Count(text, "= 0 N/mm"), 2u);
    EXPECT_EQ(ExpectWordsWithinTheirLine(kLongReportOption, words), 2);
    PrintedText(kShortReportOption, "short" + std::to_string(language));
  }
}

// One element's moment without resistance: the lamella of 5 mm under the
// moment's tension, with both lamellas finger-jointed.
struct WithoutResistanceCase {
  const char* name;
  std::vector<Layer> layers;
  std::vector<std::string> spans;
  bool sagging;     // the sagging moment meets no resistance, else the hogging one
  double moment;    // kNm, the governing design moment worked out by hand
  const char* otherUtilisation;  // the panel's other moment utilisation
};

// One span of 4.0 m under g = 0.625 + self weight and q = 1.25 kN/m, EC:
// the self weight of 110 mm of timber 625 mm wide is 110 × 625 × 0.0005 /
// 0.981 = 35.04 kg/m = 0.34375 kN/m; g+q governs with kmod 0.8:
//   M = (1.35 × 0.96875 + 1.5 × 1.25) × 4² / 8 = 6.366 kNm.
// Two spans of 4.0 m with a lamella of 26.5 mm on the top (131.5 mm: 41.89
// kg/m, 0.41096 kN/m): both spans loaded give the largest hogging moment,
//   M = -(1.35 × 1.03596 + 1.5 × 1.25) × 4² / 8 = -6.547 kNm.
// A single span has no hogging moment: nothing meets the top lamella's
// resistance of 0 there.
const WithoutResistanceCase kWithoutResistance[] = {
    {"SaggingOnOneSpan", {{"5"}, {"100"}, {"5"}}, {"4000"}, true, 6.366, "0.00"},
    {"HoggingOverTheMiddleSupport", {{"26.5"}, {"100"}, {"5"}}, {"4000", "4000"}, false, -6.547, nullptr},
};

void PrintTo(const WithoutResistanceCase& c, std::ostream* out) { *out << c.name; }

class MomentWithoutResistance : public OwnSectionWords,
                                public ::testing::WithParamInterface<WithoutResistanceCase> {};

TEST_P(MomentWithoutResistance, FailsAndSaysWhyInWords) {
  const WithoutResistanceCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(c.layers, c.spans));
  const UtilisationSummaryRecord& u = UtilisationSummary;
  EXPECT_TRUE(IsUnbounded(c.sagging ? u.BendingPositive : u.BendingNegative));
  EXPECT_FALSE(IsUnbounded(c.sagging ? u.BendingNegative : u.BendingPositive));
  EXPECT_FALSE(IsUnbounded(u.Shear));
  // The governing design moment is the largest that meets no resistance.
  const int momentField = c.sagging ? kPositiveMomentField : kNegativeMomentField;
  EXPECT_NEAR(std::stod(platform::GetText(W, momentField)), c.moment, 0.006);
  const int field = c.sagging ? kPositiveMomentUtilisationField : kNegativeMomentUtilisationField;
  const int other = c.sagging ? kNegativeMomentUtilisationField : kPositiveMomentUtilisationField;
  EXPECT_TRUE(platform::IsShown(W, c.sagging ? kPositiveMomentFailMark : kNegativeMomentFailMark));
  EXPECT_FALSE(platform::IsShown(W, c.sagging ? kPositiveMomentPassMark : kNegativeMomentPassMark));
  EXPECT_TRUE(platform::IsShown(W, c.sagging ? kNegativeMomentPassMark : kPositiveMomentPassMark));
  if (c.otherUtilisation) {
    EXPECT_EQ(platform::GetText(W, other), c.otherUtilisation);
  }
  EXPECT_EQ(platform::GetTooltip(W, other), "");
  EXPECT_TRUE(test_support::ShowsPicture(W, kCalculateButton, platform::GetImageHandle(kCalculateFailedIcon)));

  const std::string failed = TextTables.Message[759];
  for (int language = 1; language <= 4; ++language) {
    SCOPED_TRACE(kLanguageNames[language - 1]);
    if (language != kGerman) {
      ASSERT_NO_FATAL_FAILURE(SwitchLanguageAndCalculate(language));
    }
    EXPECT_EQ(platform::GetText(W, field), "∞");
    EXPECT_EQ(platform::GetTooltip(W, field), kWords[language - 1].noResistance);
    ExpectPanelReadsNumbersOrWords();
    const std::string text = PrintedText(kShortReportOption, "short" + std::to_string(language));
    EXPECT_NE(text.find(TextTables.Message[759]), std::string::npos);
    EXPECT_NE(text.find(kWords[language - 1].noResistance), std::string::npos);
    EXPECT_EQ(ExpectWordsWithinTheirLine(kShortReportOption, kWords[language - 1].noResistance), 1);
    if (language != kGerman) continue;
    EXPECT_EQ(Count(text, "∞"), c.spans.size() + 1);
    // The long report takes the lamella's finger-joint factor as the
    // design does: nothing of its strength, no negative factor.
    const std::string longText = PrintedText(kLongReportOption, "long");
    EXPECT_NE(longText.find(failed), std::string::npos);
    EXPECT_EQ(longText.find("-0.200"), std::string::npos);
    // A resistance of 0 on the hogging side reads 0.00, without a sign.
    EXPECT_EQ(longText.find("-0.00 kNm"), std::string::npos);
    EXPECT_NE(longText.find("= 0.000"), std::string::npos);
    EXPECT_NE(longText.find("24.0 * 0.000 = 0.0 N/mm"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Lamellas, MomentWithoutResistance, ::testing::ValuesIn(kWithoutResistance),
                         [](const ::testing::TestParamInfo<WithoutResistanceCase>& info) { return info.param.name; });

}  // namespace
