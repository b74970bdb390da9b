// Both reports of designs that reach the report's branches, in every
// language: EN and DIN, the fire classes, the vibration check passing and
// failing under either norm, one to five spans with cantilevers and point
// loads, sections of one's own from layers of 1 mm to thick ones, and file
// names too long for the footer. Every page is printed on the recording
// printer at the PDF printer's 600 dpi, which holds it to the page's frame
// (support/page_audit.h): no text past the header rule, no letters on
// another text's letters, no cell over letters drawn before it, no two texts
// of a line nearer than the least gap. Each design's reports are also
// printed to a PDF in one language, a different one from design to design,
// and the PDF is read back: no word past the frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/design_results.h"
#include "app/whole_design_fixture.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "platform/recording.h"
#include "report_fixture.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/vibration_verdict.h"
#include "support/design_case.h"
#include "support/own_section_entry.h"
#include "support/page_audit.h"
#include "support/scripted_dialogs.h"
#include "support/temporary_folder.h"
#include "support/user_actions.h"

namespace {

constexpr int W = kMainWindow;
const char* const kLanguageNames[] = {"German", "French", "Italian", "English"};

enum class Vibration { NotChecked, Passes, Fails };

struct Branch {
  const char* name = "";
  test_support::DesignCase design;  // the element's choices empty for a section of one's own
  std::vector<test_support::OwnSectionLayer> ownSection;
  bool din = false;  // a section of one's own: the editor's norm
  Vibration vibration = Vibration::NotChecked;
  // The project saved under this name before printing (a section of one's
  // own is not saved in a project); empty: never saved.
  std::string fileName;
  int pdfLanguage = 1;  // the language (1..4) its reports are also printed to a PDF in
};

test_support::DesignCase Rippe(const char* height, const char* fireClass = "R-0") {
  test_support::DesignCase c = test_support::RippeK5NsiCase(height);
  c.fireClass = fireClass;
  c.serviceClass = "1";
  return c;
}

test_support::DesignCase WithSpans(test_support::DesignCase c, std::vector<const char*> spans, const char* left = "",
                                   const char* right = "") {
  c.spanCount = std::to_string(spans.size());
  c.lengths[0] = left;
  for (std::size_t i = 0; i < spans.size(); ++i) c.lengths[i + 1] = spans[i];
  c.lengths[6] = right;
  return c;
}

const char kCategoryA[] = "A   - Wohnflächen (Decken)                 (2,0 kN/m²)";

// A name of 250 bytes, as long as a file system takes, with letters of two
// bytes among them.
std::string LongFileName() {
  std::string name = "Überbauung Nordhang, Haus 3 – Decke über Erdgeschoss, Variante mit Schüttung ";
  while (name.size() < 246) name += "ä";
  return name + ".kvt";
}

// A section of one's own under DIN, vibration checked, on one span of 6.5 m
// under 2 kN/m² dead load: the check fails.
Branch DinOwnSectionOnASpan(const char* name, std::vector<test_support::OwnSectionLayer> layers) {
  Branch b;
  b.name = name;
  b.ownSection = std::move(layers);
  b.din = true;
  b.design = WithSpans({}, {"6500"});
  b.design.deadLoads = {{1, "2.0"}};
  b.design.vibration = "ja";
  b.vibration = Vibration::Fails;
  return b;
}

std::vector<Branch> Branches() {
  std::vector<Branch> branches;
  {
    Branch b;
    b.name = "FiveSpansCantileversPointLoads";
    b.design = WithSpans(Rippe("190"), {"3000", "3500", "2800", "3200", "3000"}, "1200", "900");
    test_support::TypeDeadLoadInEveryColumn(b.design, "1.5");
    b.design.useCategory = kCategoryA;
    b.design.snow = "1.2";
    b.design.pointDead = {{0, "2.0", "1100"}, {3, "5.5", "1900"}};
    b.design.pointImposed = {{1, "3.0", "2000"}, {5, "1.5", "2500"}, {6, "1.0", "500"}};
    b.design.vibration = "ja";
    b.vibration = Vibration::Passes;
    b.fileName = LongFileName();
    branches.push_back(b);
  }
  {
    Branch b;
    b.name = "EnVibrationFails";
    b.design = WithSpans(Rippe("150"), {"7000"});
    b.design.deadLoads = {{1, "2.0"}};
    b.design.useCategory = kCategoryA;
    b.design.vibration = "ja";
    b.vibration = Vibration::Fails;
    b.fileName = std::string(128, 'x') + ".kvt";  // 132 bytes
    branches.push_back(b);
  }
  {
    Branch b;
    b.name = "DinVibrationPasses";
    b.design = WithSpans(Rippe("190"), {"3800", "3000"}, "", "1500");
    test_support::TypeDeadLoadInEveryColumn(b.design, "1.5");
    b.design.useCategory = kCategoryA;
    b.design.vibration = "ja";
    b.design.norm = "DIN";
    b.design.snow = "1.0";
    b.design.altitude = "800";
    b.vibration = Vibration::Passes;
    branches.push_back(b);
  }
  {
    Branch b;
    b.name = "DinVibrationFails";
    b.design = WithSpans(Rippe("150"), {"6500", "5500"}, "1500");
    test_support::TypeDeadLoadInEveryColumn(b.design, "2.0");
    b.design.useCategory = kCategoryA;
    b.design.vibration = "ja";
    b.design.norm = "DIN";
    b.design.pointImposed = {{2, "4.0", "3000"}};
    b.vibration = Vibration::Fails;
    branches.push_back(b);
  }
  {
    Branch b;
    b.name = "R30TwoSpansCantilever";
    b.design = WithSpans(Rippe("150", "R-30"), {"4200", "3600"}, "", "1300");
    test_support::TypeDeadLoadInEveryColumn(b.design, "1.0");
    b.design.useCategory = kCategoryA;
    b.design.pointDead = {{2, "3.0", "1800"}};
    branches.push_back(b);
  }
  {
    Branch b;
    b.name = "R60DinSnow";
    b.design = WithSpans(Rippe("190", "R-60"), {"5000"});
    b.design.deadLoads = {{1, "1.0"}};
    b.design.snow = "2.5";
    b.design.altitude = "1500";
    b.design.norm = "DIN";
    branches.push_back(b);
  }
  {
    Branch b;
    b.name = "R90FourSpans";
    b.design = WithSpans(Rippe("250", "R-90"), {"3500", "4000", "4000", "3500"}, "1000", "1000");
    b.design.model = "SARVO Rippe K5-r50";
    b.design.surface = "Sichtbar (12mm)";
    b.design.variant = "_z80_p0";
    test_support::TypeDeadLoadInEveryColumn(b.design, "2.0");
    b.design.useCategory = kCategoryA;
    b.fileName = "R90.kvt";
    branches.push_back(b);
  }
  // Deflections of kilometres and stresses in the thousands; and a section
  // of everyday layers whose English warning takes two lines.
  branches.push_back(DinOwnSectionOnASpan("DinOwnSectionOfMillimetreLayers", {{"1"}, {"1", true}, {"1"}}));
  branches.push_back(DinOwnSectionOnASpan("DinOwnSectionVibrationFails", {{"40"}, {"40", true}, {"40"}}));
  {
    Branch b;
    b.name = "EnOwnSectionOfThickLayers";
    b.ownSection = {{"80"}, {"60", true}, {"100"}, {"60", true}, {"80"}};
    b.design = WithSpans({}, {"7500", "6000"}, "2000", "");
    test_support::TypeDeadLoadInEveryColumn(b.design, "3.0");
    b.design.pointDead = {{0, "8.0", "1500"}};
    b.design.vibration = "ja";
    b.vibration = Vibration::Passes;
    branches.push_back(b);
  }
  // A PDF for each design in one language: every language in turn.
  for (std::size_t i = 0; i < branches.size(); ++i) branches[i].pdfLanguage = int(i % kLanguageCount) + 1;
  return branches;
}

void PrintTo(const Branch& branch, std::ostream* out) { *out << branch.name; }

// (branch, language 1..4)
using BranchCase = std::tuple<Branch, int>;

class ReportBranches : public whole_design_test::WholeDesignFixture,
                       public ::testing::WithParamInterface<BranchCase> {
 protected:
  void TearDown() override {
    UseLanguage(1);
    WholeDesignFixture::TearDown();
  }
};

TEST_P(ReportBranches, BothReportsKeepEveryTextWithinTheFrameAndClearOfTheOthers) {
  const auto& [branch, language] = GetParam();
  test_support::DesignCase design = branch.design;
  if (!branch.ownSection.empty()) {
    ASSERT_NO_FATAL_FAILURE(test_support::EnterOwnSection(branch.ownSection, branch.din));
    test_support::EnterInputAndCalculate(design);
  } else {
    test_support::EnterAndCalculate(design);
  }
  ASSERT_EQ(CalculationState.AnalysisDone, 1) << ::testing::PrintToString(test_support::ScriptedDialogs().ShownTexts());
  if (language != 1) {
    ASSERT_NO_FATAL_FAILURE(SwitchLanguageAndCalculate(language));
  }
  const bool din = !branch.ownSection.empty() ? branch.din : design.norm == "DIN";
  ASSERT_EQ(platform::GetState(W, kNormDinOption), din ? 1 : 0);
  if (branch.vibration != Vibration::NotChecked) {
    ASSERT_EQ(VibrationResults.CheckRun, 1);
    EXPECT_EQ(VibrationResults.Verdict, branch.vibration == Vibration::Passes ? kVibrationPassed : kVibrationFailed);
  }
  std::string folder;
  if (!branch.fileName.empty()) {
    folder = test_support::MakeTemporaryFolder("kvt-report-branch");
    test_support::ScriptedDialogs().Answer(folder + "/" + branch.fileName);
    test_support::ClickToolBarButton(W, kMainToolBar, kSaveProjectButton);
    Pump();
    ASSERT_NE(branch.fileName.find(ProjectState.FileTitle), std::string::npos)
        << ProjectState.FileTitle;
  }
  for (int option : {kShortReportOption, kLongReportOption}) {
    SCOPED_TRACE(option == kLongReportOption ? "long report" : "short report");
    report_test::PrintReportOn(option, report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
    EXPECT_FALSE(platform::LastRecording().pages.empty());
  }
  if (language == branch.pdfLanguage) {
    const std::string pdfFolder = test_support::MakeTemporaryFolder("kvt-report-branch-pdf");
    for (int option : {kShortReportOption, kLongReportOption}) {
      SCOPED_TRACE(option == kLongReportOption ? "long report as PDF" : "short report as PDF");
      const std::string pdf = pdfFolder + (option == kLongReportOption ? "/long.pdf" : "/short.pdf");
      report_test::PrintReportOn(option, report_test::PdfPrinter(pdf));
      EXPECT_TRUE(std::filesystem::exists(pdf));
      for (const std::string& fault : test_support::PdfTextsPastTheFrame(pdf)) ADD_FAILURE() << fault;
    }
    std::filesystem::remove_all(pdfFolder);
  }
  if (!folder.empty()) std::filesystem::remove_all(folder);
}

std::string BranchCaseName(const ::testing::TestParamInfo<BranchCase>& info) {
  const auto& [branch, language] = info.param;
  return std::string(branch.name) + "_" + kLanguageNames[language - 1];
}

INSTANTIATE_TEST_SUITE_P(Branches, ReportBranches,
                         ::testing::Combine(::testing::ValuesIn(Branches()), ::testing::Range(1, kLanguageCount + 1)),
                         BranchCaseName);

}  // namespace
