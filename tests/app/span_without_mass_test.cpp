// A floor of three spans whose middle span carries a negative dead load
// larger than the element's self weight, entered and calculated as a user
// does: that span has no mass and so no natural frequency. The vibration
// check fails and says so in words, naming the span, in the interface's
// language; no text of the result panel, the diagrams or either printed
// report reads "nan" or "inf", nor a question mark for a number.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "analysis/design_results.h"
#include "app/whole_design_fixture.h"
#include "common/analysis_window_controls.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "platform/controls.h"
#include "platform/drawing_memo.h"
#include "platform/drawing_replay.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "report/report_fixture.h"
#include "report/report_output.h"
#include "serviceability/serviceability_results.h"
#include "support/design_case.h"
#include "support/not_a_number_text.h"
#include "support/pdf_tools.h"
#include "support/scripted_dialogs.h"
#include "support/shown_pictures.h"
#include "support/temporary_folder.h"
#include "support/user_actions.h"

namespace {

using test_support::ExpectNoNotANumber;

constexpr int W = kMainWindow;
constexpr int kGerman = 1;

class SpanWithoutMass : public whole_design_test::WholeDesignFixture {
 protected:
  void TearDown() override {
    UseLanguage(kGerman);
    WholeDesignFixture::TearDown();
  }

  // Spans 4.20 / 5.10 / 3.60 m, 1.8 kN/m² on spans 1 and 3 and -2 kN/m² on
  // span 2, category A, the vibration check on.
  static void EnterAndCalculateTheFloor() {
    test_support::DesignCase c = test_support::RippeK5NsiCase("190");
    c.serviceClass = "1";
    c.vibration = "ja";
    c.spanCount = "3";
    c.lengths[1] = "4200";
    c.lengths[2] = "5100";
    c.lengths[3] = "3600";
    c.deadLoads = {{1, "1.8"}, {2, "-2"}, {3, "1.8"}};
    c.useCategory = "A   - Wohnflächen (Decken)                 (2,0 kN/m²)";
    test_support::EnterAndCalculate(c);
    ASSERT_EQ(CalculationState.AnalysisDone, 1);
  }

  // The vibration row's label holds its text on its one line.
  static void ExpectVerdictOnOneLine() {
    const platform::CaptionRoom room = platform::CaptionRoomOf(W, kVibrationStatusLabel);
    EXPECT_LE(room.neededWidth, room.width);
    EXPECT_LE(room.neededHeight, room.height);
  }

  static std::vector<std::string> PanelTexts() {
    std::vector<std::string> texts;
    for (int control = 0; control < 1000; ++control) texts.push_back(platform::GetText(W, control));
    return texts;
  }

  // The texts drawn on the diagram canvas as it stands.
  static std::vector<std::string> DiagramTexts() {
    std::vector<std::string> texts;
    const auto drawing = platform::MadeDrawingOf(platform::GetImageHandle(kDiagramCanvas));
    if (!drawing) return texts;
    for (const platform::DrawingStep& step : drawing->steps)
      if (const auto* text = std::get_if<platform::TextStep>(&step)) texts.push_back(text->text);
    return texts;
  }
};

TEST_F(SpanWithoutMass, PanelAndDiagramsSayItInWordsInTheInterfacesLanguage) {
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculateTheFloor());
  // By hand: the self weight 0.3576 kN/m and -2 × 0.625 = -1.25 kN/m give
  // m = (0.3576 - 1.25) × 100 = -89.24 kg/m.
  const VibrationResultsRecord& r = VibrationResults;
  EXPECT_NEAR(r.Mass[2], -89.24, 0.05);
  EXPECT_EQ(r.Verdict, 2);
  EXPECT_EQ(platform::GetText(W, kVibrationStatusLabel),
            "Schwingungsnachweis nicht möglich: Feld 2 hat keine Eigenfrequenz (Masse ≤ 0)");
  EXPECT_TRUE(platform::IsShown(W, kVibrationFailMark));
  EXPECT_FALSE(platform::IsShown(W, kVibrationPassMark));
  ExpectVerdictOnOneLine();
  EXPECT_TRUE(test_support::ShowsPicture(W, kCalculateButton, platform::GetImageHandle(kCalculateFailedIcon)));
  // A negative load bends the span upward: legitimate numbers, all finite.
  const UtilisationSummaryRecord& u = UtilisationSummary;
  for (float value : {u.BendingPositive, u.BendingNegative, u.Shear, u.Deflection[1], u.Deflection[2],
                      u.Deflection[3]})
    EXPECT_TRUE(std::isfinite(value)) << value;
  ExpectNoNotANumber("panel", PanelTexts());

