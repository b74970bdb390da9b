// A report reads the design input and writes none of it: printing either
// report leaves every input record as it was, member by member. The case:
// a design without snow entered in German, then the language switched as a
// user switches it; the input's snow word stays in the language it was set
// in, and the report prints its own.
#include <gtest/gtest.h>

#include <string>

#include "analysis/design_results.h"
#include "app/whole_design_fixture.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/recording.h"
#include "report_fixture.h"
#include "support/design_case.h"
#include "support/record_fields.h"

namespace {

using test_support::RecordFields;

const RecordFields<StaticSystemRecord>& StaticSystemFields() {
  using R = StaticSystemRecord;
  static const auto fields = RecordFields<R>("StaticSystem")
                                 .Add(&R::SpanCount, "SpanCount")
                                 .Add(&R::InnerSupport, "InnerSupport")
                                 .Add(&R::SpanCountIs, "SpanCountIs")
                                 .Add(&R::Length, "Length")
                                 .Add(&R::TotalLength, "TotalLength")
                                 .Add(&R::LeftCantileverOn, "LeftCantileverOn")
                                 .Add(&R::RightCantileverOn, "RightCantileverOn");
  return fields;
}

const RecordFields<LoadInputRecord>& LoadInputFields() {
  using R = LoadInputRecord;
  static const auto fields = RecordFields<R>("LoadInput")
                                 .Add(&R::DeadLoad, "DeadLoad")
                                 .Add(&R::ImposedLoad, "ImposedLoad")
                                 .Add(&R::PointDead, "PointDead")
                                 .Add(&R::PointDeadPos, "PointDeadPos")
                                 .Add(&R::PointImposed, "PointImposed")
                                 .Add(&R::PointImposedPos, "PointImposedPos")
                                 .Add(&R::SnowLoad, "SnowLoad")
                                 .Add(&R::FillDensity, "FillDensity")
                                 .Add(&R::FillLoad, "FillLoad")
                                 .Add(&R::CategoryLoad, "CategoryLoad")
                                 .Add(&R::PartitionSurcharge, "PartitionSurcharge")
                                 .Add(&R::CategoryLoadInEffect, "CategoryLoadInEffect")
                                 .Add(&R::PartitionLoad, "PartitionLoad")
                                 .Add(&R::ImposedLoadMode, "ImposedLoadMode")
                                 .Add(&R::CategoryIndex, "CategoryIndex")
                                 .Add(&R::ImposedDurationClass, "ImposedDurationClass")
                                 .Add(&R::ImposedPsi0, "ImposedPsi0")
                                 .Add(&R::ImposedPsi2, "ImposedPsi2")
                                 .Add(&R::SnowDurationClass, "SnowDurationClass")
                                 .Add(&R::SnowDurationText, "SnowDurationText")
                                 .Add(&R::SnowPsi0, "SnowPsi0")
                                 .Add(&R::SnowPsi2, "SnowPsi2")
                                 .Add(&R::SnowZoneItem, "SnowZoneItem")
                                 .Add(&R::SnowDurationItem, "SnowDurationItem")
                                 .Add(&R::SnowPsiItem, "SnowPsiItem")
                                 .Add(&R::FillChecked, "FillChecked");
  return fields;
}

const RecordFields<DesignOptionsRecord>& DesignOptionsFields() {
  using R = DesignOptionsRecord;
  static const auto fields = RecordFields<R>("DesignOptions")
                                 .Add(&R::ServiceClass, "ServiceClass")
                                 .Add(&R::FireDesign, "FireDesign")
                                 .Add(&R::VibrationCheck, "VibrationCheck")
                                 .Add(&R::Format, "Format");
  return fields;
}

const RecordFields<ElementSelectionRecord>& ElementSelectionFields() {
  using R = ElementSelectionRecord;
  static const auto fields = RecordFields<R>("ElementSelection")
                                 .Add(&R::ModelText, "ModelText")
                                 .Add(&R::SurfaceText, "SurfaceText")
                                 .Add(&R::ProfileText, "ProfileText")
                                 .Add(&R::LayerText, "LayerText")
                                 .Add(&R::HeightText, "HeightText")
                                 .Add(&R::FireClassText, "FireClassText")
                                 .Add(&R::LayerItem, "LayerItem")
                                 .Add(&R::ProfileItem, "ProfileItem")
                                 .Add(&R::HeightItem, "HeightItem")
                                 .Add(&R::ProfilePart, "ProfilePart")
                                 .Add(&R::SurfacePart, "SurfacePart")
                                 .Add(&R::LayerPart, "LayerPart")
                                 .Add(&R::PictureHandle, "PictureHandle")
                                 .Add(&R::MaxFireClass, "MaxFireClass");
  return fields;
}

const RecordFields<InputStatusRecord>& InputStatusFields() {
  using R = InputStatusRecord;
  static const auto fields = RecordFields<R>("InputStatus")
                                 .Add(&R::Complete, "Complete")
                                 .Add(&R::CatalogueElementComplete, "CatalogueElementComplete");
  return fields;
}

// The input records as they stand.
struct InputRecords {
  StaticSystemRecord staticSystem = StaticSystem;
  LoadInputRecord loadInput = LoadInput;
  DesignOptionsRecord designOptions = DesignOptions;
  ElementSelectionRecord elementSelection = ElementSelection;
  InputStatusRecord inputStatus = InputStatus;
};

// Every member that differs from `before`, one line each.
std::string ChangedSince(const InputRecords& before) {
  const InputRecords now;
  std::string changes;
  for (const std::string& change : {StaticSystemFields().FirstDifference(before.staticSystem, now.staticSystem),
                                    LoadInputFields().FirstDifference(before.loadInput, now.loadInput),
                                    DesignOptionsFields().FirstDifference(before.designOptions, now.designOptions),
                                    ElementSelectionFields().FirstDifference(before.elementSelection,
                                                                             now.elementSelection),
                                    InputStatusFields().FirstDifference(before.inputStatus, now.inputStatus)})
    if (!change.empty()) changes += change + "\n";
  return changes;
}

class ReportReadsInput : public whole_design_test::WholeDesignFixture {
 protected:
  void TearDown() override {
    UseLanguage(1);
    WholeDesignFixture::TearDown();
  }
};

TEST_F(ReportReadsInput, PrintingLeavesEveryInputRecordAsItWas) {
  for (const std::string& uncovered :
       {StaticSystemFields().Uncovered(), LoadInputFields().Uncovered(), DesignOptionsFields().Uncovered(),
        ElementSelectionFields().Uncovered(), InputStatusFields().Uncovered()})
    ASSERT_EQ(uncovered, "") << "a member of an input record is left out of its list";
  test_support::DesignCase c = test_support::RippeK5NsiCase("230");
  c.spanCount = "1";
  c.lengths[1] = "5000";
  c.deadLoads = {{1, "2"}};
  test_support::EnterAndCalculate(c);
  ASSERT_EQ(CalculationState.AnalysisDone, 1);
  ASSERT_NO_FATAL_FAILURE(SwitchLanguageAndCalculate(2));
  ASSERT_EQ(LoadInput.SnowDurationText, "kurz") << "the case no longer keeps the word of the language it began in";
  for (int option : {kShortReportOption, kLongReportOption}) {
    SCOPED_TRACE(option == kShortReportOption ? "short report" : "long report");
    const InputRecords before;
    report_test::PrintReportOn(option, report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
    ASSERT_FALSE(platform::LastRecording().pages.empty());
    EXPECT_EQ(ChangedSince(before), "");
  }
}

}  // namespace