  // Every diagram of every combination and deflection variant.
  UserClick(kGraphicsCheck);
  UserClick(kCalculateButton);
  ASSERT_TRUE(platform::WindowExists(kAnalysisWindow));
  struct View {
    int button, firstOption, lastOption;
  };
  const View views[] = {{kMomentDiagramButton, kFirstCombinationOption, kLastCombinationOption},
                        {kShearDiagramButton, kFirstCombinationOption, kLastCombinationOption},
                        {kReactionDiagramButton, kFirstCombinationOption, kLastCombinationOption},
                        {kDeflectionDiagramButton, kFirstDeflectionVariantOption, kLastDeflectionVariantOption}};
  for (const View& view : views) {
    test_support::Click(kAnalysisWindow, view.button);
    Pump();
    for (int option = view.firstOption; option <= view.lastOption; ++option) {
      test_support::Click(kAnalysisWindow, option);
      Pump();
      const std::vector<std::string> texts = DiagramTexts();
      EXPECT_FALSE(texts.empty()) << "diagram " << view.button << " option " << option;
      ExpectNoNotANumber("diagram " + std::to_string(view.button) + " option " + std::to_string(option), texts);
    }
  }
  test_support::Click(kAnalysisWindow, kCloseAnalysisButton);
  Pump();
  ASSERT_FALSE(platform::WindowExists(kAnalysisWindow));

  // The same floor in the other languages, each on one line of the row.
  struct Language {
    int number;
    const char* verdict;
  };
  const Language languages[] = {
      {2, "Vérification vibratoire impossible : la travée 2 n'a pas de fréquence propre (masse ≤ 0)"},
      {3, "Verifica vibrazioni impossibile: la campata 2 non ha frequenza propria (massa ≤ 0)"},
      {4, "Vibration check not possible: span 2 has no natural frequency (mass ≤ 0)"},
  };
  UserClick(kGraphicsCheck);
  for (const Language& language : languages) {
    SCOPED_TRACE(language.number);
    ASSERT_NO_FATAL_FAILURE(SwitchLanguageAndCalculate(language.number));
    EXPECT_EQ(platform::GetText(W, kVibrationStatusLabel), language.verdict);
    EXPECT_TRUE(platform::IsShown(W, kVibrationFailMark));
    EXPECT_FALSE(platform::IsShown(W, kVibrationPassMark));
    ExpectVerdictOnOneLine();
    ExpectNoNotANumber("panel", PanelTexts());
  }
}

TEST_F(SpanWithoutMass, BothReportsSayItInWords) {
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculateTheFloor());
  const std::filesystem::path folder = test_support::MakeTemporaryFolder("kvt-span-without-mass");
  ASSERT_FALSE(folder.empty());
  const std::string verdict = "Schwingungsnachweis nicht möglich: Feld 2 hat keine Eigenfrequenz (Masse ≤ 0)";
  struct Report {
    const char* name;
    int option;
  };
  for (const Report report : {Report{"short", kShortReportOption}, Report{"long", kLongReportOption}}) {
    SCOPED_TRACE(report.name);
    UserClick(report.option);
    ASSERT_EQ(platform::GetState(W, report.option), 1);
    const std::string pdf = (folder / (std::string(report.name) + ".pdf")).string();
    test_support::ScriptedDialogs().Answer(report_test::PdfPrinter(pdf));
    PrintReport();
    const std::string text = test_support::PdfText(pdf);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find(verdict), std::string::npos);
    ExpectNoNotANumber(std::string(report.name) + " report", test_support::TextLines(text));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
